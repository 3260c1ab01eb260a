#pragma once

#include "indexedimage.h"

#include <QByteArray>

namespace art {

// Encodes a single-frame GIF89a: one global palette, LZW-compressed pixels and, when the picture
// has a transparent index, a graphic control extension naming it. Qt reads GIFs but cannot write
// them, and the logo must be a GIF with a transparent colour.
QByteArray encodeGif(const IndexedImage& image);

}  // namespace art
