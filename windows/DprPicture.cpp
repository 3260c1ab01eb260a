/*
 * Both pixmaps are loaded in the constructor and later only chosen between, so a sharper screen
 * attached afterwards still gets the plain one.
 */
#include "DprPicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>

namespace {

QPixmap loadAt(const QString& file, QSize logicalSize, int ratio) {
    QImage image(file);
    // 100 x 40 at ratio 2 needs 200 x 80 device pixels; an unreadable file ends as a null pixmap.
    const QSize deviceSize = logicalSize * ratio;
    if (!image.isNull() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Without this Qt would draw the double-size pixmap twice too large.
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
    : size_(logicalSize),
      plain_(loadAt(plainFile, logicalSize, 1)),
      doubled_(anyScreenAboveRatio1() ? loadAt(doubleFile, logicalSize, 2) : QPixmap()) {}

const QPixmap& DprPicture::forRatio(qreal ratio) const {
    // A fractional ratio such as 1.25 also takes the double-size picture, if it loaded.
    return ratio > 1.0 && !doubled_.isNull() ? doubled_ : plain_;
}
