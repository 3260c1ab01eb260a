#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <thread>

#include "CMainU.h"
#include "CalculatorProgram.h"
#include "StartPlatform.h"

namespace {

QObject* heldAccessibleRoot = nullptr;

// The event loop's start hands the application to the accessibility bridge, and bringing the
// bridge up waits on the session bus. Held back until the calculator is on the screen, the bridge
// comes up while the calculator is built instead, when its pictures are being read alongside.
void holdAccessibleRoot() {
    QAccessible::installRootObjectHandler([](QObject* root) { heldAccessibleRoot = root; });
}

void releaseAccessibleRoot() {
    QAccessible::installRootObjectHandler(nullptr);
    if (heldAccessibleRoot != nullptr) QAccessible::setRootObject(heldAccessibleRoot);
}

// Whether the session's bus can be found without starting one: named in the environment, or the
// user bus at its usual place.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The bridge itself comes up with the calculator's first control, on the GUI thread, and first
// connects to the session bus. Connected here on a helper thread beforehand (Qt's bus connections
// are shared and may be opened from any thread), the bridge finds the connection made. Where no
// bus is known, the bridge's own search is left alone: it may try to start one.
std::jthread connectSessionBus() {
    if (!sessionBusKnown()) return {};
    return std::jthread([] { static_cast<void>(QDBusConnection::sessionBus().isConnected()); });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> problem = displayProblem(argc, argv)) {
        std::fprintf(stderr, "VDCalculator: %s\n", problem->c_str());
        return 1;
    }
    preferXWayland(argc, argv);

    QApplication app(argc, argv);
    const std::jthread sessionBus = connectSessionBus();
    prepareCalculatorApplication();

    holdAccessibleRoot();
    TCMainF host;
    // The icon is set once the calculator is on the screen: reading it loads the picture
    // plugins, which the first window does not need to wait for.
    QMetaObject::invokeMethod(
        &app,
        [] {
            releaseAccessibleRoot();
            QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/verdikon/icon-64.png")));
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}
