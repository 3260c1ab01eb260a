#pragma once

#include <QWidget>

#include "DprPicture.h"

// The calculator's body: paints the skin picture from the window's top left corner and shapes
// the window after it, with the pure white around the body cut away. The skin is read once;
// the shape comes from the plain picture, in logical pixels, whatever the screen, and the build
// has worked it out (regionFromSkin in SkinShape.h).
class ImageForm : public QWidget {
    Q_OBJECT

public:
    explicit ImageForm(QWidget* window);

    // Gives the window the skin's shape. Call before the window is first shown: a shape set on a
    // shown window reaches the X server only with the next repaint.
    static void shapeWindow(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture skin_;
};
