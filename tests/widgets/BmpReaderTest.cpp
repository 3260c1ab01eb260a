// The bitmap reader the windows use for their pictures: uncompressed 24-bit BMPs decode to the
// same pixels Qt's own reader gives, in both row orders and with row padding; any other form is
// refused, and a file in another form is still read, by Qt.

#include <QBuffer>
#include <QFile>
#include <QTest>

#include "BmpReader.h"

namespace {

void put16(QByteArray& bytes, int at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(QByteArray& bytes, int at, qint64 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The colour of pixel (x, y) in the test pictures: every pixel differs from its neighbours.
QRgb patternAt(int x, int y) { return qRgb(40 * x + 3, 60 * y + 5, 10 * (x + y) + 7); }

// A BMP of the pattern, written byte by byte so that each header field can be spoilt.
QByteArray patternBmp(int width, int height, bool topDown = false) {
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, bytes.size());
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, width);
    put32(bytes, 22, topDown ? -height : height);
    put16(bytes, 26, 1);
    put16(bytes, 28, 24);
    put32(bytes, 30, 0);
    for (int y = 0; y < height; ++y) {
        const int row = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const QRgb c = patternAt(x, y);
            const int at = 54 + row * stride + x * 3;
            bytes[at] = static_cast<char>(qBlue(c));
            bytes[at + 1] = static_cast<char>(qGreen(c));
            bytes[at + 2] = static_cast<char>(qRed(c));
        }
    }
    return bytes;
}

QImage qtRead(const QByteArray& bytes) {
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class BmpReaderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesLikeQt_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        QTest::newRow("1 x 1") << 1 << 1 << false;
        QTest::newRow("3 x 2, rows padded by 3 bytes") << 3 << 2 << false;
        QTest::newRow("4 x 3, no padding") << 4 << 3 << false;
        QTest::newRow("5 x 4, rows top-down") << 5 << 4 << true;
    }
    void decodesLikeQt() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        const QByteArray bytes = patternBmp(width, height, topDown);
        const QImage image = decodePlainBmp(bytes);
        QCOMPARE(image.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) QCOMPARE(image.pixel(x, y), patternAt(x, y));
        QCOMPARE(image, qtRead(bytes));
    }

    void readsTheSkinsLikeQt_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("skin") << ":/verdikon/skin.bmp";
        QTest::newRow("double-size skin") << ":/verdikon/skin@2x.bmp";
    }
    // The skins must be in the reader's own form: readPicture would quietly hand any other form
    // to Qt, which costs the start-up what the reader saves.
    void readsTheSkinsLikeQt() {
        QFETCH(QString, file);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QImage image = decodePlainBmp(in.readAll());
        QVERIFY(!image.isNull());
        // Pixels only: Qt also takes a device-pixel ratio from an "@2x" name, which the windows set
        // themselves.
        QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        QCOMPARE(image, expected);
        QCOMPARE(readPicture(file), expected);
    }

    void refusesOtherForms_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = patternBmp(3, 2);
        auto spoilt = [&](auto change) {
            QByteArray bytes = good;
            change(bytes);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("headers cut short") << good.left(50);
        QTest::newRow("last row cut short") << good.left(good.size() - 1);
        QTest::newRow("not BM") << spoilt([](QByteArray& b) { b[0] = 'X'; });
        QTest::newRow("8 bits a pixel") << spoilt([](QByteArray& b) { put16(b, 28, 8); });
        QTest::newRow("32 bits a pixel") << spoilt([](QByteArray& b) { put16(b, 28, 32); });
        QTest::newRow("run-length coded") << spoilt([](QByteArray& b) { put32(b, 30, 1); });
        QTest::newRow("two planes") << spoilt([](QByteArray& b) { put16(b, 26, 2); });
        QTest::newRow("old 12-byte header") << spoilt([](QByteArray& b) { put32(b, 14, 12); });
        QTest::newRow("zero width") << spoilt([](QByteArray& b) { put32(b, 18, 0); });
        QTest::newRow("negative width") << spoilt([](QByteArray& b) { put32(b, 18, -3); });
        QTest::newRow("zero height") << spoilt([](QByteArray& b) { put32(b, 22, 0); });
        QTest::newRow("huge height") << spoilt([](QByteArray& b) { put32(b, 22, 0x7FFFFFFF); });
        QTest::newRow("pixels past the end") << spoilt([](QByteArray& b) { put32(b, 10, 60); });
        QTest::newRow("pixels inside the header")
            << spoilt([](QByteArray& b) { put32(b, 10, 20); });
    }
    void refusesOtherForms() {
        QFETCH(QByteArray, bytes);
        QVERIFY(decodePlainBmp(bytes).isNull());
    }

    void otherPicturesAreReadByQt() {
        const QImage logo = readPicture(QStringLiteral(":/verdikon/logo.png"));
        QCOMPARE(logo.size(), QSize(237, 45));
        QVERIFY(logo.hasAlphaChannel());
        QVERIFY(readPicture(QStringLiteral(":/verdikon/no-such-picture.bmp")).isNull());
    }
};

QTEST_GUILESS_MAIN(BmpReaderTest)
#include "BmpReaderTest.moc"
