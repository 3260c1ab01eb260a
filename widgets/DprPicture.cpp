#include "DprPicture.h"

#include <utility>

namespace {

QImage readAt(const QString& file, QSize logicalSize, int ratio) {
    QImage image(file);
    const QSize deviceSize = logicalSize * ratio;
    if (!image.isNull() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QPixmap toPixmap(const QImage& image, int ratio) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

DprPicture::DprPicture(QString plainFile, QString doubleFile, QSize logicalSize)
    : plainFile_(std::move(plainFile)), doubleFile_(std::move(doubleFile)), size_(logicalSize) {}

const QPixmap& DprPicture::forRatio(qreal ratio) const {
    if (ratio > 1.0) {
        if (doubled_.isNull()) doubled_ = toPixmap(readAt(doubleFile_, size_, 2), 2);
        if (!doubled_.isNull()) return doubled_;
    }
    if (plain_.isNull()) plain_ = toPixmap(readAt(plainFile_, size_, 1), 1);
    return plain_;
}

QImage DprPicture::plainImage() const { return forRatio(1.0).toImage(); }
