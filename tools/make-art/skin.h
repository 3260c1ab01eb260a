#pragma once

#include <QImage>

namespace art {

// The calculator body on pure white, `scale` times the 299 x 346 skin (1 or 2). Every pixel of
// the 1x body mask is body at either scale, never pure white, and every other pixel is #FFFFFF.
QImage paintSkin(int scale);

// Writes a picture as an uncompressed 24-bit Windows bitmap.
bool writeBmp24(const QImage& image, const QString& path);

}  // namespace art
