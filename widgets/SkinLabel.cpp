/*
 * Looks up a built picture for the label's current text, look and geometry at each repaint, and
 * falls back to QLabel's own painting.
 */
#include "SkinLabel.h"

#include <QPainter>

#include "TextPictures.h"

void SkinLabel::paintEvent(QPaintEvent* event) {
    const QImage* picture = skinLabelPicture(text(), font(), palette().color(foregroundRole()),
                                             geometry(), alignment(), devicePixelRatioF());
    if (picture == nullptr) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, *picture);
}
