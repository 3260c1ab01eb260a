/*
 * Turns display settings and a text into coordinates and colours for painting. The inset and cell
 * size come from the settings alone; the text is laid out into cells, and each cell's segment
 * outlines are moved to its place and sorted into lit and unlit. The frames become coloured
 * four-cornered bands. Nothing is painted or kept here between calls, so callers do their own
 * caching.
 */
#include "DisplayGeometry.h"

#include <algorithm>
#include <utility>

namespace lcd {
namespace {

int segmentsPerCell(IndicatorKind kind) {
    switch (kind) {
        case IndicatorKind::NineSegment:
            return kSegmentCount;
    }
    return kSegmentCount;
}

// Frame of width w moved inwards by a on a width x height display: top and left band first.
std::array<std::array<Point, 4>, 4> frameBands(int width, int height, int a, int w) {
    const int right = width - a;
    const int bottom = height - a;
    return {{
        {{{a, a}, {right, a}, {right - w, a + w}, {a + w, a + w}}},
        {{{a, a}, {a, bottom}, {a + w, bottom - w}, {a + w, a + w}}},
        {{{a, bottom}, {a + w, bottom - w}, {right - w, bottom - w}, {right, bottom}}},
        {{{right, bottom}, {right - w, bottom - w}, {right - w, a + w}, {right, a}}},
    }};
}

// Light top and left bands with dark bottom and right ones make the frame look raised; swapping
// the pair for Down makes it look sunken.
void addFrame(std::vector<Band>& bands, const Settings& settings, BevelKind kind, int a, int w) {
    const Rgb light = lightBevelColor(settings.bevelColor);
    const Rgb dark = darkBevelColor(settings.bevelColor);
    Rgb first = light;
    Rgb second = dark;
    switch (kind) {
        case BevelKind::Up:
            break;
        case BevelKind::Down:
            std::swap(first, second);
            break;
        case BevelKind::None:
            return;
    }
    const auto quads = frameBands(settings.indicatorWidth, settings.indicatorHeight, a, w);
    bands.push_back({quads[0], first});
    bands.push_back({quads[1], first});
    bands.push_back({quads[2], second});
    bands.push_back({quads[3], second});
}

// The sum is computed as an int, so it can leave the byte range before it is clamped: 240 + 32 =
// 272 becomes 255 instead of wrapping to 16.
std::uint8_t shifted(std::uint8_t channel, int by) {
    return static_cast<std::uint8_t>(std::clamp(channel + by, 0, 255));
}

}  // namespace

CellGeometry cellGeometry(const Settings& s) {
    CellGeometry g;
    g.inset = s.indicatorGap;
    if (s.outerBevel != BevelKind::None) g.inset += s.outerBevelWidth;
    if (s.innerBevel != BevelKind::None) g.inset += s.innerBevelWidth;

    g.cellHeight = s.indicatorHeight - 2 * g.inset;
    // Frames and gap too large for the display leave less than one pixel, and a negative inset
    // leaves more than the display has; both fall back to the full height while the inset stays as
    // computed.
    if (g.cellHeight < 1 || g.cellHeight > s.indicatorHeight) g.cellHeight = s.indicatorHeight;

    // Whole cells only: the remainder of the division stays background at the right.
    const int widest = s.indicatorWidth / s.signNumber;
    // With the main window's settings this is (210 - 2 * 4) / 12 = 16, which leaves 10 pixels
    // over.
    g.cellWidth = (s.indicatorWidth - 2 * g.inset) / s.signNumber;
    if (g.cellWidth < 1 || g.cellWidth > widest) g.cellWidth = widest;
    return g;
}

SegmentLists collectSegments(const Settings& settings, std::string_view text) {
    const CellGeometry g = cellGeometry(settings);
    const auto cells = layOutText(text, settings.signNumber);
    const auto perCell = static_cast<std::size_t>(segmentsPerCell(settings.indicatorKind));

    SegmentLists lists;
    // Either list may receive every segment, as with a wholly blank text, so both get room for
    // all.
    lists.lit.reserve(cells.size() * perCell);
    lists.unlit.reserve(cells.size() * perCell);
    int left = g.inset;
    for (const Cell& cell : cells) {
        addCellSegments(lists, settings, cellSegments(cell), {left, g.inset});
        left += g.cellWidth;
    }
    return lists;
}

void addCellSegments(SegmentLists& lists, const Settings& settings, SegmentMask lit, Point origin) {
    const CellGeometry g = cellGeometry(settings);
    // Segment numbers start at 1, hence the loop's bounds.
    for (int n = 1; n <= segmentsPerCell(settings.indicatorKind); ++n) {
        const auto segment = static_cast<Segment>(n);
        Hexagon shape = segmentShape(segment, g.cellWidth, g.cellHeight, settings.indicatorStyle);
        // The outline is relative to the cell's own corner until origin is added; passing {0, 0}
        // therefore yields a cell-local shape.
        for (Point& p : shape) {
            p.x += origin.x;
            p.y += origin.y;
        }
        ((lit & maskOf(segment)) != 0 ? lists.lit : lists.unlit).push_back(shape);
    }
}

Rgb lightBevelColor(Rgb base) {
    return {shifted(base.red, 32), shifted(base.green, 32), shifted(base.blue, 32)};
}

Rgb darkBevelColor(Rgb base) {
    return {shifted(base.red, -32), shifted(base.green, -32), shifted(base.blue, -32)};
}

std::vector<Band> bevelBands(const Settings& settings) {
    std::vector<Band> bands;
    addFrame(bands, settings, settings.outerBevel, 0, settings.outerBevelWidth);
    // The inner frame begins where the outer one ends. An outer frame of kind None takes no room
    // even if its width is set, which agrees with the inset in cellGeometry.
    const int a = settings.outerBevel == BevelKind::None ? 0 : settings.outerBevelWidth;
    addFrame(bands, settings, settings.innerBevel, a, settings.innerBevelWidth);
    return bands;
}

}  // namespace lcd
