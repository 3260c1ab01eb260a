#pragma once

#include <QImage>
#include <QPainterPath>

// The calculator body's outline and the pixels it covers in the 299 x 346 skin.
namespace art {

// The body outline in logical pixels, inset by `inset` for the inner face plate.
QPainterPath bodyPath(qreal inset = 0);

// One byte a pixel at 1x: 255 where the body is, 0 for the white surround. A pixel belongs to the
// body when the outline covers at least half of it, so the window shape has no soft fringe.
QImage bodyMask();

}  // namespace art
