#include "ImageForm.h"

#include <QPainter>

namespace {

const QString kSkinFile = QStringLiteral(":/verdikon/skin.bmp");
const QString kSkinFile2x = QStringLiteral(":/verdikon/skin@2x.bmp");
constexpr QSize kSkinSize{299, 346};

// Adds the row's runs of pixels other than `transparent` to `region`.
void addRow(QRegion& region, const QImage& image, int y, QRgb transparent) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    int x = 0;
    while (x < width) {
        while (x < width && qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == transparent)
            ++x;
        const int start = x;
        while (x < width && qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != transparent)
            ++x;
        if (x > start) region += QRect(start, y, x - start, 1);
    }
}

}  // namespace

QRegion regionFromSkin(const QImage& skin, QColor transparent) {
    const QImage image = skin.convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(transparent.red(), transparent.green(), transparent.blue());
    QRegion region;
    for (int y = 0; y < image.height(); ++y) addRow(region, image, y, key);
    return region;
}

ImageForm::ImageForm(QWidget* window) : QWidget(window), skin_(kSkinFile, kSkinFile2x, kSkinSize) {
    setObjectName(QStringLiteral("O32ImageForm1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
}

const QRegion& ImageForm::shape() const {
    if (!shape_) shape_ = regionFromSkin(skin_.forRatio(1.0), Qt::white);
    return *shape_;
}

void ImageForm::shapeWindow(QWidget& window) const {
    if (!shape().isEmpty()) window.setMask(shape());
}

void ImageForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_.draw(painter, devicePixelRatioF());
}
