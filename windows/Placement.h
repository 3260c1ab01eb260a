#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The desktop's screens in desktop coordinates, and which of them is the primary screen.
struct ScreenLayout {
    QList<QRect> screens;
    qsizetype primary = 0;
};

// Where the calculator's top-left corner goes when it first shows: centred on the primary screen,
// never on the seam between two screens. A window larger than the screen keeps its top-left
// corner on the screen. None without a primary screen.
std::optional<QPoint> centredPlace(const ScreenLayout& layout, const QSize& window);

// The layout of the application's screens.
ScreenLayout applicationScreens();
