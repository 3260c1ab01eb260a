/*
 * Scans a picture row by row and turns what is not the key colour into one region. A row either
 * stretches the band above it downwards or starts a new band at the end of the list. The list
 * therefore stays sorted by top, then left, as QRegion::setRects requires.
 */
#include "SkinShape.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace {

using Runs = std::vector<QRect>;

// The row's runs of pixels other than `transparent`, each one pixel high, left to right.
void findRuns(Runs& runs, const QImage& image, int y, QRgb transparent) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    const auto opaque = [&](int x) { return (line[x] & RGB_MASK) != transparent; };
    runs.clear();
    for (int x = 0; x < width;) {
        while (x < width && !opaque(x)) ++x;
        const int start = x;
        while (x < width && opaque(x)) ++x;
        // With pixels 1, 2 and 4 of a row opaque, this adds a run at 1 of width 2 and one at 4 of
        // width 1.
        if (x > start) runs.emplace_back(start, y, x - start, 1);
    }
}

bool sameSpans(const QRect* band, const Runs& row) {
    return std::equal(row.begin(), row.end(), band, [](const QRect& a, const QRect& b) {
        return a.left() == b.left() && a.width() == b.width();
    });
}

}  // namespace

QRegion regionFromSkin(const QImage& skin, QColor transparent) {
    const QImage image = skin.convertToFormat(QImage::Format_RGB32);
    const QRgb key = transparent.rgb() & RGB_MASK;
    std::vector<QRect> rects;
    // Where the row above's band begins in `rects`: empty after a row without runs.
    std::size_t band = 0;
    Runs row;
    for (int y = 0; y < image.height(); ++y) {
        findRuns(row, image, y, key);
        // The sizes are compared first because sameSpans reads as many rectangles from the band as
        // the row has runs.
        if (!row.empty() && rects.size() - band == row.size() && sameSpans(&rects[band], row)) {
            for (std::size_t i = band; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        band = rects.size();
        rects.insert(rects.end(), row.begin(), row.end());
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}
