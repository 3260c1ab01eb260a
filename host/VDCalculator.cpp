#include <QApplication>

#include <chrono>
#include <cstdlib>

#include "CMainU.h"
#include "SessionBus.h"
#include "StartPlatform.h"

// How long the session bus has to take the program's connection and greet it.
constexpr std::chrono::milliseconds kSessionBusLimit{1000};

int main(int argc, char* argv[]) {
    if (!prepareProcess(argc, argv)) return 1;
    QApplication app(argc, argv);
    platformLoaded();
    // Before the accessibility bridge's first call on the bus, which comes with the calculator's
    // first control.
    connectSessionBus(kSessionBusLimit);
    TCMainF host;
    // Where the compositor would lay the process list over the calculator's display, the list
    // opens only when asked for.
    if (windowsPlacedByCompositor(std::getenv("WAYLAND_DISPLAY"),
                                  QGuiApplication::platformName().toStdString()))
        host.VdCalc1->setProcessListShow(false);
    return QApplication::exec();
}
