// The window's shape after a picture: pure white runs are cut out, everything else stays, an
// all-white picture gives no shape; and the calculator's own skin gives the body's silhouette.
// The region is built in its banded form directly, so it is checked against the same pixels
// joined by region unions: the same area, in no more rectangles (the window system gets them all).

#include <QTest>

#include "SkinShape.h"

namespace {

// A small picture: near-black body with a white margin of one pixel and a white top-left corner
// of 3 x 2 pixels.
QImage smallSkin() {
    QImage image(10, 8, QImage::Format_RGB888);
    image.fill(QColor(0x10, 0x10, 0x12));
    for (int x = 0; x < 10; ++x) {
        image.setPixelColor(x, 0, Qt::white);
        image.setPixelColor(x, 7, Qt::white);
    }
    for (int y = 0; y < 8; ++y) {
        image.setPixelColor(0, y, Qt::white);
        image.setPixelColor(9, y, Qt::white);
    }
    for (int x = 1; x < 4; ++x) {
        image.setPixelColor(x, 1, Qt::white);
        image.setPixelColor(x, 2, Qt::white);
    }
    return image;
}

// The region of every pixel but pure white, by a union per run of each row.
QRegion unionOfRuns(const QImage& picture) {
    QRegion region;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width();) {
            while (x < picture.width() && picture.pixelColor(x, y) == Qt::white) ++x;
            const int start = x;
            while (x < picture.width() && picture.pixelColor(x, y) != Qt::white) ++x;
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

// Rows drawn from text: '#' body, '.' white.
QImage pictureOf(const QStringList& rows) {
    QImage image(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, rows[y][x] == u'#' ? QColor(0x10, 0x10, 0x12) : Qt::white);
    return image;
}

}  // namespace

class SkinShapeTest : public QObject {
    Q_OBJECT

private slots:
    void smallPicture_data();
    void smallPicture();
    void onlyExactWhiteIsCutOut();
    void allWhitePictureGivesNoShape();
    void calculatorSkin_data();
    void calculatorSkin();
    void sameAreaAsUnions_data();
    void sameAreaAsUnions();
};

void SkinShapeTest::smallPicture_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");

    QTest::newRow("white margin, top left") << QPoint(0, 0) << false;
    QTest::newRow("white margin, bottom right") << QPoint(9, 7) << false;
    QTest::newRow("white corner") << QPoint(3, 2) << false;
    QTest::newRow("body beside the corner") << QPoint(4, 2) << true;
    QTest::newRow("body under the corner") << QPoint(1, 3) << true;
    QTest::newRow("body, last pixel of a row") << QPoint(8, 6) << true;
}

void SkinShapeTest::smallPicture() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);

    QCOMPARE(regionFromSkin(smallSkin(), Qt::white).contains(pixel), inside);
}

void SkinShapeTest::onlyExactWhiteIsCutOut() {
    QImage image(4, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(1, 0, QColor(0xFE, 0xFF, 0xFF));
    image.setPixelColor(2, 0, QColor(0xFF, 0xFF, 0xFE));
    QCOMPARE(regionFromSkin(image, Qt::white), QRegion(1, 0, 2, 1));
}

void SkinShapeTest::allWhitePictureGivesNoShape() {
    QImage image(20, 10, QImage::Format_RGB888);
    image.fill(Qt::white);
    QVERIFY(regionFromSkin(image, Qt::white).isEmpty());
}

void SkinShapeTest::calculatorSkin_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");

    QTest::newRow("top left corner") << QPoint(0, 0) << false;
    QTest::newRow("row 1") << QPoint(150, 1) << false;
    QTest::newRow("row 2 left of the body") << QPoint(39, 2) << false;
    QTest::newRow("row 2 first body pixel") << QPoint(40, 2) << true;
    QTest::newRow("row 2 last body pixel") << QPoint(266, 2) << true;
    QTest::newRow("row 2 right of the body") << QPoint(267, 2) << false;
    QTest::newRow("row 11 first body pixel") << QPoint(8, 11) << true;
    QTest::newRow("row 11 left of the body") << QPoint(7, 11) << false;
    QTest::newRow("display window") << QPoint(140, 66) << true;
    QTest::newRow("keypad") << QPoint(150, 240) << true;
    QTest::newRow("row 340 last body pixel") << QPoint(283, 340) << true;
    QTest::newRow("row 340 right of the body") << QPoint(284, 340) << false;
    QTest::newRow("row 341") << QPoint(150, 341) << false;
}

void SkinShapeTest::calculatorSkin() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);

    const QImage skin(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
    QCOMPARE(skin.size(), QSize(299, 346));
    QCOMPARE(regionFromSkin(skin, Qt::white).contains(pixel), inside);
}

void SkinShapeTest::sameAreaAsUnions_data() {
    QTest::addColumn<QImage>("picture");

    QTest::newRow("small picture") << smallSkin();
    QTest::newRow("equal rows apart") << pictureOf({"##..##", "##..##", "......", "##..##"});
    QTest::newRow("as many runs, moved") << pictureOf({"##..##", "#..##.", "#..##.", "##..##"});
    QTest::newRow("same starts, other ends") << pictureOf({"###..#", "##...#", "##...#"});
    QTest::newRow("fewer runs, then more") << pictureOf({"######", "##..##", "######", "#.#.#."});
    QTest::newRow("calculator's skin") << QImage(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
}

void SkinShapeTest::sameAreaAsUnions() {
    QFETCH(QImage, picture);

    const QRegion region = regionFromSkin(picture, Qt::white);
    const QRegion expected = unionOfRuns(picture);
    QVERIFY((region ^ expected).isEmpty());
    QCOMPARE_LE(region.rectCount(), expected.rectCount());
}

QTEST_MAIN(SkinShapeTest)
#include "SkinShapeTest.moc"
