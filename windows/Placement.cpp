/*
 * Reads the screens from Qt into plain data, from which alone the centred corner is computed.
 */
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<QPoint> centredPlace(const ScreenLayout& layout, const QSize& window) {
    if (layout.primary < 0 || layout.primary >= layout.screens.size()) return std::nullopt;
    const QRect& screen = layout.screens[layout.primary];
    // A 400-wide window on a 1920-wide screen whose left is 1920 gets x = 1920 + 760 = 2680.
    return QPoint(screen.left() + qMax(0, (screen.width() - window.width()) / 2),
                  screen.top() + qMax(0, (screen.height() - window.height()) / 2));
}

ScreenLayout applicationScreens() {
    ScreenLayout layout;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) layout.screens.append(screen->geometry());
    // Without a primary screen indexOf gives -1, which centredPlace answers with nullopt.
    layout.primary = screens.indexOf(QGuiApplication::primaryScreen());
    return layout;
}
