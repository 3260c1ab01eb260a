// Puts up the calculator window on its own, for the X11 tests and for a look at it by eye.
// With --print-keys it prints each key's object name and centre in window pixels instead, one
// key a line ("DFW7 86 196"), and exits: the X11 scenarios click keys by name from that list, so
// that the key positions live in the layout table alone. That needs no display: it runs before
// any QApplication is made.

#include <QApplication>

#include <cstdio>
#include <string_view>

#include "ErrorHandler.h"
#include "Fonts.h"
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
    return window.exec();
}
