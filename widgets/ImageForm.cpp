#include "ImageForm.h"

#include <QPainter>
#include <QRegion>

#include "BundledPictures.h"

namespace {

const QString kSkinFile = QStringLiteral(":/verdikon/skin.bmp");
const QString kSkinFile2x = QStringLiteral(":/verdikon/skin@2x.bmp");
constexpr QSize kSkinSize{299, 346};

}  // namespace

ImageForm::ImageForm(QWidget* window) : QWidget(window), skin_(kSkinFile, kSkinFile2x, kSkinSize) {
    setObjectName(QStringLiteral("O32ImageForm1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
}

void ImageForm::shapeWindow(QWidget& window) {
    const std::span<const QRect> rects = builtSkinShape();
    QRegion shape;
    shape.setRects(rects.data(), static_cast<int>(rects.size()));
    window.setMask(shape);
}

void ImageForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_.draw(painter, devicePixelRatioF());
}
