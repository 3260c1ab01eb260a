/*
 * Draws the given picture from the widget's top left corner, passing the current device pixel
 * ratio at each repaint.
 */
#include "LogoImage.h"

#include <QPainter>

#include <utility>

LogoImage::LogoImage(QWidget* parent, const QRect& place, DprPicture logo)
    : QWidget(parent), logo_(std::move(logo)) {
    setGeometry(place);
}

void LogoImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    logo_.draw(painter, {}, devicePixelRatioF());
}
