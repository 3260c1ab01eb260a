#include "LogoImage.h"

#include <QPainter>

LogoImage::LogoImage(QWidget* parent, const QRect& geometry)
    : QWidget(parent),
      logo_(QStringLiteral(":/verdikon/logo.png"), QStringLiteral(":/verdikon/logo@2x.png"),
            geometry.size()) {
    setGeometry(geometry);
}

void LogoImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    logo_.draw(painter, devicePixelRatioF());
}
