#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A picture at one logical size in two resolutions: the plain one for ordinary screens and a
// double-size one for screens of device-pixel ratio 2, so the picture stays sharp there. Both are
// made once, scaled smoothly to the logical size if their file differs from it; the double-size
// one only when a screen of ratio above 1 is there to show it.
class DprPicture {
public:
    DprPicture(const QString& plainFile, const QString& doubleFile, QSize logicalSize);

    // The picture for a device-pixel ratio; draw it at a logical position.
    const QPixmap& forRatio(qreal ratio) const;
    QSize logicalSize() const { return size_; }

private:
    QSize size_;
    QPixmap plain_;
    QPixmap doubled_;
};
