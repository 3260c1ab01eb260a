// The pictures the window is built from: a 24-bit skin of 299 x 346 whose pure white is exactly
// the surround (the window shape is cut from it), a near-black body with the display window where
// the segment display sits, a double-size skin of the same shape, a logo whose ground and soft
// edges are transparent, and the icon in every size.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

constexpr QRgb kWhite = 0xffffffffu;

bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == kWhite; }

// The first and last non-white pixel of a row, or (-1, -1) when the row is all white.
QPair<int, int> bodySpan(const QImage& image, int y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (isWhite(image, x, y)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

quint32 littleEndian(const QByteArray& bytes, int offset, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[offset + i]);
    return value;
}

int brightest(QRgb c) { return qMax(qRed(c), qMax(qGreen(c), qBlue(c))); }

}  // namespace

class ArtContractTest : public QObject {
    Q_OBJECT

private slots:
    void skinIsA24BitBitmap_data();
    void skinIsA24BitBitmap();
    void surroundIsWhite_data();
    void surroundIsWhite();
    void roundedCornersFollowTheOutline_data();
    void roundedCornersFollowTheOutline();
    void noWhiteInsideTheBody_data();
    void noWhiteInsideTheBody();
    void doubleSkinHasTheSameShape();
    void plainBodyIsNearBlack_data();
    void plainBodyIsNearBlack();
    void displayWindowFrameAndField_data();
    void displayWindowFrameAndField();
    void logoHasATransparentGround_data();
    void logoHasATransparentGround();
    void iconComesInEverySize_data();
    void iconComesInEverySize();
    void iconSvgIsReadable();

private:
    QImage skin_ = QImage(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
};

void ArtContractTest::skinIsA24BitBitmap_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("skin") << VERDIKON_RESOURCE_DIR "/skin.bmp" << 299 << 346;
    QTest::newRow("double skin") << VERDIKON_RESOURCE_DIR "/skin@2x.bmp" << 598 << 692;
}

void ArtContractTest::skinIsA24BitBitmap() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + " is missing"));
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(littleEndian(header, 18, 4), quint32(width));
    QCOMPARE(littleEndian(header, 22, 4), quint32(height));
    QCOMPARE(littleEndian(header, 28, 2), 24u);  // bits a pixel
    QCOMPARE(littleEndian(header, 30, 4), 0u);   // uncompressed
    QCOMPARE(QImage(path).size(), QSize(width, height));
}

void ArtContractTest::surroundIsWhite_data() {
    QTest::addColumn<int>("row");
    for (int row : {0, 1, 341, 342, 343, 344, 345}) {
        QTest::addRow("row %d", row) << row;
    }
}

void ArtContractTest::surroundIsWhite() {
    QFETCH(int, row);
    QCOMPARE(bodySpan(skin_, row), qMakePair(-1, -1));
}

void ArtContractTest::roundedCornersFollowTheOutline_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("top row") << 2 << 40 << 266;
    QTest::newRow("under the top corners") << 11 << 8 << 278;
    QTest::newRow("bottom row") << 340 << 13 << 283;
}

void ArtContractTest::roundedCornersFollowTheOutline() {
    QFETCH(int, row);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(bodySpan(skin_, row), qMakePair(first, last));
    for (QPoint corner : {QPoint(0, 0), QPoint(298, 0), QPoint(0, 345), QPoint(298, 345),
                          QPoint(2, 2), QPoint(296, 2), QPoint(3, 340), QPoint(295, 340)}) {
        QVERIFY2(isWhite(skin_, corner.x(), corner.y()),
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
}

void ArtContractTest::noWhiteInsideTheBody_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("skin") << VERDIKON_RESOURCE_DIR "/skin.bmp";
    QTest::newRow("double skin") << VERDIKON_RESOURCE_DIR "/skin@2x.bmp";
}

// The window cuts out every pure white run: one inside the body would be a hole in it.
void ArtContractTest::noWhiteInsideTheBody() {
    QFETCH(QString, path);
    const QImage image(path);
    for (int y = 0; y < image.height(); ++y) {
        const auto [first, last] = bodySpan(image, y);
        for (int x = first; first >= 0 && x <= last; ++x) {
            if (isWhite(image, x, y))
                QFAIL(qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
        }
    }
}

// The shape always comes from the 1x skin; the 2x picture must fill exactly that shape.
void ArtContractTest::doubleSkinHasTheSameShape() {
    const QImage twice(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin@2x.bmp"));
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (isWhite(twice, x, y) != isWhite(skin_, x / 2, y / 2)) {
                QFAIL(qPrintable(QStringLiteral("2x shape differs at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void ArtContractTest::plainBodyIsNearBlack_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("caption area") << QPoint(150, 10);
    QTest::newRow("between display and keypad") << QPoint(165, 121);
    QTest::newRow("keypad") << QPoint(150, 200);
    QTest::newRow("between memory and digit keys") << QPoint(100, 178);
    QTest::newRow("left of the keypad") << QPoint(12, 250);
    QTest::newRow("right of the keypad") << QPoint(283, 250);
    QTest::newRow("under the keypad") << QPoint(150, 335);
}

void ArtContractTest::plainBodyIsNearBlack() {
    QFETCH(QPoint, at);
    QVERIFY2(brightest(skin_.pixel(at)) <= 0x17,
             qPrintable(QColor(skin_.pixel(at)).name() + " is not near-black"));
}

void ArtContractTest::displayWindowFrameAndField_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("field");
    QTest::newRow("field left of the display") << QPoint(35, 60) << true;
    QTest::newRow("field right of the display") << QPoint(250, 70) << true;
    QTest::newRow("field under the display") << QPoint(140, 85) << true;
    QTest::newRow("bezel left") << QPoint(29, 70) << false;
    QTest::newRow("bezel right") << QPoint(256, 70) << false;
    QTest::newRow("bezel bottom") << QPoint(140, 90) << false;
}

void ArtContractTest::displayWindowFrameAndField() {
    QFETCH(QPoint, at);
    QFETCH(bool, field);
    const QColor c = skin_.pixelColor(at);
    const QString name = c.name();
    if (field) {
        // A light, greenish grey: green leads, but only a little.
        QVERIFY2(c.green() > c.red() && c.green() > c.blue(), qPrintable(name));
        QVERIFY2(c.green() - qMin(c.red(), c.blue()) < 0x30, qPrintable(name));
        QVERIFY2(c.lightness() > 0x80 && c.lightness() < 0xdd, qPrintable(name));
    } else {
        // A blue-grey: blue leads, mid to dark, clearly lighter than the body.
        QVERIFY2(c.blue() > c.red() && c.blue() >= c.green(), qPrintable(name));
        QVERIFY2(c.lightness() > 0x30 && c.lightness() < 0xa0, qPrintable(name));
    }
}

void ArtContractTest::logoHasATransparentGround_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::newRow("logo") << VERDIKON_RESOURCE_DIR "/logo.png" << 1;
    QTest::newRow("double logo") << VERDIKON_RESOURCE_DIR "/logo@2x.png" << 2;
}

// The window draws the logo over the body and lets the body show through: the ground and a margin
// all round are fully transparent, and the soft edges are in the alpha, keeping the wordmark's own
// light colour rather than one already darkened by a background.
void ArtContractTest::logoHasATransparentGround() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage logo = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(logo.size(), QSize(237, 45) * scale);
    const QRect inner = logo.rect().marginsRemoved(QMargins(3, 3, 3, 3) * scale);
    int covered = 0;
    int opaque = 0;
    int light = 0;
    int soft = 0;
    int softLightness = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = logo.pixel(x, y);
            const int alpha = qAlpha(c);
            if (alpha == 0) continue;
            if (!inner.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("margin covered at %1,%2").arg(x).arg(y)));
            ++covered;
            const int lightness = QColor(c).lightness();
            if (alpha == 255) {
                ++opaque;
                if (lightness > 0xa0) ++light;
            } else {
                ++soft;
                softLightness += lightness;
            }
        }
    }
    // The wordmark shows light on the dark body: a good share of the picture, but not all of it.
    const int area = logo.width() * logo.height();
    QVERIFY2(covered > area / 10 && covered < area / 2, qPrintable(QString::number(covered)));
    QVERIFY2(light > opaque / 4, qPrintable(QString::number(light)));
    QVERIFY2(soft > covered / 10, qPrintable(QString::number(soft)));
    QVERIFY2(softLightness / soft > 0x80, qPrintable(QString::number(softLightness / soft)));
}

void ArtContractTest::iconComesInEverySize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size)
            << QStringLiteral(VERDIKON_RESOURCE_DIR "/icon-%1.png").arg(size) << size;
    }
    QTest::newRow("window icon") << VERDIKON_RESOURCE_DIR "/icon-64.png" << 64;
}

void ArtContractTest::iconComesInEverySize() {
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(path);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void ArtContractTest::iconSvgIsReadable() {
    QImageReader reader(QStringLiteral(VERDIKON_RESOURCE_DIR "/icon.svg"));
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        QSKIP("this Qt has no SVG image plugin");
    }
    reader.setScaledSize(QSize(64, 64));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(32, 32)), 255);
}

QTEST_MAIN(ArtContractTest)
#include "ArtContractTest.moc"
