#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// A picture at one logical size in two resolutions: the plain one for ordinary screens and a
// double-size one for screens of device-pixel ratio 2, so the picture stays sharp there. Each is
// read when it is first wanted, from the pictures the build unpacked (BundledPictures.h), and
// scaled smoothly to the logical size if its file differs from it.
class DprPicture {
public:
    DprPicture(QString plainFile, QString doubleFile, QSize logicalSize);

    // The picture for a device-pixel ratio, in device pixels.
    const QImage& forRatio(qreal ratio) const;
    // Draws the picture for `ratio` over the logical size from the painter's origin.
    void draw(QPainter& painter, qreal ratio) const;
    QSize logicalSize() const { return size_; }

private:
    QString plainFile_;
    QString doubleFile_;
    QSize size_;
    mutable QImage plain_;
    mutable QImage doubled_;
};
