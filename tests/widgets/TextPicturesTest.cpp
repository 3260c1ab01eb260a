// The texts drawn by the build: each is, pixel for pixel, what the font draws where the window
// shows it, at the ratio of the screen (1, and 2 in the dpr2 run); and a picture stands only for
// the very text, face, colours and place it was drawn for.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "CaptionDrawing.h"
#include "Fonts.h"
#include "ImageForm.h"
#include "KeyLayout.h"
#include "TextPictures.h"

namespace {

qreal screenRatio() { return qApp->devicePixelRatio(); }

// A key caption as the key draws it with its font: an opaque box of the face colour.
QImage drawnWithFont(const QString& text, const QFont& font, QRgb face) {
    // The size is in logical pixels and the image in device pixels: at ratio 2 a 10 by 8 box needs
    // a 20 by 16 image. A new QImage has uninitialised pixels, so the comparison relies on the box
    // covering all of it.
    const QSize size = captionBoxSize(text, font);
    QImage image(size * screenRatio(), QImage::Format_RGB32);
    // Set before the painter starts, so that it scales logical coordinates to the whole image.
    // Without it, at ratio 2 the box would fill only the top left quarter.
    image.setDevicePixelRatio(screenRatio());
    QPainter painter(&image);
    drawCaptionBox(painter, QRect(QPoint(), size), text, font, QColor::fromRgba(face),
                   QColor::fromRgba(kCaptionPen));
    return image;
}

// The calculator's caption as a plain label over the skin shows it on the screen.
QImage captionOverSkin() {
    QWidget window;
    window.resize(299, 344);
    // Made before the label because a later child is stacked above its earlier siblings. The
    // window owns both and deletes them when it goes out of scope.
    new ImageForm(&window);
    auto* label = new QLabel(QString::fromLatin1(captiondesign::kText), &window);
    label->setFont(captiondesign::font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(captiondesign::kColor));
    label->setPalette(palette);
    label->setAlignment(captiondesign::kAlignment);
    label->setGeometry(captiondesign::kGeometry);
    // grab() renders the window without showing it, the skin under the label included. The
    // rectangle is in window coordinates, which are also the label's, as the window is its parent.
    return window.grab(captiondesign::kGeometry).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TextPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the substitutions are in place before a font is looked
    // up or drawn.
    void initTestCase() { installFontSubstitutions(); }

    void everyKeyCaptionIsWhatTheFontDraws_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QRgb>("face");
        for (const KeyRow& row : kKeyLayout) {
            const QString caption = QString::fromUtf8(row.caption);
            QTest::newRow(row.objectName) << caption << keyFont(row) << row.color;
        }
        // The loop above takes only the caption stored in the layout. This key has a second one,
        // kHistoryOpen, in the same font and face, so it needs a row of its own.
        const KeyRow& history = keyRow(KeyId::DFWHISTORY);
        QTest::newRow("DFWHISTORY open")
            << QString::fromLatin1(kHistoryOpen) << keyFont(history) << history.color;
    }
    void everyKeyCaptionIsWhatTheFontDraws() {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QRgb, face);
        const QImage* picture = keyCaptionPicture(text, font, QColor::fromRgba(face),
                                                  QColor::fromRgba(kCaptionPen), screenRatio());
        // A null result means that no picture matches. Checking it first makes a missing picture a
        // plain failure instead of a null dereference on the next line.
        QVERIFY(picture != nullptr);
        // Both sides are brought to RGB32 because QImage equality also compares formats.
        QCOMPARE(picture->convertToFormat(QImage::Format_RGB32), drawnWithFont(text, font, face));
    }

    void theCaptionOverTheSkinIsWhatTheLabelShows() {
        const QImage* picture =
            skinLabelPicture(QString::fromLatin1(captiondesign::kText), captiondesign::font(),
                             QColor::fromRgba(captiondesign::kColor), captiondesign::kGeometry,
                             captiondesign::kAlignment, screenRatio());
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->convertToFormat(QImage::Format_RGB32), captionOverSkin());
    }

    // Anything else is drawn with the font.
    void aPictureStandsOnlyForWhatItWasDrawnFor() {
        const KeyRow& seven = keyRow(KeyId::DFW7);
        const QFont font = keyFont(seven);
        const QColor face = QColor::fromRgba(seven.color);
        const QColor pen = QColor::fromRgba(kCaptionPen);
        // The one lookup here that must succeed. Each key lookup after it changes a single
        // argument, so a null can only come from that argument. The ratio is the literal 1, which
        // keeps the cases the same whatever the screen's ratio.
        QVERIFY(keyCaptionPicture(QStringLiteral("7"), font, face, pen, 1) != nullptr);
        // A ratio between 1 and 2 gets no picture, not the nearest one scaled.
        QVERIFY(keyCaptionPicture(QStringLiteral("7"), font, face, pen, 1.5) == nullptr);
        QVERIFY(keyCaptionPicture(QStringLiteral("77"), font, face, pen, 1) == nullptr);
        QVERIFY(keyCaptionPicture(QStringLiteral("7"), font, Qt::red, pen, 1) == nullptr);
        QVERIFY(keyCaptionPicture(QStringLiteral("7"), font, face, Qt::black, 1) == nullptr);
        QVERIFY(keyCaptionPicture(QStringLiteral("7"), designFont(QStringLiteral("Arial"), 11),
                                  face, pen, 1) == nullptr);

        const QString caption = QString::fromLatin1(captiondesign::kText);
        const QColor yellow = QColor::fromRgba(captiondesign::kColor);
        // One pixel to the right is already another place: the picture includes the skin behind
        // the text, and that background belongs to one position only.
        QVERIFY(skinLabelPicture(caption, captiondesign::font(), yellow,
                                 captiondesign::kGeometry.translated(1, 0),
                                 captiondesign::kAlignment, 1) == nullptr);
        QVERIFY(skinLabelPicture(QStringLiteral("HESAP"), captiondesign::font(), yellow,
                                 captiondesign::kGeometry, captiondesign::kAlignment,
                                 1) == nullptr);
        QVERIFY(skinLabelPicture(caption, captiondesign::font(), yellow, captiondesign::kGeometry,
                                 Qt::AlignLeft | Qt::AlignTop, 1) == nullptr);
    }
};

// Creates the QApplication that the widgets, the fonts and screenRatio() need.
QTEST_MAIN(TextPicturesTest)
#include "TextPicturesTest.moc"
