#include "DisplayPainter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>

#include "DisplayGeometry.h"

namespace {

template <std::size_t N>
QPolygon toPolygon(const std::array<lcd::Point, N>& corners) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(N));
    for (const lcd::Point& p : corners) polygon << QPoint(p.x, p.y);
    return polygon;
}

// All outlines as one even-odd region, so each colour is one fill.
QPainterPath region(const std::vector<lcd::Hexagon>& shapes) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const lcd::Hexagon& shape : shapes) {
        path.addPolygon(toPolygon(shape));
        path.closeSubpath();
    }
    return path;
}

}  // namespace

void paintFace(QPainter& painter, const lcd::Settings& settings) {
    // Pixel-exact outlines: smoothing would blur the thin segments into the face.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, settings.indicatorWidth, settings.indicatorHeight),
                     toQColor(settings.backColor));

    for (const lcd::Band& band : lcd::bevelBands(settings)) {
        painter.setBrush(toQColor(band.color));
        painter.drawPolygon(toPolygon(band.corners), Qt::OddEvenFill);
    }
}

void paintSegments(QPainter& painter, const lcd::Settings& settings,
                   const lcd::SegmentLists& segments) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(region(segments.lit), toQColor(settings.numberForeColor));
    painter.fillPath(region(segments.unlit), toQColor(settings.numberBackColor));
}

void paintDisplay(QPainter& painter, const lcd::Settings& settings, const QString& text) {
    paintFace(painter, settings);
    // The display holds 8-bit characters; anything beyond Latin-1 is unknown and shows blank.
    const QByteArray characters = text.toLatin1();
    paintSegments(painter, settings,
                  lcd::collectSegments(
                      settings, std::string_view(characters.constData(),
                                                 static_cast<std::size_t>(characters.size()))));
}

QImage blankDisplay(const lcd::Settings& settings, qreal devicePixelRatio) {
    const QSize logical(settings.indicatorWidth, settings.indicatorHeight);
    QImage picture(QSize(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                         static_cast<int>(std::ceil(logical.height() * devicePixelRatio))),
                   QImage::Format_RGB32);
    // With the ratio on the image the painter scales itself, so the layout stays logical.
    picture.setDevicePixelRatio(devicePixelRatio);
    // A fractional ratio leaves a part-pixel edge that the painter may not reach.
    picture.fill(toQColor(settings.backColor));
    return picture;
}

QImage renderDisplay(const lcd::Settings& settings, const QString& text, qreal devicePixelRatio) {
    QImage picture = blankDisplay(settings, devicePixelRatio);
    QPainter painter(&picture);
    paintDisplay(painter, settings, text);
    return picture;
}
