#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "DisplaySettings.h"
#include "SegmentShapes.h"

// Where the cells, their segments and the two frames lie on the whole display.
namespace lcd {

struct CellGeometry {
    int inset = 0;  // frames plus gap, on each side
    int cellWidth = 0;
    int cellHeight = 0;

    bool operator==(const CellGeometry&) const = default;
};

// settings.signNumber must be above 0.
CellGeometry cellGeometry(const Settings& settings);

// Every segment outline of every cell in display coordinates, sorted into lit and unlit.
struct SegmentLists {
    std::vector<Hexagon> lit;
    std::vector<Hexagon> unlit;
};

SegmentLists collectSegments(const Settings& settings, std::string_view text);

// The outlines of one cell lighting the segments in lit, its top left corner at origin.
void addCellSegments(SegmentLists& lists, const Settings& settings, SegmentMask lit, Point origin);

Rgb lightBevelColor(Rgb base);
Rgb darkBevelColor(Rgb base);

// One mitred band of a frame, in the order the bands are painted.
struct Band {
    std::array<Point, 4> corners;
    Rgb color;

    bool operator==(const Band&) const = default;
};

// The outer frame's four bands, then the inner frame's four; none for a frame of kind None.
std::vector<Band> bevelBands(const Settings& settings);

}  // namespace lcd
