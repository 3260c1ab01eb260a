#include <QApplication>
#include <QIcon>

#include "CMainU.h"
#include "ErrorHandler.h"
#include "FontWarmUp.h"
#include "Fonts.h"
#include "MainUnit.h"
#include "StartPlatform.h"

int main(int argc, char* argv[]) {
    preferXWayland(argc, argv);
    const FontWarmUp fonts;

    // The calculator's long-lived state outlives the application and all its windows.
    MainUnit unit;
    QApplication app(argc, argv);
    // The task bar shows the window title; a display name equal to it keeps Qt from appending it.
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
    installFontSubstitutions();

    TCMainF host(unit);
    // The icon is set once the calculator is on the screen: reading it loads the picture
    // plugins, which the first window does not need to wait for.
    QMetaObject::invokeMethod(
        &app,
        [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/verdikon/icon-64.png"))); },
        Qt::QueuedConnection);
    return QApplication::exec();
}
