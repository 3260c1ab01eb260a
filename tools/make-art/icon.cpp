/*
 * Describes the icon as a list of gradient-filled rounded rectangles and turns that list either
 * into SVG text or into pixels. The list is in painting order, body first and keys last, because
 * later pieces cover earlier ones. Coordinates are in a 256-unit square, except for the tiny
 * layout, which has its own 16-unit square.
 */
#include "icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace art {
namespace {

constexpr qreal kCanvas = 256;

// One rounded rectangle of the icon, filled top to bottom with a gradient; drawn by QPainter
// for the PNGs and written as SVG, so both come from the same description.
struct Piece {
    QRectF rect;
    qreal radius;
    QColor top;
    QColor bottom;
    QColor stroke;  // invalid: no stroke
    qreal strokeWidth;
};

// Divides a fixed area evenly after taking out the gaps. Four columns and rows give keys of (132 -
// 3 * 8) / 4 = 27 by (118 - 3 * 8) / 4 = 23.5 units; three give 36 by about 31.3 with the wider
// gap.
QList<Piece> keys(int columns, int rows) {
    const QRectF area(62, 108, 132, 118);
    const qreal gap = columns > 3 ? 8 : 12;
    const qreal w = (area.width() - gap * (columns - 1)) / columns;
    const qreal h = (area.height() - gap * (rows - 1)) / rows;
    QList<Piece> out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The minus key sits in the last column of the second row, red as on the calculator.
            const bool red = c == columns - 1 && r == 1;
            const QRectF rect(area.left() + c * (w + gap), area.top() + r * (h + gap), w, h);
            out.push_back({rect, 5, red ? QColor(0xf4, 0x5c, 0x48) : QColor(0x4d, 0x84, 0xc4),
                           red ? QColor(0xc9, 0x2e, 0x1d) : QColor(0x2a, 0x5a, 0x94), QColor(), 0});
        }
    }
    return out;
}

QList<Piece> pieces(int columns, int rows) {
    QList<Piece> out{
        {{40, 10, 176, 236},
         28,
         QColor(0x2c, 0x2d, 0x33),
         QColor(0x0b, 0x0b, 0x0d),
         QColor(0x6a, 0x6f, 0x7a),
         4},
        {{58, 30, 140, 60}, 10, QColor(0x70, 0x82, 0x99), QColor(0x3a, 0x46, 0x56), QColor(), 0},
        {{68, 40, 120, 40}, 4, QColor(0xb4, 0xc3, 0xad), QColor(0x95, 0xa4, 0x90), QColor(), 0},
    };
    out.append(keys(columns, rows));
    return out;
}

// At 16 pixels the icon is laid out pixel by pixel, so every key is a sharp 2 x 2 block.
QList<Piece> tinyPieces() {
    const QColor blue(0x3f, 0x76, 0xb8);
    QList<Piece> out{
        {{2.5, 0.5, 11, 15},
         2,
         QColor(0x2c, 0x2d, 0x33),
         QColor(0x0b, 0x0b, 0x0d),
         QColor(0x6a, 0x6f, 0x7a),
         1},
        {{4, 2, 8, 3}, 0, QColor(0xb4, 0xc3, 0xad), QColor(0x9f, 0xae, 0x9a), QColor(), 0},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QColor face = row == 1 && column == 2 ? QColor(0xe8, 0x48, 0x34) : blue;
            out.push_back({QRectF(4 + 3 * column, 6 + 3 * row, 2, 2), 0, face, face, QColor(), 0});
        }
    }
    return out;
}

QString colourText(const QColor& c) { return c.name(QColor::HexRgb); }

QString number(qreal v) { return QString::number(v, 'g', 6); }

// The coordinates 0 to 1 are relative to the shape that uses the gradient, so it spans each
// rectangle from top to bottom, as paintIcon's gradient does. The id has to be the one svgRect
// gets for the same piece.
QString svgGradient(const Piece& piece, int id) {
    return QStringLiteral(
               "    <linearGradient id=\"g%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
               "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>"
               "</linearGradient>\n")
        .arg(id)
        .arg(colourText(piece.top), colourText(piece.bottom));
}

// The five numbers go in with one arg call and the id follows as the only placeholder left.
QString svgRect(const Piece& piece, int id) {
    QString s = QStringLiteral(
                    "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                    "fill=\"url(#g%6)\"")
                    .arg(number(piece.rect.x()), number(piece.rect.y()), number(piece.rect.width()),
                         number(piece.rect.height()), number(piece.radius))
                    .arg(id);
    if (piece.stroke.isValid()) {
        s += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                 .arg(colourText(piece.stroke), number(piece.strokeWidth));
    }
    return s + QStringLiteral("/>\n");
}

}  // namespace

QString iconSvg() {
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n");
    // The SVG has no fixed pixel size to adapt to, so it takes the full 4 x 4 grid. The list index
    // serves as the gradient id in both loops.
    const QList<Piece> all = pieces(4, 4);
    svg += QStringLiteral("  <defs>\n");
    for (int i = 0; i < all.size(); ++i) svg += svgGradient(all[i], i);
    svg += QStringLiteral("  </defs>\n");
    for (int i = 0; i < all.size(); ++i) svg += svgRect(all[i], i);
    return svg + QStringLiteral("</svg>\n");
}

QImage paintIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Up to 16 pixels the pixel-exact layout is used, below 48 a 3 x 3 grid and from 48 on a 4 x 4
    // grid.
    const bool tiny = size <= 16;
    const qreal units = tiny ? 16 : kCanvas;
    // From here on pieces are drawn in their own units; units is a qreal, so the division keeps
    // its fraction.
    p.scale(size / units, size / units);
    const int grid = size >= 48 ? 4 : 3;
    for (const Piece& piece : tiny ? tinyPieces() : pieces(grid, grid)) {
        QLinearGradient fill(0, piece.rect.top(), 0, piece.rect.bottom());
        fill.setColorAt(0, piece.top);
        fill.setColorAt(1, piece.bottom);
        QPainterPath path;
        path.addRoundedRect(piece.rect, piece.radius, piece.radius);
        p.fillPath(path, fill);
        if (piece.stroke.isValid()) {
            // Small icons need a heavier outline to keep the body's edge visible.
            const qreal width = qMax(piece.strokeWidth, units / size);
            p.strokePath(path, QPen(piece.stroke, width));
        }
    }
    return icon;
}

}  // namespace art
