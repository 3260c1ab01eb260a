#include "logo.h"

#include "artlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {
namespace {

// The window stretches the 237 x 45 logo into 124 x 26, a little narrower than its own shape.
// The logo is drawn in a space of the shown proportions, 45 high, and widened to 237 on the
// way out, so that letters and mark look true where it is shown.
constexpr qreal kDesignHeight = 45;
constexpr qreal kDesignWidth = 124.0 * kDesignHeight / 26.0;
constexpr qreal kMarkCentreX = 21;
constexpr qreal kMarkRadius = 17;
constexpr qreal kTextLeft = 45;

QLinearGradient aqua(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xa6, 0xf7, 0xff));
    g.setColorAt(0.5, QColor(0x3c, 0xd2, 0xe6));
    g.setColorAt(1, QColor(0x16, 0x8c, 0xb0));
    return g;
}

QLinearGradient silver(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.48, QColor(0xdc, 0xe2, 0xe8));
    g.setColorAt(0.52, QColor(0xbd, 0xc6, 0xcf));
    g.setColorAt(1, QColor(0x93, 0x9f, 0xac));
    return g;
}

// A ring around a radical sign: the calculator's mark.
void paintMark(QPainter& p) {
    const QPointF c(kMarkCentreX, kDesignHeight / 2);
    const qreal top = c.y() - kMarkRadius;
    const qreal bottom = c.y() + kMarkRadius;
    p.setPen(QPen(QBrush(aqua(top, bottom)), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kMarkRadius - 1.6, kMarkRadius - 1.6);

    QPainterPath radical;
    radical.moveTo(c + QPointF(-9.5, 1.5));
    radical.lineTo(c + QPointF(-5.5, -0.5));
    radical.lineTo(c + QPointF(-1.0, 8.5));
    radical.lineTo(c + QPointF(4.5, -9.0));
    radical.lineTo(c + QPointF(10.5, -9.0));
    QPen pen(QBrush(silver(top + 6, bottom - 6)), 3.4);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    p.strokePath(radical, pen);
}

QFont wordmarkFont(qreal width) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(40);
    // Fit the pixel size to the width, so the fit does not hang on font metrics.
    while (font.pixelSize() > 8 &&
           QFontMetricsF(font).horizontalAdvance(QStringLiteral("VERDIKON")) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void paintWordmark(QPainter& p) {
    const QFont font = wordmarkFont(kDesignWidth - kTextLeft - 2);
    const QFontMetricsF metrics(font);
    const qreal capHeight = metrics.capHeight();
    const qreal baseline = kDesignHeight / 2 + capHeight / 2;
    QPainterPath text;
    text.addText(kTextLeft, baseline, font, QStringLiteral("VERDIKON"));
    p.fillPath(text, silver(baseline - capHeight, baseline));

    // A hairline in aqua under the letters, fading out to the right.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("VERDIKON")) - 2;
    QLinearGradient fade(kTextLeft, 0, kTextLeft + width, 0);
    fade.setColorAt(0, QColor(0x3c, 0xd2, 0xe6, 230));
    fade.setColorAt(1, QColor(0x3c, 0xd2, 0xe6, 0));
    p.fillRect(QRectF(kTextLeft, baseline + 3.5, width, 1.6), fade);
}

}  // namespace

QImage paintLogo(int scale) {
    QImage logo(kLogoSize * scale, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale * kLogoSize.width() / kDesignWidth, scale);
    paintMark(p);
    paintWordmark(p);
    return logo;
}

}  // namespace art
