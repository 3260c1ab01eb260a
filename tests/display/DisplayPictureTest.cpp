// The picture the display keeps from text to text, made of cached cell images, against the
// display painted afresh by renderDisplay for the same text: every pixel must match, at every
// pixel ratio and size, through a run of texts where cells change, stay or come back, and after
// each setting that changes the cells' look.

#include <QTest>

#include <functional>

#include "DisplayPainter.h"
#include "DisplayPicture.h"

namespace {

// Every character the display draws, points alone and after digits, blanks, error texts,
// full and overlong rows, repeated texts and texts that bring earlier cells back.
const QStringList kTexts{
    QStringLiteral("0"),
    QStringLiteral("0123456789"),
    QStringLiteral("-9876543210,"),
    QStringLiteral("-0,3333333333"),
    QStringLiteral("-8,8888888888"),
    QStringLiteral("-8,8888888888"),
    QStringLiteral("8.8.8.8.8.8.8.8.8.8.8.8."),
    QStringLiteral(",5:EC_"),
    QStringLiteral(""),
    QStringLiteral("1.234.567.890.100"),
    QStringLiteral("E"),
    QStringLiteral("Error"),
    QStringLiteral("AbCdEFGHJLPUY"),
    QStringLiteral("bchijlnortu O"),
    QStringLiteral(",,,,--::__"),
    QStringLiteral("-,-,-,-"),
    QStringLiteral("      "),
    QStringLiteral("12,5"),
    QStringLiteral("\u00e7\u011f\u0131x?"),
    QStringLiteral("0"),
};

// The settings the run goes through, one after the other on the same picture.
const std::vector<std::pair<QString, std::function<void(lcd::Settings&)>>> kSettingChanges{
    {QStringLiteral("as given"), [](lcd::Settings&) {}},
    {QStringLiteral("red digits"),
     [](lcd::Settings& s) {
         s.numberForeColor = {0xFF, 0, 0};
     }},
    {QStringLiteral("dark unlit"),
     [](lcd::Settings& s) {
         s.numberBackColor = {0x40, 0x40, 0};
     }},
    {QStringLiteral("no outer frame"),
     [](lcd::Settings& s) { s.outerBevel = lcd::BevelKind::None; }},
    {QStringLiteral("gap 3"), [](lcd::Settings& s) { s.indicatorGap = 3; }},
    {QStringLiteral("7 cells"), [](lcd::Settings& s) { s.signNumber = 7; }},
};

// Where two pictures differ first, or an empty text when they are the same.
QString firstDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size() || got.devicePixelRatio() != want.devicePixelRatio()) {
        return QStringLiteral("size %1x%2 at %3, expected %4x%5 at %6")
            .arg(got.width())
            .arg(got.height())
            .arg(got.devicePixelRatio())
            .arg(want.width())
            .arg(want.height())
            .arg(want.devicePixelRatio());
    }
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) {
                return QStringLiteral("device pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(got.pixel(x, y)).name(), QColor(want.pixel(x, y)).name());
            }
        }
    }
    return {};
}

}  // namespace

class DisplayPictureTest : public QObject {
    Q_OBJECT

private slots:
    void matchesAFreshPainting_data();
    void matchesAFreshPainting();
};

void DisplayPictureTest::matchesAFreshPainting_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    // Whole-pixel cells at ratios of few binary digits; then cells a fractional ratio puts
    // between device pixels, a ratio that scales vertices inexactly, and cells too small to hold
    // their segments, which the picture paints afresh.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::addRow("210x33 at %g", ratio) << QSize(210, 33) << ratio;
        QTest::addRow("300x40 at %g", ratio) << QSize(300, 40) << ratio;
    }
    QTest::newRow("cells of 17 at 1.5") << QSize(215, 33) << 1.5;
    QTest::newRow("210x33 at 1.1") << QSize(210, 33) << 1.1;
    QTest::newRow("tiny cells at 2") << QSize(50, 20) << 2.0;
    QTest::newRow("one pixel high at 1") << QSize(210, 9) << 1.0;
}

void DisplayPictureTest::matchesAFreshPainting() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    lcd::Settings settings;
    settings.indicatorWidth = size.width();
    settings.indicatorHeight = size.height();

    DisplayPicture picture;
    for (const auto& [change, apply] : kSettingChanges) {
        apply(settings);
        for (const QString& text : kTexts) {
            const QString difference = firstDifference(picture.draw(settings, ratio, text),
                                                       renderDisplay(settings, text, ratio));
            if (!difference.isEmpty()) {
                QFAIL(qPrintable(
                    QStringLiteral("'%1' (settings: %2): %3").arg(text, change, difference)));
            }
        }
    }
    // A screen of another density: nothing kept at the old ratio may show.
    const QString text = QStringLiteral("-8,8888888888");
    const QString difference = firstDifference(picture.draw(settings, ratio + 1, text),
                                               renderDisplay(settings, text, ratio + 1));
    if (!difference.isEmpty()) QFAIL(qPrintable(QStringLiteral("at ratio + 1: ") + difference));
}

QTEST_GUILESS_MAIN(DisplayPictureTest)
#include "DisplayPictureTest.moc"
