#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>
#include <utility>

// A picture at one logical size in two resolutions: the plain one for ordinary screens and a
// double-size one for screens of device-pixel ratio 2, so the picture stays sharp there. Both are
// made once, scaled smoothly to the logical size if their file differs from it; the double-size
// one only when a screen of ratio above 1 is there to show it.
class DprPicture {
public:
    // Starts reading the files on a worker thread: decoding overlaps the building of the window
    // around the picture, and the first use waits only for what is left.
    DprPicture(const QString& plainFile, const QString& doubleFile, QSize logicalSize);

    // The picture for a device-pixel ratio; draw it at a logical position.
    const QPixmap& forRatio(qreal ratio) const;
    // The plain picture as an image, for reading its pixels.
    QImage plainImage() const;
    QSize logicalSize() const { return size_; }

private:
    // Pixmaps belong to the GUI thread: the worker hands over images, made pixmaps on first use.
    void finishReading() const;

    QSize size_;
    mutable std::future<std::pair<QImage, QImage>> reading_;
    mutable QPixmap plain_;
    mutable QPixmap doubled_;
};
