#include "ImageForm.h"

#include <QPainter>

#include <utility>

#include "SkinShape.h"
#include "WindowSystem.h"

ImageForm::ImageForm(QWidget* window, DprPicture skin) : QWidget(window), skin_(std::move(skin)) {
    setObjectName(QStringLiteral("O32ImageForm1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
}

void ImageForm::outlineWindow() {
    shape_ = regionFromSkin(skin_.forRatio(1), Qt::white);
    // Chosen before the window exists: the window system gives a window its alpha channel when
    // it makes it.
    if (desktopComposites()) window()->setAttribute(Qt::WA_TranslucentBackground);
    reshapeWindow({});
}

void ImageForm::reshapeWindow(const QRect& more) const {
    const QRegion outline = shape_.translated(pos()) + QRegion(more);
    // A translucent window is drawn whole, clear where nothing is painted: a shape would also
    // clip its drawing, and a compositor that shows the whole rectangle would show there what
    // the window held before. Only its input keeps to the outline.
    if (window()->testAttribute(Qt::WA_TranslucentBackground))
        setInputShape(*window(), outline);
    else
        window()->setMask(outline);
}

void ImageForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The white around the body stays clear where the window is translucent.
    if (window()->testAttribute(Qt::WA_TranslucentBackground)) painter.setClipRegion(shape_);
    skin_.draw(painter, {}, devicePixelRatioF());
}
