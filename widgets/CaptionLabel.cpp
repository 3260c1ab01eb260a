/*
 * Sets text, font and colour on the label even when a picture comes with them, and chooses between
 * label and picture at each paint.
 */
#include "CaptionLabel.h"

#include <QPainter>

#include <utility>

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void CaptionLabel::showCaption(const QString& text, const QFont& font, const QColor& color,
                               DprPicture drawn) {
    setText(text);
    setFont(font);
    QPalette textPalette = palette();
    textPalette.setColor(QPalette::WindowText, color);
    setPalette(textPalette);
    // A null picture, the default, drops one from an earlier call.
    drawn_ = std::move(drawn);
    update();
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (drawn_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawn_.draw(painter, {}, devicePixelRatioF());
}
