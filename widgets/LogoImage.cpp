#include "LogoImage.h"

#include <QPainter>

LogoImage::LogoImage(QWidget* parent, const QRect& geometry) : QWidget(parent) {
    setGeometry(geometry);
}

const DprPicture& LogoImage::logo() {
    if (!logo_)
        logo_.emplace(QStringLiteral(":/verdikon/logo.png"),
                      QStringLiteral(":/verdikon/logo@2x.png"), size());
    return *logo_;
}

void LogoImage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown with its window, before the window is handed to the screen: start reading just after.
    if (!logo_)
        QMetaObject::invokeMethod(
            this, [this] { logo(); }, Qt::QueuedConnection);
}

void LogoImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, logo().forRatio(devicePixelRatioF()));
}
