#include "DprPicture.h"

#include <QPainter>

#include <utility>

#include "BundledPictures.h"

namespace {

// The built picture, scaled smoothly when its file is not of the size wanted.
QImage readAt(const QString& file, QSize deviceSize) {
    QImage image = bundledImage(file);
    if (!image.isNull() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

DprPicture::DprPicture(QString plainFile, QString doubleFile, QSize logicalSize)
    : plainFile_(std::move(plainFile)), doubleFile_(std::move(doubleFile)), size_(logicalSize) {}

const QImage& DprPicture::forRatio(qreal ratio) const {
    if (ratio > 1.0) {
        if (doubled_.isNull()) doubled_ = readAt(doubleFile_, size_ * 2);
        if (!doubled_.isNull()) return doubled_;
    }
    if (plain_.isNull()) plain_ = readAt(plainFile_, size_);
    return plain_;
}

void DprPicture::draw(QPainter& painter, qreal ratio) const {
    painter.drawImage(QRect(QPoint(0, 0), size_), forRatio(ratio));
}
