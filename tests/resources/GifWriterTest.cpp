// The GIF writer, checked against Qt's own GIF reader: every pixel must come back as written,
// through palettes of every width, runs long and short, and pictures big enough that the LZW
// table fills and starts over.

#include "gifwriter.h"
#include "indexedimage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using art::IndexedImage;

// Registers the type with Qt's meta-type system, through which the test table stores images as
// column values and QFETCH takes them out again.
Q_DECLARE_METATYPE(IndexedImage)

namespace {

// Red climbs as green falls, so up to 256 entries all differ and a wrong index shows up as a wrong
// colour. Three colours give v = 0, 127 and 255; the middle entry is (127, 128, 121).
QList<QRgb> greyPalette(int colours) {
    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i) {
        // A one-colour palette would divide by zero here, so it takes v = 0.
        const int v = colours > 1 ? i * 255 / (colours - 1) : 0;
        palette.push_back(qRgb(v, 255 - v, (v * 7) & 0xff));
    }
    return palette;
}

// Calls `index` row by row, left to right, the order in which the pixels are stored. It must
// return a value below `colours`, because the test later looks that value up in the palette. A
// `transparent` of -1 matches no pixel.
IndexedImage picture(int width, int height, int colours, const std::function<int(int, int)>& index,
                     int transparent = -1) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.palette = greyPalette(colours);
    image.transparentIndex = transparent;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels.push_back(std::uint8_t(index(x, y)));
    }
    return image;
}

// The fixed seed makes each run draw the same picture, so a failure can be repeated. The lambda
// ignores the coordinates and depends on the order in which `picture` calls it.
IndexedImage noise(int width, int height, int colours, quint32 seed) {
    QRandomGenerator random(seed);
    return picture(width, height, colours, [&](int, int) { return int(random.bounded(colours)); });
}

// Names the format so that nothing but the GIF reader is tried. A failed read yields a null image,
// which the caller's size check catches before any pixel is read.
QImage decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class GifWriterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first to fill the table, then runs its partner once
    // for each row.
    void readsBackPixelForPixel_data();
    void readsBackPixelForPixel();
    void colourTableIsAPowerOfTwo();
};

void GifWriterTest::readsBackPixelForPixel_data() {
    QTest::addColumn<IndexedImage>("image");
    QTest::newRow("one pixel") << picture(1, 1, 2, [](int, int) { return 1; });
    QTest::newRow("two colours, stripes")
        << picture(37, 11, 2, [](int x, int y) { return (x + y) % 2; });
    // Three colours are not a power of two, so the colour table has to be larger than the palette.
    QTest::newRow("three colours, odd palette") << noise(23, 17, 3, 1);
    QTest::newRow("sixteen colours") << noise(64, 40, 16, 2);
    // 40,000 equal pixels in a row make the LZW strings as long as they can get.
    QTest::newRow("one long run") << picture(1000, 40, 4, [](int, int) { return 2; });
    QTest::newRow("code width grows mid-picture")
        << picture(300, 30, 256, [](int x, int y) { return (x * 3 + y) % 256; });
    // 256 colours of noise fill the 4096-entry table every few thousand pixels.
    QTest::newRow("table fills and restarts") << noise(300, 200, 256, 3);
    // Starts from the short codes of a four-colour picture and runs for 120,000 pixels.
    QTest::newRow("small palette restarts") << noise(400, 300, 4, 4);
    // Blocks of 5 x 4 pixels step through the indexes; the block starting at (15, 0) has index 3
    // and must come back transparent.
    QTest::newRow("transparent index") << picture(
        40, 20, 8, [](int x, int y) { return (x / 5 + y / 4) % 8; }, 3);
}

void GifWriterTest::readsBackPixelForPixel() {
    QFETCH(IndexedImage, image);
    const QImage read = decode(art::encodeGif(image));
    QCOMPARE(read.size(), QSize(image.width, image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int index = image.pixels[std::size_t(y * image.width + x)];
            // Palette colours are opaque, so a wanted value of 0 can stand for transparent without
            // clashing with one of them.
            const QRgb want = index == image.transparentIndex ? 0u : image.palette[index];
            const QRgb got = read.pixel(x, y);
            // For a transparent pixel just the alpha counts, since the colour beneath it is never
            // seen.
            const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
            if (!same) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, wanted %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16, QLatin1Char('0'))
                                     .arg(want, 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

void GifWriterTest::colourTableIsAPowerOfTwo() {
    const QByteArray gif = art::encodeGif(noise(8, 8, 5, 5));
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    // The packed byte follows six signature bytes and two 16-bit dimensions. Its low three bits
    // hold the table size as a power: 2 gives 1 << 3 = 8.
    const int packed = quint8(gif[10]);
    QVERIFY(packed & 0x80);                   // a global colour table
    QCOMPARE(1 << ((packed & 0x07) + 1), 8);  // five colours need a table of eight
    // The trailer byte that ends a GIF stream.
    QCOMPARE(gif.back(), char(0x3b));
}

QTEST_MAIN(GifWriterTest)
#include "GifWriterTest.moc"
