#include "DisplayPicture.h"

#include <QPainter>

#include <cmath>
#include <string_view>

#include "DisplayGeometry.h"
#include "DisplayPainter.h"

namespace {

// No cell lights more than the ten segments, so no cell shows this.
constexpr lcd::SegmentMask kNothingShown = 0xFFFF;

bool whole(double value) { return value == std::floor(value); }

// Whether every segment lies within its cell's rectangle, so that cells never paint over each
// other and a cell's image can stand for the cell wherever it is.
bool segmentsStayInCell(const lcd::Settings& settings) {
    const lcd::CellGeometry g = lcd::cellGeometry(settings);
    lcd::SegmentLists shapes;
    lcd::addCellSegments(shapes, settings, 0, {0, 0});
    for (const lcd::Hexagon& shape : shapes.unlit) {
        for (const lcd::Point& p : shape) {
            if (p.x < 0 || p.x > g.cellWidth || p.y < 0 || p.y > g.cellHeight) return false;
        }
    }
    return true;
}

}  // namespace

const QImage& DisplayPicture::draw(const lcd::Settings& settings, qreal devicePixelRatio,
                                   const QString& text) {
    if (!(settings == settings_) || devicePixelRatio != ratio_) start(settings, devicePixelRatio);
    if (!copiesCells_) {
        picture_ = renderDisplay(settings, text, devicePixelRatio);
        return picture_;
    }
    // The display holds 8-bit characters; anything beyond Latin-1 is unknown and shows blank.
    const QByteArray characters = text.toLatin1();
    const auto cells = lcd::layOutText(
        std::string_view(characters.constData(), static_cast<std::size_t>(characters.size())),
        settings.signNumber);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const lcd::SegmentMask lit = lcd::cellSegments(cells[i]);
        if (lit == shown_[i]) continue;
        copyCell(static_cast<int>(i), lit);
        shown_[i] = lit;
    }
    return picture_;
}

void DisplayPicture::start(const lcd::Settings& settings, qreal devicePixelRatio) {
    settings_ = settings;
    ratio_ = devicePixelRatio;
    cells_.clear();
    blank_ = blankDisplay(settings, devicePixelRatio);
    {
        QPainter painter(&blank_);
        paintFace(painter, settings);
    }
    picture_ = blank_;
    shown_.assign(static_cast<std::size_t>(settings.signNumber), kNothingShown);

    // A cell's image matches the segments painted in place only if its corner falls on a whole
    // device pixel and the ratio scales every vertex exactly (a ratio of few binary digits, as
    // 1, 1.25, 1.5 or 2): the painter then sees the same outlines moved by whole pixels.
    const lcd::CellGeometry g = lcd::cellGeometry(settings);
    copiesCells_ = whole(devicePixelRatio * 64) && whole(g.inset * devicePixelRatio) &&
                   whole(g.cellWidth * devicePixelRatio) && segmentsStayInCell(settings);
    firstCell_ = QPoint(static_cast<int>(g.inset * devicePixelRatio),
                        static_cast<int>(g.inset * devicePixelRatio));
    cellSize_ = QSize(static_cast<int>(g.cellWidth * devicePixelRatio),
                      static_cast<int>(std::ceil(g.cellHeight * devicePixelRatio)));
}

const QImage& DisplayPicture::cellImage(lcd::SegmentMask lit) {
    const auto found = cells_.constFind(lit);
    if (found != cells_.constEnd()) return *found;

    QImage image(cellSize_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio_);
    lcd::SegmentLists segments;
    lcd::addCellSegments(segments, settings_, lit, {0, 0});
    {
        QPainter painter(&image);
        paintSegments(painter, settings_, segments);
    }
    return *cells_.insert(lit, image);
}

void DisplayPicture::copyCell(int index, lcd::SegmentMask lit) {
    const QImage& cell = cellImage(lit);
    const QPoint at = firstCell_ + QPoint(index * cellSize_.width(), 0);
    // Cells that do not fit the display are cut at its edge, as the painter cuts them.
    const QRect area = QRect(at, cellSize_) & picture_.rect();
    if (area.isEmpty()) return;
    // By hand rather than with a painter: the images are aligned to whole device pixels, and each
    // pixel is either a segment's (opaque) or the face's underneath (transparent in the cell).
    // The lines are stepped through: asking the images for each line took a quarter of the time.
    uchar* to = picture_.scanLine(area.top());
    const uchar* face = blank_.constScanLine(area.top());
    const uchar* from = cell.constScanLine(area.top() - at.y());
    const qsizetype toStep = picture_.bytesPerLine();
    const qsizetype faceStep = blank_.bytesPerLine();
    const qsizetype fromStep = cell.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* toPixels = reinterpret_cast<QRgb*>(to);
        const auto* facePixels = reinterpret_cast<const QRgb*>(face);
        const auto* cellPixels = reinterpret_cast<const QRgb*>(from);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = cellPixels[x - at.x()];
            toPixels[x] = qAlpha(pixel) != 0 ? pixel : facePixels[x];
        }
        to += toStep;
        face += faceStep;
        from += fromStep;
    }
}
