#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "BundledPictures.h"
#include "CMainU.h"
#include "CalculatorProgram.h"
#include "SessionBus.h"
#include "StartPlatform.h"

namespace {

// Whether the session's bus can be found without starting one: named in the environment, or the
// user bus at its usual place.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The known session bus's socket, where the program can ask the bus itself.
std::optional<BusSocket> sessionBusSocket() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return firstBusSocket(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString());
    return BusSocket{
        (qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")).toStdString()};
}

// A bus is given this long to answer before the program starts without it.
constexpr std::chrono::milliseconds kBusPatience{1000};

struct SessionBusStart {
    std::future<bool> silent;  // the bus took the connection and did not answer in time
    std::jthread helper;
};

// The accessibility bridge comes up as the event loop starts, on the GUI thread, and first
// connects to the session bus. Connected here on a helper thread while the application object is
// made (Qt's bus connections are shared, may be opened from any thread and, in Qt 6, before the
// application object exists), the bridge finds the connection made. Qt's own connection waits for
// the bus without end, so the bus is asked first, over a socket of the program's own, with a time
// limit; a silent bus is left alone. Where no bus is known, the bridge's own search is left alone:
// it may try to start one.
SessionBusStart connectSessionBus() {
    std::promise<bool> silent;
    std::future<bool> answer = silent.get_future();
    if (!sessionBusKnown()) {
        silent.set_value(false);
        return {std::move(answer), {}};
    }
    std::jthread helper([socket = sessionBusSocket(), silent = std::move(silent)]() mutable {
        const bool noAnswer = socket && askBus(*socket, kBusPatience) == BusAnswer::Silent;
        silent.set_value(noAnswer);
        if (!noAnswer) static_cast<void>(QDBusConnection::sessionBus().isConnected());
    });
    return {std::move(answer), std::move(helper)};
}

// Names the session bus by an address of no kind the bus library knows, so that Qt's connection
// to it fails at once instead of waiting: the accessibility bridge then stays off, as on a desktop
// without a session bus.
void startWithoutSessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unanswered:");
    std::fputs("VDCalculator: the session bus does not answer; starting without accessibility\n",
               stderr);
}

// The step after the map: the window icon, which the window manager and task bars read from the
// window. Run from the event loop, queued behind the calculator's run, it comes once the window
// has been handed to the screen, while the window manager puts it up.
void afterTheMap() {
    QGuiApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(bundledImage(QStringLiteral(":/verdikon/icon-64.png")))));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> problem = displayProblem(argc, argv)) {
        std::fprintf(stderr, "VDCalculator: %s\n", problem->c_str());
        return 1;
    }
    preferXWayland(argc, argv);

    // Start-up, before the calculator is on the screen: the session bus is connected on a helper
    // thread while the application object is made, the application gets its name, and the host
    // asks the calculator to run as soon as the event loop starts. The calculator builds its
    // window, takes its shape and shows it. After the window has been handed to the screen comes
    // afterTheMap(); what comes once the calculator is on the screen (the process list, the
    // greeting) follows its first activation (TMainF::FormActivate). The first frame needs no
    // font: see widgets/TextPictures.h.
    SessionBusStart sessionBus = connectSessionBus();
    QApplication app(argc, argv);
    prepareCalculatorApplication();
    TCMainF host;
    QMetaObject::invokeMethod(&app, afterTheMap, Qt::QueuedConnection);
    // Where the compositor would lay the process list over the calculator's display, the list
    // opens only when asked for.
    if (windowsPlacedByCompositor(std::getenv("WAYLAND_DISPLAY"),
                                  QGuiApplication::platformName().toStdString()))
        host.VdCalc1->setProcessListShow(false);
    // The bridge's first call on the bus comes with the calculator's first control, from the
    // event loop; a silent bus is renamed before that.
    if (sessionBus.silent.get()) startWithoutSessionBus();
    return QApplication::exec();
}
