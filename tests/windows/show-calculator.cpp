// Puts up the calculator window on its own, for the X11 tests and for a look at it by eye.
// With --print-keys it prints each key's object name and centre in window pixels instead, one
// key a line ("DFW7 86 196"), and exits: the X11 scenarios click keys by name from that list, so
// that the key positions live in the layout table alone. That needs no display: it runs before
// any QApplication is made. With --tape-lines N the tape holds N lines ("1 + 1 = 2",
// "2 + 1 = 3", ...) once the window is up, a long day's tape without typing it.

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>
#include <string_view>

#include "ErrorHandler.h"
#include "Fonts.h"
#include "HesapIsU.h"
#include "KeyLayout.h"
#include "MainU.h"
#include "SessionState.h"

namespace {

void printKeys() {
    for (const KeyRow& row : kKeyLayout) {
        const QPoint centre = row.geometry.center();
        std::printf("%s %d %d\n", row.objectName, centre.x(), centre.y());
    }
}

void fillTape(THesapIsF& list, int lines) {
    for (int i = 1; i <= lines; ++i)
        list.appendLine(QStringLiteral("%1 + 1 = %2").arg(i).arg(i + 1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--print-keys") {
        printKeys();
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    installFontSubstitutions();

    SessionState session;
    session.calc.CopyToClipboard = true;
    TMainF window(session);
    window.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    if (argc == 3 && std::string_view(argv[1]) == "--tape-lines") {
        const int lines = std::stoi(argv[2]);
        // From the event loop, once the window is shown and has made its process list.
        QTimer::singleShot(0, &window, [&session, lines] { fillTape(*session.HesapIsF, lines); });
    }
    return window.exec();
}
