#include "SegmentShapes.h"

#include <algorithm>

namespace lcd {
namespace {

// Truncation toward zero: the vertices were designed with it, and the shapes of small cells
// depend on it, so no rounding here.
int T(double value) { return static_cast<int>(value); }

}  // namespace

double segmentThickness(int width, int height, IndicatorStyle style) {
    switch (style) {
        case IndicatorStyle::Normal:
            return std::max(std::min(width / 6.0, height / 6.0), 3.0);
    }
    return 3.0;
}

Hexagon segmentShape(Segment segment, int width, int height, IndicatorStyle style) {
    const double u = width / 8.0;
    const double v = height / 8.0;
    const double t = segmentThickness(width, height, style);
    const double h = t / 2;
    // Colon dots and the decimal point use thirds and quarters of the thickness.
    const double third = t / 3;
    const double twoThirds = 2 * t / 3;
    switch (segment) {
        case Segment::LowerLeft:
            return {{{T(u), T(7 * v + h) - 1},
                     {T(u - h), T(7 * v - h) - 1},
                     {T(1.5 * u - h), T(4 * v + h)},
                     {T(1.5 * u), T(4 * v)},
                     {T(1.5 * u + h), T(4 * v + h)},
                     {T(u + h), T(7 * v - h) - 1}}};
        case Segment::UpperLeft:
            return {{{T(1.5 * u), T(4 * v) - 1},
                     {T(1.5 * u - h), T(4 * v - h) - 1},
                     {T(2 * u - h), T(v + h)},
                     {T(2 * u), T(v - h)},
                     {T(2 * u + h), T(v + h)},
                     {T(1.5 * u + h), T(4 * v - h) - 1}}};
        case Segment::Top:
            return {{{T(2 * u) + 1, T(v - h)},
                     {T(2 * u + h) + 1, T(v - h)},
                     {T(6.5 * u - h) - 1, T(v - h)},
                     {T(6.5 * u) - 1, T(v - h)},
                     {T(6.5 * u - h) - 1, T(v + h)},
                     {T(2 * u + h) + 1, T(v + h)}}};
        case Segment::UpperRight:
            return {{{T(6.5 * u), T(v - h)},
                     {T(6.5 * u + h), T(v + h)},
                     {T(6 * u + h), T(4 * v - h) - 1},
                     {T(6 * u), T(4 * v) - 1},
                     {T(6 * u - h), T(4 * v - h) - 1},
                     {T(6.5 * u - h), T(v + h)}}};
        case Segment::LowerRight:
            return {{{T(6 * u), T(4 * v)},
                     {T(6 * u + h), T(4 * v + h)},
                     {T(5.5 * u + h), T(7 * v - h) - 1},
                     {T(5.5 * u), T(7 * v + h) - 1},
                     {T(5.5 * u - h), T(7 * v - h) - 1},
                     {T(6 * u - h), T(4 * v + h)}}};
        case Segment::Bottom:
            return {{{T(u) + 1, T(7 * v + h)},
                     {T(u + h) + 1, T(7 * v - h)},
                     {T(5.5 * u - h) - 1, T(7 * v - h)},
                     {T(5.5 * u) - 1, T(7 * v + h)},
                     {T(5.5 * u - h) - 1, T(7 * v + h)},
                     {T(u + h) + 1, T(7 * v + h)}}};
        case Segment::Middle:
            return {{{T(1.5 * u) + 1, T(4 * v)},
                     {T(1.5 * u + h) + 1, T(4 * v - h)},
                     {T(6 * u - h) - 1, T(4 * v - h)},
                     {T(6 * u) - 1, T(4 * v)},
                     {T(6 * u - h) - 1, T(4 * v + h)},
                     {T(1.5 * u + h) + 1, T(4 * v + h)}}};
        case Segment::UpperColonDot:
            return {{{T(4 * u - third), T(2.5 * v + twoThirds)},
                     {T(4 * u - twoThirds), T(2.5 * v)},
                     {T(4 * u - third), T(2.5 * v - twoThirds)},
                     {T(4 * u + third), T(2.5 * v - twoThirds)},
                     {T(4 * u + twoThirds), T(2.5 * v)},
                     {T(4 * u + third), T(2.5 * v + twoThirds)}}};
        case Segment::LowerColonDot:
            return {{{T(3.5 * u - third), T(5.5 * v + twoThirds)},
                     {T(3.5 * u - twoThirds), T(5.5 * v)},
                     {T(3.5 * u - third), T(5.5 * v - twoThirds)},
                     {T(3.5 * u + third), T(5.5 * v - twoThirds)},
                     {T(3.5 * u + twoThirds), T(5.5 * v)},
                     {T(3.5 * u + third), T(5.5 * v + twoThirds)}}};
        case Segment::DecimalPoint:
            return {{{T(5.5 * u + t / 4) + 1, T(7 * v)},
                     {T(5.5 * u + h) + 1, T(7 * v - h)},
                     {T(5.5 * u + 5 * t / 4), T(7 * v - h)},
                     {T(5.5 * u + 3 * t / 2), T(7 * v)},
                     {T(5.5 * u + 5 * t / 4), T(7 * v + h)},
                     {T(5.5 * u + h) + 1, T(7 * v + h)}}};
    }
    return {};
}

}  // namespace lcd
