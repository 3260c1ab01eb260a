/*
 * Fits the chosen image's pixels to one logical rectangle.
 */
#include "DprPicture.h"

#include <QPainter>

void DprPicture::draw(QPainter& painter, QPoint at, qreal ratio) const {
    painter.drawImage(QRect(at, logicalSize()), forRatio(ratio));
}
