#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Reads the calculator's own bitmaps: uncompressed 24-bit BMP files, rows bottom-up or top-down.
// Qt's image reader first looks through every picture plugin installed, which costs more than
// decoding the skin itself, at start-up, before the window can take its shape.

// The picture in `data`, or a null image when it is not an uncompressed 24-bit BMP or is cut short.
QImage decodePlainBmp(QByteArrayView data);

// The picture in `file` (a resource or a file): read directly when it is such a BMP, else by
// Qt's image reader. Null when neither can read it.
QImage readPicture(const QString& file);
