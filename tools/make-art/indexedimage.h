#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace art {

// A picture of at most 256 colours: a palette and one palette index a pixel, row by row.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    std::vector<std::uint8_t> pixels;
    int transparentIndex = -1;  // -1: every pixel is opaque
};

// Reduces a picture with alpha to 255 colours by median cut. Pixels whose alpha is below
// `alphaCut` become the transparent index 0; the others lose their alpha, so they should already
// be blended against the background they will be shown on.
IndexedImage quantize(const QImage& image, int alphaCut);

}  // namespace art
