// The pictures unpacked by the build: every picture of the calculator is there, each pixel for
// pixel what Qt reads from its resource file, in the form a pixmap of it would take.

#include <QTest>

#include "BundledPictures.h"

class BundledPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsWhatItsFileHolds_data() {
        QTest::addColumn<QString>("file");
        for (const char* file :
             {":/verdikon/skin.bmp", ":/verdikon/skin@2x.bmp", ":/verdikon/logo.png",
              ":/verdikon/logo@2x.png", ":/verdikon/icon-64.png"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }

    void everyPictureIsWhatItsFileHolds() {
        QFETCH(QString, file);
        const QImage read(file);
        QVERIFY(!read.isNull());
        const QImage built = bundledImage(file);
        QCOMPARE(built.size(), read.size());
        const QImage::Format format =
            read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        QCOMPARE(built.format(), format);
        // Drawn into the picture's logical place, the built pixels carry no ratio of their own;
        // Qt gives a file named "@2x" the ratio 2.
        QImage expected = read.convertToFormat(format);
        expected.setDevicePixelRatio(1.0);
        QCOMPARE(built, expected);
    }

    void aFileTheBuildDidNotUnpackHasNoPicture() {
        QVERIFY(bundledImage(QStringLiteral(":/verdikon/skin.png")).isNull());
        QVERIFY(bundledImage(QString()).isNull());
    }
};

QTEST_MAIN(BundledPicturesTest)
#include "BundledPicturesTest.moc"
