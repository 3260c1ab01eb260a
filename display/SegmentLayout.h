#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Which character each cell shows and which of its segments are lit. Knows nothing of pixels.
namespace lcd {

// The ten segments of a nine-segment cell, numbered as the patterns read them.
enum class Segment {
    LowerLeft = 1,
    UpperLeft,
    Top,
    UpperRight,
    LowerRight,
    Bottom,
    Middle,
    UpperColonDot,
    LowerColonDot,
    DecimalPoint,
};
inline constexpr int kSegmentCount = 10;

// One cell of the display: its character (' ' when blank) and whether its decimal point is lit.
struct Cell {
    char character = ' ';
    bool point = false;

    bool operator==(const Cell&) const = default;
};

// Lays text into exactly cellCount cells: a point or comma lights the point of the cell before it,
// short texts sit at the right, long texts lose their end. cellCount must be above 0.
std::vector<Cell> layOutText(std::string_view text, int cellCount);

// The cell of layOutText's cells that shows each character of text: a point or comma that lights
// the point of the cell before it is shown in that cell; -1 for a character that falls off the end.
std::vector<int> characterCells(std::string_view text, int cellCount);

// Set of lit segments, bit (n - 1) standing for segment n.
using SegmentMask = std::uint16_t;

constexpr SegmentMask maskOf(Segment segment) {
    return static_cast<SegmentMask>(1U << (static_cast<int>(segment) - 1));
}

// Segments 1 to 9 that the character lights; none for a character the display does not know.
SegmentMask characterSegments(char character);

// All segments a cell lights, its decimal point included.
SegmentMask cellSegments(const Cell& cell);

}  // namespace lcd
