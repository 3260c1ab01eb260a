#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

// The window's region after a picture: every pixel except those of exactly the transparent
// colour. An all-transparent picture gives an empty region. Worked out when the window is made,
// in one pass over the picture: the runs of each row, a row with the same runs as the row above
// growing that row's band (the region's own banded form), without a region union per run.
QRegion regionFromSkin(const QImage& skin, QColor transparent);
