// Puts up the calculator window on its own, for the X11 tests and for a look at it by eye.
// With VERDIKON_TRACE_DISPLAY set, every text the display takes is also written to stdout, one
// line each, so a test driving the window from outside can read what it shows.

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "ErrorHandler.h"
#include "Fonts.h"
#include "MainU.h"
#include "SegmentDisplay.h"
#include "SessionState.h"

namespace {

void traceDisplay(TMainF& window) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, last = QString()]() mutable {
        const QString text = window.display()->indicatorstring();
        if (text == last) return;
        last = text;
        QTextStream(stdout) << "display: " << text << Qt::endl;
    });
    timer->start(20);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    installFontSubstitutions();

    SessionState unit;
    unit.calc.CopyToClipboard = true;
    TMainF window(unit);
    window.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    if (qEnvironmentVariableIsSet("VERDIKON_TRACE_DISPLAY")) traceDisplay(window);
    return window.exec();
}
