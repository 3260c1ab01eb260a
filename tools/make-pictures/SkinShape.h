#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

// The window's region after a picture: every pixel except those of exactly the transparent
// colour. An all-transparent picture gives an empty region. The build works out the skin's
// region with it, so that the program does not scan the skin at start-up.
QRegion regionFromSkin(const QImage& skin, QColor transparent);
