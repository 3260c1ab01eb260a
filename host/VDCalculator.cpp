#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdlib>

#include "CMainU.h"
#include "CalculatorProgram.h"
#include "Pictures.h"
#include "SessionBus.h"
#include "StartPlatform.h"

namespace {

// The step after the map: the window icon, which the window manager and task bars read from the
// window. Run from the event loop, queued behind the calculator's run, it comes once the window
// has been handed to the screen, while the window manager puts it up.
void afterTheMap() { QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(builtIcon()))); }

// How long the session bus has to take the program's connection and greet it.
constexpr std::chrono::milliseconds kSessionBusLimit{1000};

}  // namespace

int main(int argc, char* argv[]) {
    if (!prepareProcess(argc, argv)) return 1;

    // Start-up, before the calculator is on the screen: the application object is made and gets
    // its name, the session bus is connected, and the host asks the calculator to run as soon as
    // the event loop starts. The calculator builds its window, takes its shape and shows it. After
    // the window has been handed to the screen comes afterTheMap(); what comes once the
    // calculator is on the screen (the process list, the greeting) follows its first activation
    // (TMainF::FormActivate), which comes the moment the window is first on the screen, before its
    // first paint. The first frame needs no font: see windows/Pictures.h.
    QApplication app(argc, argv);
    platformLoaded();
    // Before the accessibility bridge's first call on the bus, which comes with the calculator's
    // first control, from the event loop.
    connectSessionBus(kSessionBusLimit);
    prepareCalculatorApplication();
    TCMainF host;
    QMetaObject::invokeMethod(&app, afterTheMap, Qt::QueuedConnection);
    // Where the compositor would lay the process list over the calculator's display, the list
    // opens only when asked for.
    if (windowsPlacedByCompositor(std::getenv("WAYLAND_DISPLAY"),
                                  QGuiApplication::platformName().toStdString()))
        host.VdCalc1->setProcessListShow(false);
    return QApplication::exec();
}
