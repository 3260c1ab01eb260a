/*
 * Decodes uncompressed 24-bit BMP bytes into an RGB32 image and leaves everything else to Qt.
 * readPicture finds the bytes, plainLayout checks the headers and works out where the rows lie,
 * and decodePlainBmp then copies the pixels. The copying loop checks no bounds itself, so it
 * depends on plainLayout having accepted the data.
 */
#include "BmpReader.h"

#include <QFile>
#include <QResource>

#include <cstdint>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;  // the smallest header with the fields read here

// Put together byte by byte, lowest first, so neither the host's byte order nor the alignment of
// `at` matters. The caller makes sure the bytes exist.
std::uint32_t u32(QByteArrayView data, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t u16(QByteArrayView data, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int32_t i32(QByteArrayView data, qsizetype at) {
    return static_cast<std::int32_t>(u32(data, at));
}

struct Layout {
    qsizetype pixelsAt = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    // Bytes from one stored row to the next, padding included.
    qsizetype stride = 0;
};

// The layout of an uncompressed 24-bit BMP whose pixel rows all lie inside `data`.
bool plainLayout(QByteArrayView data, Layout& layout) {
    // Has to come first: the header fields read below all lie within these 54 bytes.
    if (data.size() < kFileHeaderSize + kInfoHeaderSize) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    if (u32(data, 14) < kInfoHeaderSize) return false;
    if (u16(data, 26) != 1 || u16(data, 28) != 24 || u32(data, 30) != 0) return false;
    const std::int32_t width = i32(data, 18);
    const std::int32_t height = i32(data, 22);
    // Bounds keep every size below in range; no picture of this program comes near them.
    constexpr std::int32_t kMaxSide = 1 << 14;
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return false;
    layout.width = width;
    // The bounds above also rule out the one value whose negation would overflow.
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    // Rows are padded to a multiple of 4 bytes: a width of 5 has 15 bytes of pixels and a stride
    // of 16.
    layout.stride = (qsizetype{width} * 3 + 3) / 4 * 4;
    layout.pixelsAt = u32(data, 10);
    // The offset is compared with the size before it is subtracted, so the remainder is not
    // negative. The last row must have its padding too.
    return layout.pixelsAt >= kFileHeaderSize + kInfoHeaderSize && layout.pixelsAt <= data.size() &&
           layout.stride * layout.height <= data.size() - layout.pixelsAt;
}

}  // namespace

QImage decodePlainBmp(QByteArrayView data) {
    Layout layout;
    if (!plainLayout(data, layout)) return {};
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < layout.height; ++y) {
        // A bottom-up file stores the lowest row first: with a height of 3, y = 0 reads stored row
        // 2.
        const int row = layout.topDown ? y : layout.height - 1 - y;
        const auto* bgr = reinterpret_cast<const unsigned char*>(data.data() + layout.pixelsAt +
                                                                 row * layout.stride);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x, bgr += 3) line[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return image;
}

QImage readPicture(const QString& file) {
    // A resource stored uncompressed is read in place; anything else is read into memory once.
    const QResource resource(file);
    // Declared out here because `data` may point into it until the decoding is done.
    QByteArray contents;
    QByteArrayView data;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = QByteArrayView(resource.data(), resource.size());
    } else if (QFile in(file); in.open(QIODevice::ReadOnly)) {
        contents = in.readAll();
        data = contents;
    } else {
        return {};
    }
    const QImage image = decodePlainBmp(data);
    return image.isNull() ? QImage::fromData(data) : image;
}
