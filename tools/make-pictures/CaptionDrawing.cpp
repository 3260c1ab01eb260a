/*
 * Measures the text with the font, then paints in logical pixels on an image whose device-pixel
 * ratio scales the drawing, so ratio 2 doubles the pixels without changing the layout.
 */
#include "CaptionDrawing.h"

#include <QFontMetrics>
#include <QPainter>

QImage drawKeyCaption(const QString& text, const QFont& font, QRgb face, int ratio) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(), size), QColor::fromRgba(face));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), text);
    return image;
}
