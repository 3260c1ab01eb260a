#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// Whether the known session bus took the connection and did not answer in time. Qt's own
// connection, which the accessibility bridge opens with the calculator's first control, waits for
// the bus without end, so the bus is asked first, over a socket of the program's own. Where no bus
// is known, the bridge's own search is left alone: it may try to start one.
bool sessionBusSilent() {
    if (!sessionBusKnown()) return false;
    const std::optional<BusSocket> socket = sessionBusSocket();
    return socket && askBus(*socket, kBusPatience) == BusAnswer::Silent;
}

// Names the session bus by an address of no kind the bus library knows, so that Qt's connection
// to it fails at once instead of waiting: the accessibility bridge then stays off, as on a desktop
// without a session bus.
void startWithoutSessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unanswered:");
    std::fputs("VDCalculator: the session bus does not answer; starting without accessibility\n",
               stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> problem = displayProblem(argc, argv)) {
        std::fprintf(stderr, "VDCalculator: %s\n", problem->c_str());
        return 1;
    }
    preferXWayland(argc, argv);

    QApplication app(argc, argv);

    // Start-up, before the calculator is on the screen: the session bus is asked whether it
    // answers, the application gets its name and icon, and the host asks the calculator to run as
    // soon as the event loop starts. The calculator builds its window, takes its shape and shows
    // it; what comes once it is on the screen (the process list, the greeting) follows its first
    // activation (TMainF::FormActivate). The first frame needs no font: see widgets/TextPictures.h.
    if (sessionBusSilent()) startWithoutSessionBus();
    prepareCalculatorApplication();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/verdikon/icon-64.png")));
    TCMainF host;
    // Where the compositor would lay the process list over the calculator's display, the list
    // opens only when asked for.
    if (windowsPlacedByCompositor(std::getenv("WAYLAND_DISPLAY"),
                                  QGuiApplication::platformName().toStdString()))
        host.VdCalc1->setProcessListShow(false);
    return QApplication::exec();
}
