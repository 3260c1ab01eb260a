#include "skinparts.h"

#include "artlayout.h"
#include "bodyshape.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {
namespace {

// The face plate sits inside a narrow frame, parted from it by a fine dark groove.
constexpr qreal kFrameWidth = 4.5;
constexpr qreal kGrooveWidth = 1.0;

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A recess: a dark seat one pixel around the part and a faint lit lip under it, as where a
// window is let into the case and light catches the lower edge.
void paintSeat(QPainter& p, const QRectF& part, qreal radius) {
    p.fillPath(rounded(part.adjusted(-1, 0, 1, 2), radius + 1), QColor(255, 255, 255, 20));
    p.fillPath(rounded(part.adjusted(-1, -1, 1, 1), radius + 1), QColor(0, 0, 0));
}

}  // namespace

void paintBodyFace(QPainter& p) {
    const QRectF bounds = bodyPath().boundingRect();
    p.fillPath(bodyPath(), vertical(bounds.top(), bounds.bottom(), QColor(0x19, 0x19, 0x1c),
                                    QColor(0x0c, 0x0c, 0x0e)));
    p.fillPath(bodyPath(kFrameWidth), QColor(0x03, 0x03, 0x04));

    const QPainterPath face = bodyPath(kFrameWidth + kGrooveWidth);
    QLinearGradient faceTone =
        vertical(bounds.top(), bounds.bottom(), QColor(0x11, 0x11, 0x13), QColor(0x07, 0x07, 0x09));
    faceTone.setColorAt(0.4, QColor(0x0e, 0x0e, 0x10));
    p.fillPath(face, faceTone);

    // A soft glow from the upper left, as from a desk lamp.
    QRadialGradient sheen(QPointF(70, 20), 320);
    sheen.setColorAt(0, QColor(255, 255, 255, 5));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(face, sheen);
}

void paintEdgeLight(QPainter& p) {
    p.save();
    p.setClipPath(bodyPath());
    QLinearGradient light(0, 0, kSkinSize.width(), kSkinSize.height());
    light.setColorAt(0, QColor(255, 255, 255, 120));
    light.setColorAt(0.45, QColor(255, 255, 255, 45));
    light.setColorAt(1, QColor(255, 255, 255, 16));
    p.strokePath(bodyPath(), QPen(QBrush(light), 2));

    // The face plate's edge catches a little light too, on the far side of the groove.
    const QPainterPath face = bodyPath(kFrameWidth + kGrooveWidth);
    p.setClipPath(face);
    p.strokePath(face, QPen(QColor(255, 255, 255, 14), 2));
    p.restore();
}

void paintDisplayWindow(QPainter& p) {
    const QRectF bezel = kDisplayWindow;
    paintSeat(p, bezel, 6);
    p.fillPath(rounded(bezel, 6), vertical(bezel.top(), bezel.bottom(), QColor(0x6b, 0x7c, 0x92),
                                           QColor(0x3a, 0x46, 0x56)));
    // Light along the bezel's upper edge only.
    p.save();
    p.setClipPath(rounded(bezel, 6));
    p.strokePath(rounded(bezel, 6),
                 QPen(QBrush(vertical(bezel.top(), bezel.top() + 10, QColor(255, 255, 255, 90),
                                      QColor(255, 255, 255, 0))),
                      2));
    p.restore();

    const QRectF field = kDisplayField;
    p.fillPath(rounded(field.adjusted(-1, -1, 1, 1), 3), QColor(0x1c, 0x23, 0x2c));
    p.fillPath(rounded(field, 2), vertical(field.top(), field.bottom(), QColor(0xa8, 0xb6, 0xa2),
                                           QColor(0x95, 0xa4, 0x90)));
    // The bezel's inner lip shades the top of the field.
    p.fillRect(QRectF(field.left(), field.top(), field.width(), 4),
               vertical(field.top(), field.top() + 4, QColor(0, 0, 0, 70), QColor(0, 0, 0, 0)));
}

void paintSolarPanel(QPainter& p) {
    const QRectF panel = kSolarPanel;
    paintSeat(p, panel, 2);
    p.fillPath(rounded(panel, 2), vertical(panel.top(), panel.bottom(), QColor(0x33, 0x26, 0x21),
                                           QColor(0x1a, 0x12, 0x10)));
    p.save();
    p.setClipPath(rounded(panel, 2));
    p.setPen(QPen(QColor(255, 255, 255, 9), 0.5));
    for (qreal y = panel.top() + 2; y < panel.bottom(); y += 2.5) {
        p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
    }
    p.setPen(QPen(QColor(0x06, 0x04, 0x03), 1));
    for (int cell = 1; cell < 4; ++cell) {
        const qreal x = panel.left() + panel.width() * cell / 4;
        p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    }
    // A glassy reflection over the upper half.
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), panel.height() / 2),
               QColor(255, 255, 255, 12));
    p.restore();
}

void paintEngraving(QPainter& p) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(7);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    p.setFont(font);
    const QRectF line(kDisplayWindow.left() + 2, kSolarPanel.top(), 130, kSolarPanel.height());
    const QString text = QStringLiteral("DUAL POWER  \u00B7  12 DIGITS");
    // Cut into the case: a dark edge above the letters, a lit one below.
    p.setPen(QColor(0, 0, 0));
    p.drawText(line.translated(0, -0.5), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(QColor(0x5a, 0x5e, 0x66));
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintKeypadPlate(QPainter& p) {
    // Tight at the top, where the logo comes down close to the memory keys.
    const QRectF plate = QRectF(kKeypad).adjusted(-5, -3, 5, 5);
    paintSeat(p, plate, 7);
    p.fillPath(rounded(plate, 7), vertical(plate.top(), plate.bottom(), QColor(0x07, 0x07, 0x08),
                                           QColor(0x0b, 0x0b, 0x0d)));
    // The plate's upper lip throws a short shadow into the well.
    p.save();
    p.setClipPath(rounded(plate, 7));
    p.fillRect(QRectF(plate.left(), plate.top(), plate.width(), 5),
               vertical(plate.top(), plate.top() + 5, QColor(0, 0, 0, 160), QColor(0, 0, 0, 0)));
    p.restore();
}

}  // namespace art
