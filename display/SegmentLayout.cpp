/*
 * Turns text into display cells, and a cell into the mask of segments it lights. walkText is the
 * shared first pass: it folds points into the cells before them and notes the cell of each
 * character. layOutText and characterCells both run it and apply the same blank shift, so the
 * indexes from one fit the cells from the other.
 */
#include "SegmentLayout.h"

#include <algorithm>
#include <utility>

namespace lcd {
namespace {

bool isPoint(char c) { return c == '.' || c == ','; }

// Patterns read from segment 1 to segment 9, as the character set of the display lists them.
constexpr std::pair<char, std::string_view> kPatterns[] = {
    {'0', "111111000"}, {'O', "111111000"}, {'1', "000110000"}, {'2', "101101100"},
    {'3', "001111100"}, {'4', "010110100"}, {'5', "011011100"}, {'6', "111011100"},
    {'7', "001110000"}, {'8', "111111100"}, {'9', "011111100"}, {'-', "000000100"},
    {':', "000000011"}, {'_', "000001000"}, {'A', "111110100"}, {'C', "111001000"},
    {'E', "111001100"}, {'F', "111000100"}, {'G', "111011000"}, {'H', "110110100"},
    {'J', "100111000"}, {'L', "110001000"}, {'P', "111100100"}, {'U', "110111000"},
    {'Y', "010111100"}, {'b', "110011100"}, {'c', "100001100"}, {'d', "100111100"},
    {'h', "110010100"}, {'i', "100000000"}, {'j', "000011000"}, {'l', "110000000"},
    {'n', "100010100"}, {'o', "100011100"}, {'r', "100000100"}, {'t', "110001100"},
    {'u', "100011000"},
};

// The leftmost pattern character lands in bit 0, the reverse of a binary literal, which matches
// maskOf. For 'o', "100011100" sets bits 0, 4, 5 and 6, giving 113.
constexpr SegmentMask parsePattern(std::string_view pattern) {
    SegmentMask mask = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '1') mask |= static_cast<SegmentMask>(1U << i);
    }
    return mask;
}

// The cells of a text before they are placed in the display, and the index among them of the cell
// that shows each character.
struct TextCells {
    std::vector<Cell> cells;
    // One entry per character of the text, so "12.5" has three cells but the entries 0, 1, 1, 2.
    std::vector<std::size_t> cellOf;
};

TextCells walkText(std::string_view text) {
    TextCells walked;
    char previous = '\0';
    for (const char c : text) {
        if (!isPoint(c)) {
            walked.cells.push_back(Cell{c, false});
        } else if (previous != '\0' && !isPoint(previous)) {
            // A previous character other than '\0' means a cell was already pushed, so back() is
            // valid here.
            walked.cells.back().point = true;
        } else {
            // A point that opens the text or follows another point gets a blank cell of its own:
            // "1.." becomes '1' with its point, then a blank with a point.
            walked.cells.push_back(Cell{' ', true});
        }
        walked.cellOf.push_back(walked.cells.size() - 1);
        previous = c;
    }
    return walked;
}

// A negative count becomes 0 here, as the cast alone would turn it into a huge size.
std::size_t cellsOf(int cellCount) { return static_cast<std::size_t>(std::max(cellCount, 0)); }

// Blank cells before the text: short texts sit at the right.
std::size_t blankCellsBefore(const TextCells& walked, std::size_t count) {
    // Comparing first keeps the unsigned subtraction from wrapping around.
    return walked.cells.size() >= count ? 0 : count - walked.cells.size();
}

}  // namespace

std::vector<Cell> layOutText(std::string_view text, int cellCount) {
    TextCells walked = walkText(text);
    const std::size_t count = cellsOf(cellCount);
    if (walked.cells.size() >= count) {
        // Cuts from the end: "12345" in 3 cells keeps '1', '2' and '3'.
        walked.cells.resize(count);
        return walked.cells;
    }
    std::vector<Cell> cells(blankCellsBefore(walked, count));
    cells.insert(cells.end(), walked.cells.begin(), walked.cells.end());
    return cells;
}

// With "12.5" in 5 cells the two blanks shift the result to 2, 3, 3, 4; in 2 cells it is 0, 1, 1,
// -1.
std::vector<int> characterCells(std::string_view text, int cellCount) {
    const TextCells walked = walkText(text);
    const std::size_t count = cellsOf(cellCount);
    const std::size_t blank = blankCellsBefore(walked, count);
    std::vector<int> cells;
    cells.reserve(walked.cellOf.size());
    for (const std::size_t cell : walked.cellOf)
        cells.push_back(cell + blank < count ? static_cast<int>(cell + blank) : -1);
    return cells;
}

// The match is exact in case: 'b' has a pattern, while 'B' falls through to 0 like a blank.
SegmentMask characterSegments(char character) {
    for (const auto& [c, pattern] : kPatterns) {
        if (c == character) return parsePattern(pattern);
    }
    return 0;
}

SegmentMask cellSegments(const Cell& cell) {
    SegmentMask mask = characterSegments(cell.character);
    // Patterns fill bits 0 to 8 at most, so the point's bit 9 never collides with them.
    if (cell.point) mask |= maskOf(Segment::DecimalPoint);
    return mask;
}

}  // namespace lcd
