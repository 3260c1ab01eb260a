#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <utility>

class QPainter;

// A picture at one logical size in two resolutions: the plain one for ordinary screens and one of
// twice the pixels each way for screens of device-pixel ratio 2, so that the picture stays sharp
// there; at other ratios above 1 the painter scales the double one. It reads nothing itself: it
// is made from the two images, ready to draw.
class DprPicture {
public:
    DprPicture() = default;
    DprPicture(QImage plain, QImage doubled)
        : plain_(std::move(plain)), doubled_(std::move(doubled)) {}

    bool isNull() const { return plain_.isNull(); }
    QSize logicalSize() const { return plain_.size(); }
    // The picture for a device-pixel ratio, in device pixels.
    const QImage& forRatio(qreal ratio) const { return ratio > 1.0 ? doubled_ : plain_; }
    // Draws the picture for `ratio` over its logical size from `at`.
    void draw(QPainter& painter, QPoint at, qreal ratio) const;

private:
    QImage plain_;
    QImage doubled_;
};
