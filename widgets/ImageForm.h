#pragma once

#include <QRect>
#include <QWidget>

#include <span>

#include "DprPicture.h"

// The calculator's body: paints the skin picture from the window's top left corner and shapes
// the window after it, with the pure white around the body cut away. The shape comes from the
// plain picture, in logical pixels, whatever the screen; the build has worked it out.
class ImageForm : public QWidget {
    Q_OBJECT

public:
    ImageForm(QWidget* window, DprPicture skin);

    // Gives the window the skin's shape, the rectangles of a QRegion in its order. Call before
    // the window is first shown: a shape set on a shown window reaches the X server only with the
    // next repaint.
    static void shapeWindow(QWidget& window, std::span<const QRect> shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture skin_;
};
