#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

#include "BundledPictures.h"
#include "CMainU.h"
#include "CalculatorProgram.h"
#include "SessionBusStart.h"
#include "StartPlatform.h"

namespace {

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
    // The calculator takes no text: its keys and the keyboard's characters work it, and its tape
    // is read-only. An input method acts only for a widget that takes text, so none is loaded.
    qputenv("QT_IM_MODULE", "none");

    // Start-up, before the calculator is on the screen: the session bus is connected on a helper
    // thread while the application object is made, the application gets its name, and the host
    // asks the calculator to run as soon as the event loop starts. The calculator builds its
    // window, takes its shape and shows it. After the window has been handed to the screen comes
    // afterTheMap(); what comes once the calculator is on the screen (the process list, the
    // greeting) follows its first activation (TMainF::FormActivate), which comes the moment the
    // window is first on the screen, before its first paint. The first frame needs no font: see
    // widgets/TextPictures.h.
    SessionBusStart sessionBus = connectSessionBus();
    QApplication app(argc, argv);
    prepareCalculatorApplication();
    TCMainF host;
    QMetaObject::invokeMethod(&app, afterTheMap, Qt::QueuedConnection);
    // The bridge's first call on the bus comes with the calculator's first control, from the
    // event loop; a silent bus is renamed before that.
    if (sessionBus.silent.get()) startWithoutSessionBus();
    return QApplication::exec();
}
