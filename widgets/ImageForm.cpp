#include "ImageForm.h"

#include <QPainter>
#include <QRegion>

#include <utility>

ImageForm::ImageForm(QWidget* window, DprPicture skin) : QWidget(window), skin_(std::move(skin)) {
    setObjectName(QStringLiteral("O32ImageForm1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
}

void ImageForm::shapeWindow(QWidget& window, std::span<const QRect> shape) {
    QRegion region;
    region.setRects(shape.data(), static_cast<int>(shape.size()));
    window.setMask(region);
}

void ImageForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_.draw(painter, {}, devicePixelRatioF());
}
