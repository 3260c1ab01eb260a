#pragma once

#include "indexedimage.h"

#include <QImage>

namespace art {

// The VERDIKON wordmark with its mark, `scale` times 237 x 45, on a transparent ground.
QImage paintLogo(int scale);

// The logo as a GIF palette picture: soft edges blended against the body colour, the ground
// transparent.
IndexedImage logoForGif(const QImage& logo);

}  // namespace art
