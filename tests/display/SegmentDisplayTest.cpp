// The display widget: its pixels, when it rebuilds its picture, the settings it refuses, and how
// it passes on keys and swallows mouse presses. Runs on the offscreen platform, at device-pixel
// ratio 1 and again at 2; the checks are written in logical pixels and hold at both.

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>

#include "DisplayPainter.h"
#include "SegmentDisplay.h"
#include "SegmentLayout.h"

namespace {

// The colours a new display is expected to show. The frame colours derive from the face by 0x20 a
// channel: 0xDD + 0x20 = 0xFD for the light side and 0xDD - 0x20 = 0xBD for the dark one, so a
// change of the face colour has to move all three.
const QColor kFace(0xDD, 0xDD, 0xDD);
const QColor kLit(0x36, 0x36, 0x36);
const QColor kUnlit(0xD3, 0xD3, 0xD3);
const QColor kLight(0xFD, 0xFD, 0xFD);
const QColor kDark(0xBD, 0xBD, 0xBD);

// A pixel well inside each segment of a 16 x 25 cell, segment 1 first.
constexpr std::array<QPoint, lcd::kSegmentCount> kInsideSegment{{
    {2, 17},
    {3, 7},
    {8, 2},
    {12, 6},
    {11, 17},
    {6, 21},
    {7, 12},
    {8, 7},
    {7, 17},
    {13, 21},
}};

// The main window's cells are 16 x 25 pixels, the first at (4, 4).
QPoint insideSegment(int cell, int segment) {
    // Cells and segments both count from 1 here. Cell 12, segment 7 gives x = 4 + 11 * 16 + 7 =
    // 187 and y = 4 + 12 = 16. The fixed 16 and 4 hold only for the default size, frames and
    // number of cells.
    return QPoint(4 + (cell - 1) * 16, 4) + kInsideSegment[static_cast<std::size_t>(segment - 1)];
}

// The colour of the device pixel under the centre of a logical pixel.
QColor colourAt(const QImage& image, QPoint logical) {
    // Half the ratio is added before the cut to an integer, which lands on the middle of the
    // logical pixel's block. At ratio 2, (209, 16) reads device pixel (419, 33); at ratio 1 the
    // added half is cut off again and (209, 16) reads itself.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(logical.x() * ratio + ratio / 2),
                            static_cast<int>(logical.y() * ratio + ratio / 2));
}

// grab() makes the widget paint even while it is hidden, so calling this can cause the first build
// and move rebuildCount(). The image keeps the device-pixel ratio, which colourAt() relies on.
QImage picture(SegmentDisplay& display) { return display.grab().toImage(); }

// Cells written as in the layout tests: a character (' ' for blank), '.' after it for its point.
std::vector<lcd::Cell> parseCells(const QString& notation) {
    // A '.' changes the cell pushed last, so a notation has to open with a character. A point
    // standing alone is therefore written as a blank with its point, " .".
    std::vector<lcd::Cell> cells;
    for (const QChar c : notation) {
        if (c == QLatin1Char('.'))
            cells.back().point = true;
        else
            cells.push_back({c.toLatin1(), false});
    }
    return cells;
}

// Counts the paint events of the widget it is installed on, without changing the widget under
// test. The count covers the time from installEventFilter() on, so earlier paints are left out.
class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is counted and then handed on. Returning true here would stop it, and the
        // display would never paint.
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A window that records what reaches it from the display inside it.
class RecordingWindow : public QWidget {
public:
    // The keys in order of arrival. Qt offers a key event to the parent when the child leaves it
    // unaccepted, so an entry here means that the display let the key through.
    QList<int> keys;
    int mousePresses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    // Qt passes an unaccepted mouse press on to the parent as well, so a count above 0 would mean
    // that the display did not keep it.
    void mousePressEvent(QMouseEvent*) override { ++mousePresses; }
};

}  // namespace

// Each test makes its own display, so no text, setting or build count carries over. Tests of
// rebuilding note rebuildCount() before the action and expect a fixed number more; tests of pixels
// read through picture() and colourAt(), which is what lets one set of logical coordinates serve
// both ratios. A slot whose name ends in _data supplies the rows for the slot of the same name
// without it.
class SegmentDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMainWindowSettings();
    void segmentPixels_data();
    void segmentPixels();
    void frameAndFacePixels_data();
    void frameAndFacePixels();
    void pictureIsBuiltAtDeviceResolution();
    void pictureMatchesAFreshPainting();
    void sameTextRebuildsAndRepaintsOnce();
    void repaintOnlyCopies();
    void settingChangesRebuild();
    void refusesSizesOfZeroOrBelow_data();
    void refusesSizesOfZeroOrBelow();
    void resizeTakesTheNewSize();
    void keysGoOnToTheWindow();
    void mousePressesStopAtTheDisplay();
    void setFocusActivatesItsWindow();
    void isReadAsItsNameAndNumber_data();
    void isReadAsItsNameAndNumber();
    void charactersLieInTheirCells();
};

void SegmentDisplayTest::startsWithTheMainWindowSettings() {
    SegmentDisplay display;
    QCOMPARE(display.objectName(), QStringLiteral("display"));
    // A new display already shows "0", which segmentPixels() uses for its row without a text.
    QCOMPARE(display.indicatorstring(), QStringLiteral("0"));
    QVERIFY(display.settings() == lcd::Settings{});
    QCOMPARE(display.size(), QSize(210, 33));
    QCOMPARE(display.numberForeColor(), kLit);
    // With this attribute Qt does not clear the background before a paint, so the display has to
    // cover its whole area itself.
    QVERIFY(display.testAttribute(Qt::WA_OpaquePaintEvent));
    // The first picture waits for the first paint, and the paint after it only copies.
    QCOMPARE(display.rebuildCount(), 0);
    (void)picture(display);
    (void)picture(display);
    // Two grabs but one build: the count would be 2 if a paint built the picture again.
    QCOMPARE(display.rebuildCount(), 1);
}

void SegmentDisplayTest::segmentPixels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cells");  // all twelve

    const QString blank(1, QLatin1Char(' '));
    // The null text stands for "set nothing", so this row checks the display as constructed. It
    // differs from the "empty" row below, whose text is set and blanks all the cells.
    QTest::newRow("first build") << QString() << blank.repeated(11) + "0";
    QTest::newRow("12,5") << "12,5" << blank.repeated(9) + "12.5";
    QTest::newRow("-0,3333333333") << "-0,3333333333"
                                   << "-0.3333333333";
    // The thirteen digits need thirteen cells, so the last 0 falls off while the four points stay
    // with the digits before them.
    QTest::newRow("1.234.567.890.100 cut") << "1.234.567.890.100"
                                           << "1.234.567.890.10";
    QTest::newRow("empty") << "" << blank.repeated(12);
    // The comma has no cell before it and opens a blank one of its own. With 5, :, E, C and _ that
    // makes six cells, and six blanks come before them.
    QTest::newRow("point alone, letters") << ",5:EC_" << blank.repeated(6) + " .5:EC_";
}

void SegmentDisplayTest::segmentPixels() {
    QFETCH(QString, text);
    QFETCH(QString, cells);
    SegmentDisplay display;
    // isNull() and not isEmpty(), because the "empty" row must still set its text.
    if (!text.isNull()) display.setIndicatorstring(text);
    const QImage image = picture(display);

    const auto expected = parseCells(cells);
    // Guards the indexing below, and catches a row whose notation does not spell out twelve cells.
    QCOMPARE(expected.size(), std::size_t{12});
    for (int k = 1; k <= 12; ++k) {
        // The expected segments come from the same function that tells which segments a character
        // lights. This test therefore checks that the right places are painted in the right
        // colour; the table of characters has its own test in the layout tests.
        const lcd::SegmentMask lit = lcd::cellSegments(expected[static_cast<std::size_t>(k - 1)]);
        for (int s = 1; s <= lcd::kSegmentCount; ++s) {
            const bool on = (lit & lcd::maskOf(static_cast<lcd::Segment>(s))) != 0;
            const QColor want = on ? kLit : kUnlit;
            // One probe per segment, lit or not: an unlit segment must show the faint colour and
            // not the face, so a segment that is left out fails too. Over twelve cells that makes
            // 120 probes.
            const QColor got = colourAt(image, insideSegment(k, s));
            if (got != want) {
                QFAIL(qPrintable(QStringLiteral("cell %1 segment %2: %3, expected %4")
                                     .arg(k)
                                     .arg(s)
                                     .arg(got.name(), want.name())));
            }
        }
    }
}

// The points are chosen by the bands they fall in. On a display of 210 x 33 the outer frame takes
// x 0-1 and 208-209 and y 0-1 and 31-32; the inner one lies 2 pixels further in. Swapping raised
// and sunken would swap light and dark in the eight frame rows.
void SegmentDisplayTest::frameAndFacePixels_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    // Raised outer frame, sunken inner frame, each 2 pixels.
    QTest::newRow("outer top") << QPoint(105, 0) << kLight;
    QTest::newRow("outer left") << QPoint(0, 16) << kLight;
    QTest::newRow("outer bottom") << QPoint(105, 32) << kDark;
    QTest::newRow("outer right") << QPoint(209, 16) << kDark;
    QTest::newRow("inner top") << QPoint(105, 3) << kDark;
    QTest::newRow("inner left") << QPoint(3, 16) << kDark;
    QTest::newRow("inner bottom") << QPoint(105, 29) << kLight;
    QTest::newRow("inner right") << QPoint(206, 16) << kLight;
    // The cells end at x = 196; the rest up to the frame is face.
    QTest::newRow("face right of the cells") << QPoint(200, 16) << kFace;
    // Inside the first cell this is (1, 2), in the corner that the upper left and the top segment
    // both leave free.
    QTest::newRow("face between segments") << QPoint(5, 6) << kFace;
    // The first cell covers x 4 to 19, so this is its last column. At this height no segment
    // reaches it; the decimal point comes nearest to the edge, but far lower.
    QTest::newRow("face at a cell's right edge") << QPoint(19, 16) << kFace;
}

void SegmentDisplayTest::frameAndFacePixels() {
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    SegmentDisplay display;
    // A full row of eights with points lights segments 1 to 7 and 10 in all the cells, so a
    // segment that spilled over onto the frame or the face would show at the probed places.
    display.setIndicatorstring(QStringLiteral("8.8.8.8.8.8.8.8.8.8.8.8."));
    QCOMPARE(colourAt(picture(display), at), colour);
}

void SegmentDisplayTest::pictureIsBuiltAtDeviceResolution() {
    // Painted directly at a fixed ratio of 2, so that this part gives the same result in both
    // runs, whatever the ratio of the screen.
    const QImage sharp = renderDisplay(lcd::Settings{}, QStringLiteral("12,5"), 2.0);
    QCOMPARE(sharp.size(), QSize(420, 66));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(colourAt(sharp, insideSegment(12, 7)), kLit);
    // Cell 11 holds the 2 of "12,5" and lights its point for the comma.
    QCOMPARE(colourAt(sharp, insideSegment(11, 10)), kLit);
    // Cell 10 holds the 1, which has no middle segment, so the same place as in cell 12 stays
    // faint.
    QCOMPARE(colourAt(sharp, insideSegment(10, 7)), kUnlit);
    QCOMPARE(colourAt(sharp, QPoint(209, 16)), kDark);
    // Built at device resolution, not blown up: slanted edges step within a logical pixel.
    int mixedBlocks = 0;
    // Each step takes the 2 x 2 device pixels of one logical pixel. An image enlarged from ratio 1
    // by repeating pixels would have four equal ones in every block and give 0.
    for (int y = 0; y < sharp.height(); y += 2) {
        for (int x = 0; x < sharp.width(); x += 2) {
            const QRgb first = sharp.pixel(x, y);
            if (sharp.pixel(x + 1, y) != first || sharp.pixel(x, y + 1) != first ||
                sharp.pixel(x + 1, y + 1) != first)
                ++mixedBlocks;
        }
    }
    // A loose lower bound: it tells real detail from none and does not pin down the exact course
    // of the edges.
    QVERIFY(mixedBlocks > 100);

    // The widget builds at its screen's ratio (1 or 2 depending on the run).
    SegmentDisplay display;
    const qreal ratio = display.devicePixelRatioF();
    const QImage image = picture(display);
    // The size is rounded, so the line also holds when a ratio does not give whole device pixels.
    QCOMPARE(image.size(), QSize(qRound(210 * ratio), qRound(33 * ratio)));
    QCOMPARE(colourAt(image, insideSegment(12, 1)), kLit);
}

void SegmentDisplayTest::pictureMatchesAFreshPainting() {
    // The widget redraws only the cells that change; through a run of texts its picture stays,
    // device pixel for device pixel, the display painted afresh at the screen's ratio.
    SegmentDisplay display;
    const qreal ratio = display.devicePixelRatioF();
    // One display goes through the whole run, because cells kept from the text before are what
    // could go wrong. From "-0,3333333333" to "-8,8888888888", for example, the minus in the first
    // cell stays and the eleven others change; the last step, from empty to "0", changes the
    // twelfth alone.
    for (const QString& text :
         {QStringLiteral("0"), QStringLiteral("-0,3333333333"), QStringLiteral("-8,8888888888"),
          QStringLiteral("1.234.567.890.100"), QStringLiteral("Error"), QStringLiteral("12,5"),
          QStringLiteral(""), QStringLiteral("0")}) {
        display.setIndicatorstring(text);
        const QImage want = renderDisplay(display.settings(), text, ratio);
        // The grabbed image may be stored in another format than the painted one. Both are brought
        // to one format so that equal colours compare as equal values.
        const QImage got = picture(display).convertToFormat(want.format());
        // Comes before the loops, which take their limits from the expected image and would
        // otherwise read outside a smaller one.
        QCOMPARE(got.size(), want.size());
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                if (got.pixel(x, y) != want.pixel(x, y)) {
                    QFAIL(qPrintable(
                        QStringLiteral("'%1' at ratio %2: device pixel (%3, %4) is "
                                       "%5, expected %6")
                            .arg(text)
                            .arg(ratio)
                            .arg(x)
                            .arg(y)
                            .arg(QColor(got.pixel(x, y)).name(), QColor(want.pixel(x, y)).name())));
                }
            }
        }
    }
}

void SegmentDisplayTest::sameTextRebuildsAndRepaintsOnce() {
    SegmentDisplay display;
    display.show();
    // The filter goes on only after the window is exposed, so that the paints of showing it are
    // not counted as paints of the new text.
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    PaintCounter counter;
    display.installEventFilter(&counter);
    const int built = display.rebuildCount();

    display.setIndicatorstring(QStringLiteral("12,5"));
    // The build happens within the call that sets the text, so it can be checked at once. The
    // paint comes later from the event loop and has to be waited for.
    QCOMPARE(display.rebuildCount(), built + 1);
    QTRY_COMPARE(counter.paints, 1);

    display.setIndicatorstring(QStringLiteral("12,5"));
    QCOMPARE(display.rebuildCount(), built + 1);
    // Waiting gives a surplus paint time to arrive. A QTRY_COMPARE would pass at once here, since
    // the count is already 1.
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);

    // Exact comparison: a text that only looks the same on the display is a new text.
    display.setIndicatorstring(QStringLiteral("12.5"));
    // "12,5" and "12.5" give the same cells, but the count still goes up, so the decision rests on
    // the text and not on what it lights.
    QCOMPARE(display.rebuildCount(), built + 2);
}

void SegmentDisplayTest::repaintOnlyCopies() {
    SegmentDisplay display;
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    const int built = display.rebuildCount();
    // Three ways to a paint are tried: repaint() paints at once, update() asks for a paint from
    // the event loop, and the grab below paints into a pixmap. None may build.
    display.repaint();
    display.update();
    QTest::qWait(20);
    (void)picture(display);
    QCOMPARE(display.rebuildCount(), built);
}

void SegmentDisplayTest::settingChangesRebuild() {
    SegmentDisplay display;
    const int built = display.rebuildCount();
    // The display is not shown, yet a changed setting counts as a build straight away, without
    // waiting for a paint.
    display.setNumberForeColor(Qt::red);
    QCOMPARE(display.rebuildCount(), built + 1);
    QCOMPARE(colourAt(picture(display), insideSegment(12, 1)), QColor(Qt::red));
    // Neither call changes anything: the digits are red already and 2 is the starting width of the
    // outer frame. Setting a value again must cost no build.
    display.setNumberForeColor(Qt::red);
    display.setOuterBevelWidth(2);
    QCOMPARE(display.rebuildCount(), built + 1);

    // The sunken inner frame then lies on the edge, so the left column, light under the raised
    // outer frame, turns dark.
    display.setOuterBevel(lcd::BevelKind::None);
    QCOMPARE(display.rebuildCount(), built + 2);
    // Without the outer frame the cells move out by 2 pixels and widen to 17.
    QCOMPARE(colourAt(picture(display), QPoint(0, 16)), kDark);
}

void SegmentDisplayTest::refusesSizesOfZeroOrBelow_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    // Five settings with the two values just below the smallest allowed one make ten rows. The
    // names are the keys of the table in the test itself; a name missing there would give an empty
    // function, and calling that throws.
    for (const char* setting : {"SignNumber", "IndicatorWidth", "IndicatorHeight",
                                "OuterBevelWidth", "InnerBevelWidth"}) {
        for (const int value : {0, -1}) {
            QTest::addRow("%s %d", setting, value) << QString::fromLatin1(setting) << value;
        }
    }
}

void SegmentDisplayTest::refusesSizesOfZeroOrBelow() {
    QFETCH(QString, setting);
    QFETCH(int, value);
    using Setter = std::function<bool(SegmentDisplay&, int)>;
    // Members of one signature, held as functions that take the display first, so that one test
    // body serves all the settings.
    const QHash<QString, Setter> setters{
        {"SignNumber", &SegmentDisplay::setSignNumber},
        {"IndicatorWidth", &SegmentDisplay::setIndicatorWidth},
        {"IndicatorHeight", &SegmentDisplay::setIndicatorHeight},
        {"OuterBevelWidth", &SegmentDisplay::setOuterBevelWidth},
        {"InnerBevelWidth", &SegmentDisplay::setInnerBevelWidth},
    };
    SegmentDisplay display;
    const int built = display.rebuildCount();
    // The refusal has to show in the return value and leave everything else alone: settings,
    // widget size and build count are compared below.
    QVERIFY(!setters[setting](display, value));
    QVERIFY(display.settings() == lcd::Settings{});
    QCOMPARE(display.size(), QSize(210, 33));
    QCOMPARE(display.rebuildCount(), built);

    // A value above 0 is taken.
    QVERIFY(setters[setting](display, 7));
    // 7 differs from the starting value of each of the five settings, so it is a real change. One
    // build is expected even where the setting also changes the widget's size.
    QCOMPARE(display.rebuildCount(), built + 1);
}

void SegmentDisplayTest::resizeTakesTheNewSize() {
    SegmentDisplay display;
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // Waits until the first paint has built the picture; otherwise that build could fall after the
    // count is taken and be mistaken for one caused by the resize.
    QTRY_COMPARE(display.rebuildCount(), 1);  // the first paint
    const int built = display.rebuildCount();
    display.resize(300, 40);
    // The new size may reach the widget through the event loop, so the first check waits. Width
    // and height come from the same resize and together cost one build.
    QTRY_COMPARE(display.indicatorWidth(), 300);
    QCOMPARE(display.indicatorHeight(), 40);
    QCOMPARE(display.rebuildCount(), built + 1);
    // The frame follows the new right edge.
    QCOMPARE(colourAt(picture(display), QPoint(299, 20)), kDark);

    // The opposite direction: here the setting changes the widget. The size change that follows
    // from it must not add a second build.
    QVERIFY(display.setIndicatorWidth(120));
    QCOMPARE(display.width(), 120);
    QCOMPARE(display.rebuildCount(), built + 2);
}

void SegmentDisplayTest::keysGoOnToTheWindow() {
    RecordingWindow window;
    // The window is the parent and deletes the display with itself, so the test does not delete
    // it.
    auto* display = new SegmentDisplay(&window);
    window.show();
    // A widget gets the keyboard focus only in an active window, so the test waits for that before
    // it asks for the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    display->activateWindowAndFocus();
    QTRY_VERIFY(display->hasFocus());
    QTest::keyClick(display, Qt::Key_5);
    QTest::keyClick(display, Qt::Key_Plus);
    // keyClick() sends a press and a release; the window records presses, so each key is expected
    // once, in the order typed.
    QCOMPARE(window.keys, (QList<int>{Qt::Key_5, Qt::Key_Plus}));
}

void SegmentDisplayTest::mousePressesStopAtTheDisplay() {
    RecordingWindow window;
    auto* display = new SegmentDisplay(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus is taken away first, so that a display which took it on a click would be found out
    // below.
    display->clearFocus();
    const int built = display->rebuildCount();
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(100, 16));
    QCOMPARE(window.mousePresses, 0);
    QVERIFY(!display->hasFocus());
    QCOMPARE(display->rebuildCount(), built);
}

void SegmentDisplayTest::setFocusActivatesItsWindow() {
    QWidget main;
    auto* display = new SegmentDisplay(&main);
    QWidget other;
    main.show();
    other.show();
    // The other window is made active first. If the display's own window were active already, the
    // checks below would pass without the call doing anything.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    display->activateWindowAndFocus();
    // The window system answers a request for activation later, so both checks wait.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QTRY_VERIFY(display->hasFocus());
}

void SegmentDisplayTest::isReadAsItsNameAndNumber_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<double>("number");  // NaN: none

    // Turkish groups digits with '.' and marks decimals with ',', as the display's texts do;
    // English does the reverse. The number read therefore depends on the locale set on the
    // display.
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("named") << "Gösterge" << turkish << "-1.234,5"
                           << "Gösterge -1.234,5" << -1234.5;
    // Without a name the text is spoken alone, with no space left in front of it.
    QTest::newRow("unnamed, read as its text") << "" << turkish << "12"
                                               << "12" << 12.0;
    // Twelve digits fit a double exactly, so no digit is lost in the reading.
    QTest::newRow("twelve digits with points") << "Gösterge" << turkish << "123.456.789.012"
                                               << "Gösterge 123.456.789.012" << 123456789012.0;
    QTest::newRow("exponent") << "" << turkish << "1,5E20"
                              << "1,5E20" << 1.5e20;
    QTest::newRow("small exponent") << "" << turkish << "-2,5E-7"
                                    << "-2,5E-7" << -2.5e-7;
    // With English rules the comma groups and the point marks the decimals, which gives 1234.5.
    QTest::newRow("in the display's own locale") << "" << english << "1,234.5"
                                                 << "1,234.5" << 1234.5;
    // A text that is no number is still spoken and readable as text; its value is NaN, not 0.
    QTest::newRow("no number") << "" << turkish << "HELP"
                               << "HELP" << std::nan("");
}

// A screen reader hears the display's name and the text it shows, reads that text, and reads
// the number it shows in the display's locale.
void SegmentDisplayTest::isReadAsItsNameAndNumber() {
    QFETCH(QString, name);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QFETCH(double, number);

    SegmentDisplay display;
    display.setAccessibleName(name);
    display.setLocale(locale);
    display.setIndicatorstring(text);
    // Qt keeps and owns the interface, so it is not deleted here.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&display);
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QVERIFY(read->state().focusable);
    QCOMPARE(read->text(QAccessible::Name), spoken);
    QAccessibleTextInterface* shown = read->textInterface();
    QVERIFY(shown != nullptr);
    // Reads by the interface's own count of characters, so a wrong count shows up as a text cut
    // short.
    QCOMPARE(shown->text(0, shown->characterCount()), text);
    QVERIFY(read->valueInterface() != nullptr);
    const double value = read->valueInterface()->currentValue().toDouble();
    if (std::isnan(number))
        QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
    else
        QCOMPARE(value, number);
}

// Each character's rectangle is the cell that shows it; a comma lies in the cell whose point it
// lights, and a point of a cell gives back the first character shown there.
void SegmentDisplayTest::charactersLieInTheirCells() {
    QWidget window;
    auto* display = new SegmentDisplay(&window);
    // Moves the display away from its parent's corner. Rectangles given in the display's or the
    // window's coordinates instead of the screen's would then not match.
    display->move(38, 50);
    display->setIndicatorstring(QStringLiteral("12,5"));
    QAccessibleTextInterface* shown =
        QAccessible::queryAccessibleInterface(display)->textInterface();

    // The main window's cells are 16 x 25 pixels, the first at (4, 4); "12,5" fills the last three.
    const auto cell = [display](int index) {
        // Counts cells from 0, unlike insideSegment(), so the twelfth cell is 11.
        return QRect(display->mapToGlobal(QPoint(4 + index * 16, 4)), QSize(16, 25));
    };
    QCOMPARE(shown->characterRect(0), cell(9));
    QCOMPARE(shown->characterRect(1), cell(10));
    QCOMPARE(shown->characterRect(2), cell(10));
    QCOMPARE(shown->characterRect(3), cell(11));
    // The 2 and the comma share this cell. The answer has to be the offset of the 2, which is 1,
    // and not that of the comma.
    QCOMPARE(shown->offsetAtPoint(cell(10).center()), 1);
    // A blank cell in front of the number shows no character of the text, hence -1.
    QCOMPARE(shown->offsetAtPoint(cell(3).center()), -1);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(SegmentDisplayTest)
#include "SegmentDisplayTest.moc"
