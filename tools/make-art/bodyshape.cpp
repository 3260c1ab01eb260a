/*
 * Builds the body outline as a closed path of straight edges and elliptical quarter arcs, then
 * turns that path into a hard-edged mask. The mask is rasterised from the same path that callers
 * can draw, so picture and mask share one geometry.
 */
#include "bodyshape.h"

#include "artlayout.h"

#include <QPainter>

namespace art {
namespace {

struct Corner {
    qreal rx;
    qreal ry;
};

// The top-left corner sweeps wide and low, the top-right one falls tall and narrow: row 2 holds
// the body from x 40 to 266, row 11 from 8 to 278 and the last row, 340, from 13 to 283.
constexpr qreal kLeft = 2.5;
constexpr qreal kTop = 2;
constexpr qreal kRight = 293;
constexpr qreal kBottom = 341;
constexpr Corner kTopLeft{49, 18};
constexpr Corner kTopRight{30, 58};
constexpr Corner kBottomRight{12.5, 12.5};
constexpr Corner kBottomLeft{14, 14};

// Taking the inset off the radii too keeps each corner's centre in place: at inset 3 the top-left
// centre stays at x 5.5 + 46 = 51.5. The floor of 1 stops large insets from giving empty or
// negative arcs.
Corner shrink(Corner c, qreal by) { return {qMax(c.rx - by, 1.0), qMax(c.ry - by, 1.0)}; }

}  // namespace

QPainterPath bodyPath(qreal inset) {
    const qreal l = kLeft + inset;
    const qreal t = kTop + inset;
    const qreal r = kRight - inset;
    const qreal b = kBottom - inset;
    const Corner tl = shrink(kTopLeft, inset);
    const Corner tr = shrink(kTopRight, inset);
    const Corner br = shrink(kBottomRight, inset);
    const Corner bl = shrink(kBottomLeft, inset);

    QPainterPath path;
    path.moveTo(l + tl.rx, t);
    path.lineTo(r - tr.rx, t);
    // Qt counts angles counter-clockwise from three o'clock, so each sweep of -90 runs clockwise,
    // like the edges.
    path.arcTo(QRectF(r - 2 * tr.rx, t, 2 * tr.rx, 2 * tr.ry), 90, -90);
    path.lineTo(r, b - br.ry);
    path.arcTo(QRectF(r - 2 * br.rx, b - 2 * br.ry, 2 * br.rx, 2 * br.ry), 0, -90);
    path.lineTo(l + bl.rx, b);
    path.arcTo(QRectF(l, b - 2 * bl.ry, 2 * bl.rx, 2 * bl.ry), 270, -90);
    path.lineTo(l, t + tl.ry);
    path.arcTo(QRectF(l, t, 2 * tl.rx, 2 * tl.ry), 180, -90);
    path.closeSubpath();
    return path;
}

QImage bodyMask() {
    QImage coverage(kSkinSize, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        // The inner scope ends the painter before the coverage is read.
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(bodyPath(), Qt::black);
    }
    QImage mask(kSkinSize, QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* in = coverage.constScanLine(y);
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) out[x] = in[x] >= 128 ? 255 : 0;
    }
    return mask;
}

}  // namespace art
