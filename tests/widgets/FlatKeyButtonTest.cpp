// The flat key: its raised and pressed looks, pixel by pixel at the edges, where it shows its
// caption's picture, when a press and release make a click, and how screen readers see and press
// it. Checks are in logical pixels and hold at device-pixel ratio 1 and 2.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include "CaptionDrawing.h"
#include "FlatKeyButton.h"
#include "Fonts.h"

namespace {

const QColor kFace(0x34, 0x69, 0xA5);
// The highlight is (138, 162, 215): its blue passes 200 but its red and green do not, so
// isCaptionPixel does not take it for part of the caption. A highlight with all three channels
// above 200 would break the caption tests.
const QColor kRaise(0x8A, 0xA2, 0xD7);
const QColor kBlack(Qt::black);
// The pixel positions in looks_data are worked out from this size: the last column is 35 and the
// last row 29. Change the two together.
constexpr QSize kKeySize{36, 30};

// The colour of the device pixel under the centre of a logical pixel.
QColor colourAt(const QImage& image, QPoint logical) {
    // At ratio 2, logical (1, 15) reads device pixel (3, 31), inside the 2 x 2 block that covers
    // it. At ratio 1 the added half is cut off and the position stays (1, 15).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(logical.x() * ratio + ratio / 2),
                            static_cast<int>(logical.y() * ratio + ratio / 2));
}

// Whitish: the caption's pixels, with their smoothed edges; neither the face nor the highlight.
bool isCaptionPixel(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// The logical rectangle covered by the caption's pixels.
QRect captionBox(const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    // Starts null, and uniting a null rectangle with another gives the other, so the first caption
    // pixel sets the box. With no caption pixel it stays empty, which captionIsCentred reports.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isCaptionPixel(image.pixelColor(x, y))) continue;
            // Scales device pixels back down, so device columns 14 and 15 both count as logical
            // column 7 at ratio 2 and the tests can use the same numbers at either ratio.
            const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            box |= QRect(logical, QSize(1, 1));
        }
    }
    return box;
}

// One shown key on a plain parent, as the calculator makes them.
struct KeyFixture {
    // Must stay declared before `key`, whose initializer takes its address. As the Qt parent it
    // also owns the key and deletes it, so the fixture needs no destructor.
    QWidget parent;
    FlatKeyButton* key = new FlatKeyButton(&parent);
    int clicks = 0;

    // Shows the parent at once, so the key is visible before a test sends it events. The test that
    // checks other colours than the defaults must set them itself.
    explicit KeyFixture(const QString& caption = QStringLiteral("7"), int pixelSize = 16) {
        parent.resize(100, 100);
        key->setGeometry(QRect(QPoint(20, 20), kKeySize));
        const QFont font = designFont(QStringLiteral("Arial"), pixelSize);
        // The caption is drawn beforehand as two pictures, for device-pixel ratios 1 and 2, each
        // over the face colour.
        key->setCaption(caption, DprPicture(drawKeyCaption(caption, font, kFace.rgba(), 1),
                                            drawKeyCaption(caption, font, kFace.rgba(), 2)));
        // The handler holds the fixture's address, so a fixture has to stay where it was made; its
        // QWidget member already rules out copying.
        QObject::connect(key, &QAbstractButton::clicked, [this] { ++clicks; });
        parent.show();
    }
    // Renders the key at the moment of the call, so a changed look can be checked straight after
    // an event without waiting for a repaint. The image keeps its device-pixel ratio, which the
    // helpers above rely on.
    QImage picture() const { return key->grab().toImage(); }
};

// One mouse event each. Releases inside and outside are separate steps because the place of the
// release decides whether there is a click.
enum class Step {
    Press,
    Release,
    DoubleClick,
    MoveOut,
    MoveIn,
    ReleaseOut,
    RightPress,
    RightRelease
};

}  // namespace

// Has to stand at global scope, outside the unnamed namespace, and lets lists of steps travel
// through the test table.
Q_DECLARE_METATYPE(Step)

class FlatKeyButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the substitutions are in place when a fixture first
    // asks for Arial.
    void initTestCase() { installFontSubstitutions(); }

    void looks_data();
    void looks();
    void captionIsCentred_data();
    void captionIsCentred();
    void pressedCaptionMovesRightAndDown();
    void clicks_data();
    void clicks();
    void leavingWhileHeldShowsTheRaisedLook();
    void neverTakesTheFocusAndHasNoHoverLook();
    void isSpokenAsAPushButton_data();
    void isSpokenAsAPushButton();
    void everyAccessiblePressIsAClick();
};

void FlatKeyButtonTest::looks_data() {
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // The raised rows go inwards from the edges: frame at 0 and 35, highlight at 1 and 2, face
    // from 3, and on the right the shadow at 33 and 34. Checking both columns of a band catches
    // one drawn too thin.
    QTest::newRow("raised: frame top left") << false << QPoint(0, 0) << kBlack;
    QTest::newRow("raised: frame bottom right") << false << QPoint(35, 29) << kBlack;
    QTest::newRow("raised: highlight left, outer") << false << QPoint(1, 15) << kRaise;
    QTest::newRow("raised: highlight left, inner") << false << QPoint(2, 15) << kRaise;
    QTest::newRow("raised: highlight top") << false << QPoint(18, 2) << kRaise;
    QTest::newRow("raised: face inside the bands") << false << QPoint(3, 3) << kFace;
    // Far enough left of the centred digit that no smoothed glyph edge reaches it.
    QTest::newRow("raised: face beside the caption") << false << QPoint(6, 15) << kFace;
    QTest::newRow("raised: shadow right, inner") << false << QPoint(33, 15) << kBlack;
    QTest::newRow("raised: shadow right, outer") << false << QPoint(34, 15) << kBlack;
    QTest::newRow("raised: shadow bottom") << false << QPoint(18, 27) << kBlack;
    // When pressed, both bands give way to the face and one black line remains under the top
    // frame. Several pixels here repeat positions from the raised rows, so the two looks are told
    // apart at the same spot.
    QTest::newRow("pressed: frame top left") << true << QPoint(0, 0) << kBlack;
    QTest::newRow("pressed: frame bottom right") << true << QPoint(35, 29) << kBlack;
    QTest::newRow("pressed: line along the top") << true << QPoint(18, 1) << kBlack;
    QTest::newRow("pressed: face under the line") << true << QPoint(18, 2) << kFace;
    QTest::newRow("pressed: no highlight left") << true << QPoint(1, 15) << kFace;
    QTest::newRow("pressed: no shadow right") << true << QPoint(34, 15) << kFace;
    QTest::newRow("pressed: no shadow bottom") << true << QPoint(18, 28) << kFace;
}

void FlatKeyButtonTest::looks() {
    QFETCH(bool, pressed);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    KeyFixture fixture;
    fixture.key->setColor(kFace);
    fixture.key->setRaiseColor(kRaise);
    // The button is held while the picture is taken, since the pressed look lasts no longer than
    // the hold.
    if (pressed) QTest::mousePress(fixture.key, Qt::LeftButton);
    QCOMPARE(colourAt(fixture.picture(), pixel), colour);
    if (pressed) QTest::mouseRelease(fixture.key, Qt::LeftButton);
}

void FlatKeyButtonTest::captionIsCentred_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("one digit") << "7" << 16;
    QTest::newRow("double zero") << "00" << 16;
    QTest::newRow("small memory caption") << "MC" << 11;
}

void FlatKeyButtonTest::captionIsCentred() {
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);

    KeyFixture fixture(caption, pixelSize);
    const QRect box = captionBox(fixture.picture());
    // Without this check an empty box would still have a centre, and the failure would read as a
    // misplaced caption.
    QVERIFY2(!box.isEmpty(), "the caption draws nothing");
    // Glyphs sit on the baseline, a little below the middle of the text line.
    const QPoint off = box.center() - QRect(QPoint(), kKeySize).center();
    // The key's centre is (17, 14) in whole pixels. A box centred at (18, 16) is off by 1 and 2
    // and passes; one at (19, 14) is off by 2 sideways and fails.
    QVERIFY2(
        qAbs(off.x()) <= 1 && qAbs(off.y()) <= 3,
        qPrintable(QStringLiteral("caption centre is off by %1, %2").arg(off.x()).arg(off.y())));
}

void FlatKeyButtonTest::pressedCaptionMovesRightAndDown() {
    KeyFixture fixture;
    const QRect raised = captionBox(fixture.picture());
    QTest::mousePress(fixture.key, Qt::LeftButton);
    const QRect pressed = captionBox(fixture.picture());
    QTest::mouseRelease(fixture.key, Qt::LeftButton);

    // Compares whole boxes, so a caption that moved but was also clipped or resized fails too. The
    // shift is in logical pixels and is the same at both ratios.
    QCOMPARE(pressed, raised.translated(2, 2));
    QCOMPARE(captionBox(fixture.picture()), raised);
}

void FlatKeyButtonTest::clicks_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("clicks");

    using S = Step;
    QTest::newRow("press and release") << QList<Step>{S::Press, S::Release} << 1;
    QTest::newRow("press only") << QList<Step>{S::Press} << 0;
    QTest::newRow("release outside") << QList<Step>{S::Press, S::MoveOut, S::ReleaseOut} << 0;
    // Leaving the key does not cancel the press for good: coming back with the button still down
    // and releasing there counts.
    QTest::newRow("out and back in")
        << QList<Step>{S::Press, S::MoveOut, S::MoveIn, S::Release} << 1;
    // Both clicks of a double click count: a digit clicked twice quickly is entered twice.
    QTest::newRow("double click") << QList<Step>{S::Press, S::Release, S::DoubleClick, S::Release}
                                  << 2;
    QTest::newRow("right button") << QList<Step>{S::RightPress, S::RightRelease} << 0;
}

void FlatKeyButtonTest::clicks() {
    QFETCH(QList<Step>, steps);
    QFETCH(int, clicks);

    KeyFixture fixture;
    FlatKeyButton* key = fixture.key;
    const QPoint inside = key->rect().center();
    // In the key's own coordinates: x is 36 + 10 = 46, past the right edge, at the same height as
    // the inside point.
    const QPoint outside(key->width() + 10, inside.y());
    for (const Step step : steps) {
        switch (step) {
            case Step::Press:
                QTest::mousePress(key, Qt::LeftButton, {}, inside);
                break;
            case Step::Release:
                QTest::mouseRelease(key, Qt::LeftButton, {}, inside);
                break;
            // Qt reports the second press of a quick pair as a double-click event in place of a
            // press, so the key must treat it as one for the following release to click.
            case Step::DoubleClick:
                QTest::mouseDClick(key, Qt::LeftButton, {}, inside);
                break;
            case Step::MoveOut:
                QTest::mouseMove(key, outside);
                break;
            case Step::MoveIn:
                QTest::mouseMove(key, inside);
                break;
            case Step::ReleaseOut:
                QTest::mouseRelease(key, Qt::LeftButton, {}, outside);
                break;
            case Step::RightPress:
                QTest::mousePress(key, Qt::RightButton, {}, inside);
                break;
            case Step::RightRelease:
                QTest::mouseRelease(key, Qt::RightButton, {}, inside);
                break;
        }
    }
    // No waiting is needed: a mouse click is counted by the time the release returns, unlike the
    // accessible presses tested below.
    QCOMPARE(fixture.clicks, clicks);
}

void FlatKeyButtonTest::leavingWhileHeldShowsTheRaisedLook() {
    KeyFixture fixture;
    FlatKeyButton* key = fixture.key;
    QTest::mousePress(key, Qt::LeftButton);
    // Pixel (1, 15) lies in the left highlight when raised and shows the face when pressed, so
    // this one pixel tells the looks apart. The fixture sets no colours, so the key's defaults
    // must equal kFace and kRaise.
    QCOMPARE(colourAt(fixture.picture(), {1, 15}), kFace);

    QTest::mouseMove(key, QPoint(key->width() + 10, 5));
    QCOMPARE(colourAt(fixture.picture(), {1, 15}), kRaise);
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(key->width() + 10, 5));
    // Releasing outside must leave the raised look as it was, not bring the pressed one back.
    QCOMPARE(colourAt(fixture.picture(), {1, 15}), kRaise);
}

void FlatKeyButtonTest::neverTakesTheFocusAndHasNoHoverLook() {
    KeyFixture fixture;
    QCOMPARE(fixture.key->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fixture.key->cursor().shape(), Qt::PointingHandCursor);
    const QImage before = fixture.picture();
    // The key sits at (20, 20) in its parent, so (5, 5) on the key is (25, 25) there. The event is
    // sent directly, which spares the test from moving the real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(25, 25), QPointF(25, 25));
    QApplication::sendEvent(fixture.key, &enter);
    // Compares the entire picture, so a hover effect anywhere on the key fails the test.
    QCOMPARE(fixture.picture(), before);
}

void FlatKeyButtonTest::isSpokenAsAPushButton_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("spoken");

    // A set accessible name wins over the caption, which would say little when read aloud.
    QTest::newRow("named") << "M+"
                           << "Hafızaya Ekle (Ctrl +)"
                           << "Hafızaya Ekle (Ctrl +)"
                           << "Hafızaya Ekle (Ctrl +)";
    // With an empty accessible name the caption is spoken instead, and an empty tool tip leaves
    // the description empty.
    QTest::newRow("unnamed, spoken by its caption") << "7"
                                                    << ""
                                                    << ""
                                                    << "7";
}

void FlatKeyButtonTest::isSpokenAsAPushButton() {
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QFETCH(QString, hint);
    QFETCH(QString, spoken);

    KeyFixture fixture(caption);
    fixture.key->setAccessibleName(accessibleName);
    fixture.key->setToolTip(hint);
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(fixture.key);
    QVERIFY(key != nullptr);
    QCOMPARE(key->role(), QAccessible::Button);
    QCOMPARE(key->text(QAccessible::Name), spoken);
    QCOMPARE(key->text(QAccessible::Description), hint);
    // Agrees with the key's NoFocus policy; a screen reader must not be told it can move the focus
    // here.
    QVERIFY(!key->state().focusable);
    QAccessibleActionInterface* actions = key->actionInterface();
    QVERIFY(actions != nullptr);
    // Compares the full list, so an additional action, such as one to set the focus, would fail.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

// A screen reader's presses count one by one however close together they come, as mouse clicks
// do. Each runs from the event loop, after the press has been answered: a click that puts up a
// message box must not hold the screen reader's call until the box is closed. The key shows its
// pressed look for a moment, as for a click.
void FlatKeyButtonTest::everyAccessiblePressIsAClick() {
    KeyFixture fixture;
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(fixture.key)->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The second press comes before the event loop has run, while the first is still waiting.
    // Folding the two into one would lose a digit.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Nothing has run the event loop yet, so a count above zero would mean the click ran inside
    // doAction.
    QCOMPARE(fixture.clicks, 0);
    QCOMPARE(colourAt(fixture.picture(), {1, 15}), kFace);
    // Runs the event loop until both clicks have arrived, and gives up after a second.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clicks, 2, 1000);
    // Longer than the press look lasts.
    QTest::qWait(300);
    // Checks again once the press look is over, so that its ending cannot add a third click
    // unnoticed.
    QCOMPARE(fixture.clicks, 2);
    QCOMPARE(colourAt(fixture.picture(), {1, 15}), kRaise);
}

// The tests show widgets, so they need the application object this macro makes; the variant
// without a GUI would not do.
QTEST_MAIN(FlatKeyButtonTest)
#include "FlatKeyButtonTest.moc"
