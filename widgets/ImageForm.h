#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>

#include "DprPicture.h"

// The window's region after a picture: every pixel except those of exactly the transparent
// colour. An all-transparent picture gives an empty region.
QRegion regionFromSkin(const QImage& skin, QColor transparent);

// The calculator's body: paints the skin picture from the window's top left corner and shapes
// the window after it, with the pure white around the body cut away. The skin is read once;
// the shape always comes from the plain picture, in logical pixels, whatever the screen.
class ImageForm : public QWidget {
    Q_OBJECT

public:
    explicit ImageForm(QWidget* window);

    // The region the window takes; empty when the picture is white throughout.
    const QRegion& shape() const;
    // Gives the window its shape. Call before the window is first shown: a shape set on a shown
    // window reaches the X server only with the next repaint.
    void shapeWindow(QWidget& window) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture skin_;
    // Worked out when first asked for: the skin is scanned only for a window it shapes.
    mutable std::optional<QRegion> shape_;
};
