#include "DprPicture.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "BmpReader.h"

namespace {

// Images only: the worker thread may read and scale images, never make pixmaps.
QImage readAt(const QString& file, QSize logicalSize, int ratio) {
    QImage image = readPicture(file);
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

// Reading a double-size picture costs more than all the rest of a window; skip it where no screen
// would show it.
bool anyScreenAboveRatio1() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; });
}

}  // namespace

DprPicture::DprPicture(const QString& plainFile, const QString& doubleFile, QSize logicalSize)
    : size_(logicalSize) {
    // The screens are asked here, on the GUI thread.
    const bool wantDoubled = anyScreenAboveRatio1();
    reading_ = std::async(std::launch::async, [plainFile, doubleFile, logicalSize, wantDoubled] {
        return std::pair{readAt(plainFile, logicalSize, 1),
                         wantDoubled ? readAt(doubleFile, logicalSize, 2) : QImage()};
    });
}

void DprPicture::finishReading() const {
    if (!reading_.valid()) return;
    const auto [plain, doubled] = reading_.get();
    plain_ = toPixmap(plain, 1);
    if (!doubled.isNull()) doubled_ = toPixmap(doubled, 2);
}

const QPixmap& DprPicture::forRatio(qreal ratio) const {
    finishReading();
    return ratio > 1.0 && !doubled_.isNull() ? doubled_ : plain_;
}

QImage DprPicture::plainImage() const {
    finishReading();
    return plain_.toImage();
}
