/*
 * Looks up built pixel data by picture or key and wraps it in QImages, pairing ratios 1 and 2.
 */
#include "Pictures.h"

namespace {

QImage imageOf(const built::Image& image) {
    // Given a const pointer, QImage copies the pixels before any write; rows are unpadded, so 64
    // pixels take 256 bytes.
    return {reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
            qsizetype{image.width} * 4,
            image.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32};
}

DprPicture pictureOf(const built::Image (&ratios)[2]) {
    return {imageOf(ratios[0]), imageOf(ratios[1])};
}

}  // namespace

DprPicture builtPicture(Picture which) {
    return pictureOf(built::kPictures[static_cast<std::size_t>(which)]);
}

DprPicture keyCaptionPicture(KeyId id) { return pictureOf(built::kKeyCaptions[keyIndex(id)]); }

QImage builtIcon() { return imageOf(built::kIcon); }
