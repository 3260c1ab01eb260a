#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

// The calculator's pictures (skin, logo, icon), unpacked when the program was built into the form
// the raster paint engine draws without converting. Read from the resources at start-up, each
// would first be decoded into fresh memory, a hundred pages for the skin alone, before the window
// could be shown; as built pixels they are ready where the program is loaded.

struct BundledPicture {
    const char* file;       // its name in the resources, ":/verdikon/..."
    QSize size;             // device pixels, as in the file
    QImage::Format format;  // RGB32, or ARGB32_Premultiplied for a picture with transparency
    const char* pixels;     // rows of 4-byte pixels
};

// Every picture the build unpacked.
std::span<const BundledPicture> builtBundledPictures();

// The skin's shape (see ImageForm.h), as the build worked it out from the plain skin with
// regionFromSkin: the rectangles of a QRegion, in its order. Scanning the skin at start-up took
// a converted copy of it and hundreds of region unions before the window could be shown.
std::span<const QRect> builtSkinShape();

// The picture of that resource file over the built pixels, which it does not copy; null when the
// build unpacked no such file.
QImage bundledImage(const QString& file);
