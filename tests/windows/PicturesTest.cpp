// The pictures the build made for the first frame, at the ratio of the screen (1, and 2 in the
// dpr2 run): the skin, the logo and the icon are what their files hold, the logo shrunk smoothly
// into its place; every key caption, the history key's second one included, is what the key's
// face draws; and the caption is, pixel for pixel, what a plain label in its look shows where the
// window has it.

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "BodyLayout.h"
#include "CaptionDrawing.h"
#include "Fonts.h"
#include "ImageForm.h"
#include "KeyLayout.h"
#include "Pictures.h"

namespace {

int screenRatio() { return qRound(qApp->devicePixelRatio()); }

QImage builtAtScreenRatio(const DprPicture& picture) {
    return picture.forRatio(screenRatio()).convertToFormat(QImage::Format_RGB32);
}

// A file of resources/, in the form a pixmap of it takes, at the size of its place.
QImage fileAt(const char* name, QSize size) {
    QImage image(QStringLiteral(VERDIKON_RESOURCE_DIR "/") + QLatin1String(name));
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    if (image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The caption as a plain label in the look the program shows it in shows it on the skin.
QImage captionOverSkin() {
    QWidget window;
    window.resize(bodylayout::kClientSize);
    new ImageForm(&window, builtPicture(Picture::Skin));
    auto* label = new QLabel(QString::fromLatin1(captiondesign::kText), &window);
    label->setFont(captiondesign::font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(captiondesign::kColor));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(bodylayout::kCaption);
    return window.grab(bodylayout::kCaption).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(DprPicture)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void everyPictureOfArtIsWhatItsFileHolds_data() {
        QTest::addColumn<QImage>("built");
        QTest::addColumn<QImage>("file");
        const int ratio = screenRatio();
        const bool twice = ratio == 2;
        QTest::newRow("skin") << builtPicture(Picture::Skin).forRatio(ratio)
                              << fileAt(twice ? "skin@2x.bmp" : "skin.bmp",
                                        bodylayout::kSkinSize * ratio);
        QTest::newRow("logo") << builtPicture(Picture::Logo).forRatio(ratio)
                              << fileAt(twice ? "logo@2x.png" : "logo.png",
                                        bodylayout::kLogo.size() * ratio);
        QTest::newRow("icon") << builtIcon() << fileAt("icon-64.png", {64, 64});
    }
    void everyPictureOfArtIsWhatItsFileHolds() {
        QFETCH(QImage, built);
        QFETCH(QImage, file);
        QCOMPARE(built.format(), file.format());
        QCOMPARE(built, file);
    }

    void everyKeyCaptionIsWhatItsFaceDraws_data() {
        QTest::addColumn<DprPicture>("built");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QRgb>("face");
        for (const KeyRow& row : kKeyLayout) {
            QTest::newRow(row.objectName)
                << keyCaptionPicture(row.id) << QString::fromUtf8(row.caption) << keyFont(row)
                << row.color;
        }
        const KeyRow& history = keyRow(KeyId::DFWHISTORY);
        QTest::newRow("DFWHISTORY open")
            << builtPicture(Picture::HistoryOpen) << QString::fromLatin1(kHistoryOpen)
            << keyFont(history) << history.color;
    }
    void everyKeyCaptionIsWhatItsFaceDraws() {
        QFETCH(DprPicture, built);
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QRgb, face);
        QImage drawn = drawKeyCaption(text, font, face, screenRatio());
        drawn.setDevicePixelRatio(1);
        QCOMPARE(builtAtScreenRatio(built), drawn);
    }

    void theCaptionIsWhatAPlainLabelShowsOverTheSkin() {
        QImage shown = captionOverSkin();
        shown.setDevicePixelRatio(1);
        QCOMPARE(builtAtScreenRatio(builtPicture(Picture::Caption)), shown);
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
