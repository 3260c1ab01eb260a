#include "FlatKeyButton.h"

#include <QPainter>

#include "CaptionDrawing.h"
#include "TextPictures.h"

namespace {

// How far the caption moves right and down while the key is held.
constexpr QPoint kPressedShift{2, 2};
constexpr int kBandWidth = 2;  // the highlight and shadow bands

}  // namespace

FlatKeyButton::FlatKeyButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // The keyboard works the calculator through the window's key map; a key that took the focus
    // would take it away from the display.
    setFocusPolicy(Qt::NoFocus);
    // The key covers every pixel it owns.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette captionPalette = palette();
    captionPalette.setColor(QPalette::ButtonText, QColor::fromRgba(kCaptionPen));
    setPalette(captionPalette);
}

void FlatKeyButton::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void FlatKeyButton::setRaiseColor(const QColor& color) {
    if (color == raiseColor_) return;
    raiseColor_ = color;
    update();
}

QSize FlatKeyButton::sizeHint() const { return {36, 30}; }

void FlatKeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), color_);
    if (isDown()) {
        paintPressedEdge(painter);
        paintCaption(painter, kPressedShift);
    } else {
        paintRaisedEdges(painter);
        paintCaption(painter, {});
    }
    paintFrame(painter);
}

// Filled bands rather than a stroked rectangle: they cover whole logical pixels at any
// device-pixel ratio.
void FlatKeyButton::paintFrame(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, Qt::black);
    painter.fillRect(0, h - 1, w, 1, Qt::black);
    painter.fillRect(0, 0, 1, h, Qt::black);
    painter.fillRect(w - 1, 0, 1, h, Qt::black);
}

void FlatKeyButton::paintRaisedEdges(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.fillRect(1, 1, kBandWidth, h - 2, raiseColor_);
    painter.fillRect(1, 1, w - 2, kBandWidth, raiseColor_);
    painter.fillRect(w - 1 - kBandWidth, 1, kBandWidth, h - 2, Qt::black);
    painter.fillRect(1, h - 1 - kBandWidth, w - 2, kBandWidth, Qt::black);
}

void FlatKeyButton::paintPressedEdge(QPainter& painter) const {
    painter.fillRect(1, 1, width() - 2, 1, Qt::black);
}

void FlatKeyButton::paintCaption(QPainter& painter, QPoint shift) const {
    const QColor pen = palette().color(QPalette::ButtonText);
    const QImage* picture = keyCaptionPicture(text(), font(), color_, pen, devicePixelRatioF());
    const QSize size =
        picture ? picture->deviceIndependentSize().toSize() : captionBoxSize(text(), font());
    const QRect box(
        QPoint(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2) + shift, size);
    if (picture)
        painter.drawImage(box.topLeft(), *picture);
    else
        drawCaptionBox(painter, box, text(), font(), color_, pen);
}
