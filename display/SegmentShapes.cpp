/*
 * Scales one fixed drawing of the segments to the size of a cell. Each vertex is a position on a
 * grid of eighths of the cell, moved by a fraction of the segment thickness and then truncated to
 * a pixel. The slant is in the grid positions: the left uprights run from 2u at the top to u at
 * the bottom, the right ones from 6.5u to 5.5u. The functions keep no state, so equal arguments
 * give equal shapes.
 */
#include "SegmentShapes.h"

#include <algorithm>

namespace lcd {
namespace {

// Truncation toward zero: the vertices were designed with it, and the shapes of small cells
// depend on it, so no rounding here.
int truncate(double value) { return static_cast<int>(value); }

}  // namespace

// Normal takes a sixth of the smaller side but at least 3: a 48 x 80 cell gives 8, and a 12 x 40
// cell gives 3 instead of 2.
double segmentThickness(int width, int height, IndicatorStyle style) {
    switch (style) {
        case IndicatorStyle::Normal:
            return std::max(std::min(width / 6.0, height / 6.0), 3.0);
    }
    // Styles other than Normal keep this thickness at every cell size.
    return 3.0;
}

// The 1s added or subtracted stand outside truncate, so they shift a vertex by one whole pixel
// whatever the cell size. Moving them inside would change results near zero.
Hexagon segmentShape(Segment segment, int width, int height, IndicatorStyle style) {
    const double u = width / 8.0;
    const double v = height / 8.0;
    const double t = segmentThickness(width, height, style);
    // Bars reach this far to each side of their centre line.
    const double h = t / 2;
    // Colon dots and the decimal point use thirds and quarters of the thickness.
    const double third = t / 3;
    const double twoThirds = 2 * t / 3;
    switch (segment) {
        // Runs between tips at (1.5u, 4v) and (u, 7v + h), the lower one pulled up a pixel.
        case Segment::LowerLeft:
            return {{{truncate(u), truncate(7 * v + h) - 1},
                     {truncate(u - h), truncate(7 * v - h) - 1},
                     {truncate(1.5 * u - h), truncate(4 * v + h)},
                     {truncate(1.5 * u), truncate(4 * v)},
                     {truncate(1.5 * u + h), truncate(4 * v + h)},
                     {truncate(u + h), truncate(7 * v - h) - 1}}};
        // Its lower tip ends one pixel above LowerLeft's upper tip: at 48 x 80 they are (9, 39)
        // and (9, 40).
        case Segment::UpperLeft:
            return {{{truncate(1.5 * u), truncate(4 * v) - 1},
                     {truncate(1.5 * u - h), truncate(4 * v - h) - 1},
                     {truncate(2 * u - h), truncate(v + h)},
                     {truncate(2 * u), truncate(v - h)},
                     {truncate(2 * u + h), truncate(v + h)},
                     {truncate(1.5 * u + h), truncate(4 * v - h) - 1}}};
        // Four vertices share the upper edge, so this is a trapezoid with the shorter side below.
        // At 48 x 80, with u = 6, v = 10 and h = 4, the upper edge runs from x 13 to 38 at y 6,
        // and the lower from 17 to 34 at y 14. The uprights' tips are at x 12 and 39, one pixel
        // beyond each end.
        case Segment::Top:
            return {{{truncate(2 * u) + 1, truncate(v - h)},
                     {truncate(2 * u + h) + 1, truncate(v - h)},
                     {truncate(6.5 * u - h) - 1, truncate(v - h)},
                     {truncate(6.5 * u) - 1, truncate(v - h)},
                     {truncate(6.5 * u - h) - 1, truncate(v + h)},
                     {truncate(2 * u + h) + 1, truncate(v + h)}}};
        case Segment::UpperRight:
            return {{{truncate(6.5 * u), truncate(v - h)},
                     {truncate(6.5 * u + h), truncate(v + h)},
                     {truncate(6 * u + h), truncate(4 * v - h) - 1},
                     {truncate(6 * u), truncate(4 * v) - 1},
                     {truncate(6 * u - h), truncate(4 * v - h) - 1},
                     {truncate(6.5 * u - h), truncate(v + h)}}};
        // Starts at 4v, one pixel below UpperRight's lower tip, and continues its lean from 6u to
        // 5.5u.
        case Segment::LowerRight:
            return {{{truncate(6 * u), truncate(4 * v)},
                     {truncate(6 * u + h), truncate(4 * v + h)},
                     {truncate(5.5 * u + h), truncate(7 * v - h) - 1},
                     {truncate(5.5 * u), truncate(7 * v + h) - 1},
                     {truncate(5.5 * u - h), truncate(7 * v - h) - 1},
                     {truncate(6 * u - h), truncate(4 * v + h)}}};
        // Top turned upside down: the long edge lies at 7v + h and the shorter one above it.
        case Segment::Bottom:
            return {{{truncate(u) + 1, truncate(7 * v + h)},
                     {truncate(u + h) + 1, truncate(7 * v - h)},
                     {truncate(5.5 * u - h) - 1, truncate(7 * v - h)},
                     {truncate(5.5 * u) - 1, truncate(7 * v + h)},
                     {truncate(5.5 * u - h) - 1, truncate(7 * v + h)},
                     {truncate(u + h) + 1, truncate(7 * v + h)}}};
        // Pointed at both ends, at the height where the upper and lower uprights meet.
        case Segment::Middle:
            return {{{truncate(1.5 * u) + 1, truncate(4 * v)},
                     {truncate(1.5 * u + h) + 1, truncate(4 * v - h)},
                     {truncate(6 * u - h) - 1, truncate(4 * v - h)},
                     {truncate(6 * u) - 1, truncate(4 * v)},
                     {truncate(6 * u - h) - 1, truncate(4 * v + h)},
                     {truncate(1.5 * u + h) + 1, truncate(4 * v + h)}}};
        // Centred between the slanted uprights: at height 2.5v they are at 1.75u and 6.25u, which
        // makes 4u the middle.
        case Segment::UpperColonDot:
            return {{{truncate(4 * u - third), truncate(2.5 * v + twoThirds)},
                     {truncate(4 * u - twoThirds), truncate(2.5 * v)},
                     {truncate(4 * u - third), truncate(2.5 * v - twoThirds)},
                     {truncate(4 * u + third), truncate(2.5 * v - twoThirds)},
                     {truncate(4 * u + twoThirds), truncate(2.5 * v)},
                     {truncate(4 * u + third), truncate(2.5 * v + twoThirds)}}};
        // The same dot three v lower, moved left by half a u to follow the slant.
        case Segment::LowerColonDot:
            return {{{truncate(3.5 * u - third), truncate(5.5 * v + twoThirds)},
                     {truncate(3.5 * u - twoThirds), truncate(5.5 * v)},
                     {truncate(3.5 * u - third), truncate(5.5 * v - twoThirds)},
                     {truncate(3.5 * u + third), truncate(5.5 * v - twoThirds)},
                     {truncate(3.5 * u + twoThirds), truncate(5.5 * v)},
                     {truncate(3.5 * u + third), truncate(5.5 * v + twoThirds)}}};
        // Sits to the right of LowerRight's foot at 5.5u. At 48 x 80 that foot is at x 33, and the
        // point spans x 36 to 45 and y 66 to 74.
        case Segment::DecimalPoint:
            return {{{truncate(5.5 * u + t / 4) + 1, truncate(7 * v)},
                     {truncate(5.5 * u + h) + 1, truncate(7 * v - h)},
                     {truncate(5.5 * u + 5 * t / 4), truncate(7 * v - h)},
                     {truncate(5.5 * u + 3 * t / 2), truncate(7 * v)},
                     {truncate(5.5 * u + 5 * t / 4), truncate(7 * v + h)},
                     {truncate(5.5 * u + h) + 1, truncate(7 * v + h)}}};
    }
    // Reached only for a value outside the ten segments; all six vertices are then (0, 0).
    return {};
}

}  // namespace lcd
