#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// A picture at one logical size in two resolutions: the plain one for ordinary screens and a
// double-size one for screens of device-pixel ratio 2, so the picture stays sharp there. Each is
// read when it is first wanted, scaled smoothly to the logical size if its file differs from it.
class DprPicture {
public:
    DprPicture(QString plainFile, QString doubleFile, QSize logicalSize);

    // The picture for a device-pixel ratio; draw it at a logical position.
    const QPixmap& forRatio(qreal ratio) const;
    // The plain picture as an image, for reading its pixels.
    QImage plainImage() const;
    QSize logicalSize() const { return size_; }

private:
    QString plainFile_;
    QString doubleFile_;
    QSize size_;
    mutable QPixmap plain_;
    mutable QPixmap doubled_;
};
