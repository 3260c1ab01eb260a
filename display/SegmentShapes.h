#pragma once

#include <array>

#include "DisplaySettings.h"
#include "SegmentLayout.h"

// The six-vertex outline of each segment inside one cell, in whole pixels.
namespace lcd {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

using Hexagon = std::array<Point, 6>;

// Segment thickness in pixels for a cell of width x height pixels.
double segmentThickness(int width, int height, IndicatorStyle style);

// The segment's outline in the cell's own coordinates (origin at the cell's top left corner).
Hexagon segmentShape(Segment segment, int width, int height, IndicatorStyle style);

}  // namespace lcd
