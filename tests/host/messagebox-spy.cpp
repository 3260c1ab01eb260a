// A test-only library, preloaded into the calculator by the end-to-end tests, that writes the
// title and text of every message box the program puts up to the file named by
// VERDIKON_MESSAGEBOX_LOG, one "title<TAB>text" line each: X11 tools cannot read a message box's
// text from outside the program. With VERDIKON_MESSAGEBOX_BUTTONS_LOG it writes each box's buttons
// as well, "title<TAB>button<TAB>button..." a line, as they read on the screen (without the
// underline marks "&"). The program runs its modal windows with a direct call of
// QDialog::exec, which this library takes the place of before handing on to Qt's own.
#include <dlfcn.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

int QDialog::exec() {
    using Exec = int (*)(QDialog*);
    static const auto qtExec = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN7QDialog4execEv"));
    const char* path = std::getenv("VERDIKON_MESSAGEBOX_LOG");
    if (const auto* box = qobject_cast<const QMessageBox*>(this);
        box != nullptr && path != nullptr) {
        if (std::FILE* log = std::fopen(path, "a")) {
            std::fprintf(log, "%s\t%s\n", box->windowTitle().toUtf8().constData(),
                         box->text().toUtf8().constData());
            std::fclose(log);
        }
    }
    const char* buttonsPath = std::getenv("VERDIKON_MESSAGEBOX_BUTTONS_LOG");
    if (const auto* box = qobject_cast<const QMessageBox*>(this);
        box != nullptr && buttonsPath != nullptr) {
        QString line = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            line += QLatin1Char('\t') + QString(button->text()).remove(QLatin1Char('&'));
        if (std::FILE* log = std::fopen(buttonsPath, "a")) {
            std::fprintf(log, "%s\n", line.toUtf8().constData());
            std::fclose(log);
        }
    }
    return qtExec(this);
}
