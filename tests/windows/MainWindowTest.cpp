// The calculator window on the offscreen platform: its controls where the design puts them, each
// key running its operation, the engine's outputs reaching display, tape and clipboard, a copy the
// clipboard does not keep, the drag surface, the close and history keys, Esc, Tab between the
// display and the tape, and errors from a key.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

#include "CalculatorFixture.h"
#include "CaptionDrawing.h"
#include "FlatKeyButton.h"
#include "Fonts.h"
#include "HesapIsU.h"
#include "MainU.h"
#include "SegmentDisplay.h"
#include "SkinShape.h"

namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);

// A shown calculator that copies its results to the clipboard.
struct WindowFixture : testkit::CalculatorFixture {
    // The option is set before any key is clicked, so the first operator already copies its
    // operand.
    WindowFixture() {
        session.calc.CopyToClipboard = true;
        show();
    }
};

// Skipping empty parts makes an empty string give an empty list instead of a list with one empty
// name.
QStringList keys(const char* spaced) {
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether `part` lies, pixel for pixel, somewhere in `whole`.
bool liesIn(const QImage& part, const QImage& whole) {
    // Tries each offset at which the part still fits: a part 10 pixels wide in a whole 12 wide is
    // tried at x = 0, 1 and 2. A part larger than the whole enters no loop and gives false.
    for (int y = 0; y + part.height() <= whole.height(); ++y) {
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            if (whole.copy(x, y, part.width(), part.height()) == part) return true;
        }
    }
    return false;
}

// Whether the key shows `text` as the face of its row draws it, white on the key's face colour.
bool showsCaption(FlatKeyButton& key, const QString& text, const KeyRow& row) {
    // The grab is brought to one fixed format because QImage's comparison looks at the format as
    // well as the pixels. The ratio is read before it is reset to 1, since the caption has to be
    // drawn at the ratio of the grab; from then on both pictures are handled in device pixels.
    QImage shown = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = qRound(shown.devicePixelRatio());
    shown.setDevicePixelRatio(1);
    QImage drawn = drawKeyCaption(text, keyFont(row), row.color, ratio);
    drawn.setDevicePixelRatio(1);
    return liesIn(drawn, shown);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, so the substitutions are in place before any
    // window resolves its fonts. The exact caption pictures and the check for Liberation Sans
    // depend on the fonts chosen.
    void initTestCase() { installFontSubstitutions(); }

    void keyFollowsItsLayoutRow_data();
    void keyFollowsItsLayoutRow();
    void squareRootKeyShowsTheRadicalSign();
    void keyRunsItsOperation_data();
    void keyRunsItsOperation();
    void controlsLieBackToFront();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void labelsLookAsDesigned();
    void memoryLabelSizesToItsText();
    void windowIsFramelessFixedAndShaped();
    void windowOpensCentredOnThePrimaryScreen();
    void paintsTheSkinAtTheScreensResolution();
    void logoLiesOverTheBody();
    void sumReachesDisplayTapeAndClipboard();
    void copyTheClipboardDoesNotKeepIsReported();
    void quickDoubleClickEntersTheDigitTwice();
    void dragging_data();
    void dragging();
    void escapeAndEnterDoNotClose();
    void closeKeyClosesTheWindow();
    void historyKeyTogglesItsCaption();
    void tabGoesToTheShownTapeAndBack_data();
    void tabGoesToTheShownTapeAndBack();
    void errorFromAKeyIsShownAndTheCalculatorGoesOn();
};

void MainWindowTest::keyFollowsItsLayoutRow_data() {
    QTest::addColumn<int>("index");
    // The table carries the row's index because an int is a type QFETCH can pass without
    // registration. The object name as tag makes a failure name its key.
    for (const KeyRow& row : kKeyLayout)
        QTest::newRow(row.objectName) << static_cast<int>(keyIndex(row.id));
}

void MainWindowTest::keyFollowsItsLayoutRow() {
    QFETCH(int, index);
    const KeyRow& row = kKeyLayout.at(static_cast<std::size_t>(index));

    WindowFixture fixture;
    FlatKeyButton* key = testkit::keyOf(*fixture.window, row.id);
    QVERIFY(key != nullptr);
    QCOMPARE(key->objectName(), QString::fromLatin1(row.objectName));
    QCOMPARE(key->geometry(), row.geometry);
    QCOMPARE(key->text(), QString::fromUtf8(row.caption));
    // The text property could be right while the face is painted wrongly, so the pixels are
    // compared as well.
    QVERIFY(showsCaption(*key, key->text(), row));
    QCOMPARE(key->toolTip(), QString::fromUtf8(row.hint));
    QCOMPARE(key->color(), QColor::fromRgb(row.color));
    QCOMPARE(key->raiseColor(), QColor::fromRgb(row.raiseColor));
    QCOMPARE(key->accessibleName(), QString::fromUtf8(row.accessibleName));
    // A key that took the focus when clicked would pull the keyboard away from the display.
    QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    QCOMPARE(key->cursor().shape(), Qt::PointingHandCursor);
}

void MainWindowTest::squareRootKeyShowsTheRadicalSign() {
    WindowFixture fixture;
    FlatKeyButton* key = fixture.key(QStringLiteral("DFWKARE"));
    // The expected values are written out here, because keyFollowsItsLayoutRow compares with the
    // layout row itself and would accept a mistake in that row.
    QCOMPARE(key->text(), QStringLiteral("\u221A"));
    QCOMPARE(key->accessibleName(), QStringLiteral("Karekök"));
    QVERIFY(showsCaption(*key, key->text(), keyRow(KeyId::DFWKARE)));
}

void MainWindowTest::keyRunsItsOperation_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("tape");
    QTest::addColumn<QString>("memoryLabel");

    // Each row is named after the key under test, which is clicked between the keys of `before`
    // and those of `after`. Tape and memory label default to empty and are still compared, so a
    // row that leaves them out demands that both stay empty.
    const auto row = [](const char* key, const char* before, const char* after, const char* display,
                        QStringList tape = {}, const char* memory = "") {
        QTest::newRow(key) << QString::fromLatin1(before) << QString::fromLatin1(after)
                           << QString::fromUtf8(display) << tape << QString::fromUtf8(memory);
    };
    // With 5 already entered, each digit must be appended: DFW7 gives "57" and DFW0 gives "50".
    for (int digit = 0; digit <= 9; ++digit) {
        const QByteArray name = "DFW" + QByteArray::number(digit);
        const QByteArray shown = "5" + QByteArray::number(digit);
        row(name.constData(), "DFW5", "", shown.constData());
    }
    row("DFWCIFT0", "DFW5", "", "500");
    row("DFWNOKTA", "DFW5", "DFW2", "5,2");
    row("DFWSIL", "DFW5 DFW2", "", "5");
    // Only the second operand is dropped: after 5 + 2, clearing and entering 3 gives 5 + 3 = 8, so
    // the pending addition has to survive.
    row("DFWCE", "DFW5 DFWAARTI DFW2", "DFW3 DFWTOP", "8", {"5 + 3 = 8"});
    // The sum before the key has already written a line to the tape, so the empty tape expected
    // here means that this key clears the tape as well as the display.
    row("DFWC", "DFW5 DFWAARTI DFW2 DFWTOP", "", "0");
    row("DFWAARTI", "DFW5", "DFW2 DFWTOP", "7", {"5 + 2 = 7"});
    row("DFWEKSI", "DFW5", "DFW2 DFWTOP", "3", {"5 - 2 = 3"});
    row("DFWCARPI", "DFW5", "DFW2 DFWTOP", "10", {"5 * 2 = 10"});
    row("DFWBOLU", "DFW5", "DFW2 DFWTOP", "2,5", {"5 / 2 = 2,5"});
    row("DFWTOP", "DFW5 DFWAARTI DFW2", "", "7", {"5 + 2 = 7"});
    // The percentage is taken of the first operand: 10 percent of 200 is 20. No tape line is
    // expected.
    row("DFWYUZDE", "DFW2 DFW0 DFW0 DFWAARTI DFW1 DFW0", "", "20");
    row("DFWKARE", "DFW9", "", "3");
    // DFWC sits between storing and recalling to show that it clears the display but not the
    // memory or its label.
    row("DFWM1", "DFW5", "DFWC DFWMR", "5", {}, "Memory");
    // Subtracting 5 from an empty memory leaves -5, which the recall shows with its sign.
    row("DFWM2", "DFW5", "DFWC DFWMR", "-5", {}, "Memory");
    row("DFWMR", "DFW5 DFWM1 DFWC", "", "5", {}, "Memory");
    // The recall after the memory is cleared must show 0 instead of the 5 still on the display,
    // and the label must be empty again.
    row("DFWMC", "DFW5 DFWM1", "DFWMR", "0");
}

void MainWindowTest::keyRunsItsOperation() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, display);
    QFETCH(QStringList, tape);
    QFETCH(QString, memoryLabel);

    WindowFixture fixture;
    fixture.click(before);
    fixture.click(QString::fromLatin1(QTest::currentDataTag()));
    fixture.click(after);
    QCOMPARE(fixture.shown(), display);
    QCOMPARE(testkit::tapeOf(*fixture.window), tape);
    QCOMPARE(testkit::memoryLabelOf(*fixture.window)->text(), memoryLabel);
}

void MainWindowTest::controlsLieBackToFront() {
    WindowFixture fixture;
    QStringList order;
    // Qt keeps child widgets in stacking order, the backmost first, so comparing the names in this
    // order also checks which control covers which.
    for (const QObject* child : fixture.window->children()) {
        // The process list is a window of its own, not a control.
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isWindow()) order << widget->objectName();
    }
    QStringList expected = keys("O32ImageForm1 Label2");
    for (const KeyRow& row : kKeyLayout) expected << QString::fromLatin1(row.objectName);
    expected << keys("Label1 LabelCAP Image2 display");
    QCOMPARE(order, expected);
}

void MainWindowTest::controlsSitWhereDesigned_data() {
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("O32ImageForm1") << QRect(0, 0, 299, 344);
    // This label has the same rectangle as the skin picture and lies directly over it, so presses
    // on the bare body land on the label; the dragging test relies on that.
    QTest::newRow("Label2") << QRect(0, 0, 299, 344);
    QTest::newRow("LabelCAP") << QRect(54, 21, 187, 20);
    QTest::newRow("Image2") << QRect(33, 123, 124, 26);
    QTest::newRow("display") << QRect(38, 50, 210, 33);
}

void MainWindowTest::controlsSitWhereDesigned() {
    QFETCH(QRect, geometry);

    WindowFixture fixture;
    // The row's tag doubles as the object name to look for, so a new row needs the exact name of
    // its control.
    const auto* control = fixture.window->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
}

void MainWindowTest::labelsLookAsDesigned() {
    WindowFixture fixture;
    const QLabel* caption = testkit::captionLabelOf(*fixture.window);
    QCOMPARE(caption->text(), QStringLiteral("VERDIKON"));
    QCOMPARE(caption->font().pixelSize(), 16);
    QVERIFY(caption->font().bold());
    // Only the horizontal part is compared, so the vertical alignment is free to change.
    QCOMPARE(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(caption->palette().color(QPalette::WindowText), kAqua);
    QVERIFY(!caption->autoFillBackground());

    const QLabel* memory = testkit::memoryLabelOf(*fixture.window);
    QCOMPARE(memory->text(), QString());
    QCOMPARE(memory->pos(), QPoint(211, 125));
    QCOMPARE(memory->font().pixelSize(), 13);
    QVERIFY(memory->font().bold());
    QCOMPARE(memory->palette().color(QPalette::WindowText), kAqua);
    // QFontInfo tells which font was really chosen, whereas the font's own family is only the one
    // asked for.
    QCOMPARE(QFontInfo(memory->font()).family(), QStringLiteral("Liberation Sans"));
}

void MainWindowTest::memoryLabelSizesToItsText() {
    WindowFixture fixture;
    fixture.click(QStringLiteral("DFW5 DFWM1"));
    const QLabel* memory = testkit::memoryLabelOf(*fixture.window);
    QCOMPARE(memory->text(), QStringLiteral("Memory"));
    QCOMPARE(memory->pos(), QPoint(211, 125));
    QVERIFY(memory->width() >= QFontMetrics(memory->font()).horizontalAdvance(memory->text()));
    // The label starts at x = 211 in a window 299 wide, so its right edge stays inside only while
    // it is at most 88 pixels wide.
    QVERIFY(memory->geometry().right() < fixture.window->width());
}

void MainWindowTest::windowIsFramelessFixedAndShaped() {
    WindowFixture fixture;
    const TMainF& window = *fixture.window;
    // The type bits are masked out and compared whole, because Qt::Dialog contains the Qt::Window
    // bit and testing that bit alone would accept a dialog too.
    QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.size(), QSize(299, 344));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.testAttribute(Qt::WA_AlwaysShowToolTips));
    // No title bar shows it, but task bars list the window by its title.
    QCOMPARE(window.windowTitle(), QStringLiteral("VERDIKON Calculator s1.01"));

    const QRegion mask = window.mask();
    QCOMPARE(mask,
             regionFromSkin(QImage(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp")), Qt::white));
    // The comparison above builds its expected region with regionFromSkin, so fixed points are
    // checked too: the first and last pixels, (0, 0) and (298, 343), are cut away, and a point on
    // the body is kept.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(298, 343)));
    QVERIFY(mask.contains(QPoint(15, 150)));
}

void MainWindowTest::windowOpensCentredOnThePrimaryScreen() {
    WindowFixture fixture;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The full screen geometry counts, not the area left by task bars. On a screen of 800 by 800
    // at the origin the window opens at (250, 228), as the halves are rounded down; the left and
    // top offsets matter for a screen that starts elsewhere.
    const QPoint expected(screen.left() + (screen.width() - 299) / 2,
                          screen.top() + (screen.height() - 344) / 2);
    QCOMPARE(fixture.window->pos(), expected);
}

void MainWindowTest::paintsTheSkinAtTheScreensResolution() {
    WindowFixture fixture;
    const QImage shown = fixture.window->grab().toImage();
    const int ratio = qRound(shown.devicePixelRatio());
    const QImage skin(ratio == 2 ? QStringLiteral(VERDIKON_RESOURCE_DIR "/skin@2x.bmp")
                                 : QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
    // Bare body, the corner of the display's field and the printed details, where no control
    // covers the skin: every device pixel must come from the picture made for this ratio.
    for (const QPoint logical :
         {QPoint(15, 150), QPoint(33, 47), QPoint(34, 48), QPoint(60, 106), QPoint(180, 105)}) {
        for (int dy = 0; dy < ratio; ++dy) {
            for (int dx = 0; dx < ratio; ++dx) {
                // One logical point covers a block of ratio by ratio device pixels: at ratio 2,
                // (15, 150) stands for x 30 to 31 and y 300 to 301. A small skin merely scaled up
                // could differ within such a block.
                const QPoint device = logical * ratio + QPoint(dx, dy);
                QCOMPARE(shown.pixelColor(device), skin.pixelColor(device));
            }
        }
    }
}

// The logo is shrunk into its place with the body showing through its ground: the skin around
// the wordmark, the light wordmark itself on a good share of the place.
void MainWindowTest::logoLiesOverTheBody() {
    WindowFixture fixture;
    const QImage shown = fixture.window->grab().toImage();
    const int ratio = qRound(shown.devicePixelRatio());
    const QImage skin(ratio == 2 ? QStringLiteral(VERDIKON_RESOURCE_DIR "/skin@2x.bmp")
                                 : QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
    const QRect place(QPoint(33, 123) * ratio, QSize(124, 26) * ratio);
    // The corners of the logo's place must show the bare skin, which fails if the logo's ground is
    // painted opaque in another colour.
    for (const QPoint corner :
         {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
        QCOMPARE(shown.pixelColor(corner), skin.pixelColor(corner));
    }
    int body = 0;
    int light = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (shown.pixel(x, y) == skin.pixel(x, y)) ++body;
            if (shown.pixelColor(x, y).lightness() > 0xa0) ++light;
        }
    }
    const int area = place.width() * place.height();
    // At ratio 1 the place holds 124 * 26 = 3224 pixels, so more than 1612 must equal the skin and
    // more than 161 must be light. The first bound catches a covering ground, the second a logo
    // that is missing or too dark.
    QVERIFY2(body > area / 2, qPrintable(QString::number(body)));
    QVERIFY2(light > area / 20, qPrintable(QString::number(light)));
}

void MainWindowTest::sumReachesDisplayTapeAndClipboard() {
    WindowFixture fixture;
    fixture.click(QStringLiteral("DFW1 DFW2"));
    QCOMPARE(fixture.shown(), QStringLiteral("12"));
    // The focus may arrive only once the event loop has run, so the check is retried instead of
    // made once.
    QTRY_COMPARE(QApplication::focusWidget(), testkit::displayOf(*fixture.window));

    fixture.click(QStringLiteral("DFWAARTI"));
    // An operator key copies the operand entered before it, ahead of any result; the copy made by
    // DFWTOP then replaces it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    fixture.click(QStringLiteral("DFW3 DFWTOP"));

    QCOMPARE(fixture.shown(), QStringLiteral("15"));
    QCOMPARE(testkit::tapeOf(*fixture.window), QStringList{QStringLiteral("12 + 3 = 15")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15"));
}

void MainWindowTest::copyTheClipboardDoesNotKeepIsReported() {
    WindowFixture fixture;
    // Another holder that puts its own text back as soon as anything else is copied.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString held = QStringLiteral("held elsewhere");
    // This object is the connection's context: when it goes out of scope the connection ends, so
    // later tests find a clipboard that keeps what it is given.
    QObject holder;
    connect(clipboard, &QClipboard::dataChanged, &holder, [clipboard, held] {
        // Putting the text back changes the clipboard and so runs this function again; the
        // comparison ends that recursion.
        if (clipboard->text() != held) clipboard->setText(held);
    });
    testkit::MessageBoxWatcher watcher;

    fixture.click(QStringLiteral("DFW1 DFW2 DFWAARTI DFW3 DFWTOP"));

    // Two copies fail, that of 12 at DFWAARTI and that of 15 at DFWTOP, and each is reported. The
    // sum is still finished and written to the tape.
    QCOMPARE(watcher.texts(), QStringList(2, QStringLiteral("Cannot open clipboard.")));
    QCOMPARE(fixture.shown(), QStringLiteral("15"));
    QCOMPARE(testkit::tapeOf(*fixture.window), QStringList{QStringLiteral("12 + 3 = 15")});
    QCOMPARE(clipboard->text(), held);
}

void MainWindowTest::quickDoubleClickEntersTheDigitTwice() {
    WindowFixture fixture;
    // Through the window, so that Qt itself turns the second press into a double click.
    const QPoint centre = fixture.key(QStringLiteral("DFW1"))->geometry().center();
    // The press goes to the native window in window coordinates, which the key's geometry already
    // uses as the key is a child of the window. A key that ignored the double-click event would
    // enter only one digit.
    QTest::mouseDClick(fixture.window->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(fixture.shown(), QStringLiteral("11"));
}

void MainWindowTest::dragging_data() {
    QTest::addColumn<QPoint>("press");  // in the window
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("moves");

    QTest::newRow("bare body at the left") << QPoint(15, 150) << "Label2" << true;
    QTest::newRow("bare body between display and keys") << QPoint(180, 135) << "Label2" << true;
    QTest::newRow("a key") << QPoint(120, 230) << "DFW5" << false;
    QTest::newRow("the caption label") << QPoint(147, 30) << "LabelCAP" << false;
    QTest::newRow("the logo") << QPoint(60, 135) << "Image2" << false;
    QTest::newRow("the display") << QPoint(140, 66) << "display" << false;
}

void MainWindowTest::dragging() {
    QFETCH(QPoint, press);
    QFETCH(QString, control);
    QFETCH(bool, moves);

    WindowFixture fixture;
    TMainF& window = *fixture.window;
    // Checking first which control lies under the point keeps a changed layout from silently
    // turning a row into a test of another control.
    QWidget* under = window.childAt(press);
    QVERIFY(under != nullptr);
    QCOMPARE(under->objectName(), control);

    const QPoint start = window.pos();
    const QPoint step(40, 30);
    // The events go to the child itself, so the point is converted from window to child
    // coordinates.
    const QPoint local = under->mapFrom(&window, press);
    QTest::mousePress(under, Qt::LeftButton, {}, local);
    QTest::mouseMove(under, local + step);
    QTest::mouseRelease(under, Qt::LeftButton, {}, local + step);

    // A drag by (40, 30) from (250, 228) must end at (290, 258); the release adds no further
    // movement. Presses on the other controls must leave the window where it was.
    QCOMPARE(window.pos(), moves ? start + step : start);
    // No row enters anything, not even the press on DFW5, which is released 40 pixels to the right
    // and 30 down.
    QCOMPARE(fixture.shown(), QStringLiteral("0"));
}

// QDialog by itself closes on Escape, and Enter can trigger a default button, so the window has to
// keep both keys from reaching that behaviour.
void MainWindowTest::escapeAndEnterDoNotClose() {
    WindowFixture fixture;
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(fixture.window->isVisible());
}

void MainWindowTest::closeKeyClosesTheWindow() {
    WindowFixture fixture;
    fixture.click(QStringLiteral("DFWAOLButton1"));
    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.window->result(), int(QDialog::Rejected));
}

void MainWindowTest::historyKeyTogglesItsCaption() {
    WindowFixture fixture;
    FlatKeyButton* history = fixture.key(QStringLiteral("DFWHISTORY"));
    const KeyRow& row = keyRow(KeyId::DFWHISTORY);
    fixture.click(QStringLiteral("DFWHISTORY"));
    QCOMPARE(history->text(), QStringLiteral("v"));
    // The changed caption is passed as text while the row still supplies font and colour, so the
    // new sign must be painted in the same style as the old one.
    QVERIFY(showsCaption(*history, history->text(), row));
    fixture.click(QStringLiteral("DFWHISTORY"));
    QCOMPARE(history->text(), QStringLiteral("^"));
    QVERIFY(showsCaption(*history, history->text(), row));
}

void MainWindowTest::tabGoesToTheShownTapeAndBack_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers();
    // With only two places to go to, both directions must lead to the other one.
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// The tape is the one control besides the display that a screen reader can read: Tab moves the
// keyboard between the two while the process list is shown, and the display keeps it while not.
void MainWindowTest::tabGoesToTheShownTapeAndBack() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowFixture fixture;
    SegmentDisplay* display = testkit::displayOf(*fixture.window);
    QTRY_COMPARE(QApplication::focusWidget(), display);
    QTest::keyClick(display, Qt::Key_Tab, modifiers);
    // The process list has not been shown yet, so Tab must leave the focus in place.
    QCOMPARE(QApplication::focusWidget(), display);

    fixture.click(QStringLiteral("DFWHISTORY"));
    THesapIsF* list = fixture.session.HesapIsF;
    QVERIFY(list != nullptr && list->isVisible());
    // Showing the list must not leave it as the active window; the keyboard stays with the
    // calculator until Tab moves it.
    QTRY_COMPARE(QApplication::activeWindow(), fixture.window.get());
    QTest::keyClick(display, Qt::Key_Tab, modifiers);
    QTRY_COMPARE(QApplication::activeWindow(), list);
    // The window can become active before one of its widgets has the focus, so this is waited for
    // separately; the next Tab is sent to that widget.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                QApplication::focusWidget()->window() == list);
    QCOMPARE(fixture.shown(), QStringLiteral("0"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    QTRY_COMPARE(QApplication::activeWindow(), fixture.window.get());
    QTRY_COMPARE(QApplication::focusWidget(), display);
}

void MainWindowTest::errorFromAKeyIsShownAndTheCalculatorGoesOn() {
    WindowFixture fixture;
    // 3 - 5 leaves -2 on the display, whose square root is the invalid operation. The watcher is
    // created after this, so it sees only what the root key causes.
    fixture.click(QStringLiteral("DFW3 DFWEKSI DFW5 DFWTOP"));
    testkit::MessageBoxWatcher watcher;
    fixture.click(QStringLiteral("DFWKARE"));

    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].title, QStringLiteral("VERDIKON Calculator s1.01"));
    QCOMPARE(watcher.seen[0].text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
    // The failed key leaves its operand on the display, and clearing, entering 4 and taking the
    // root then gives 2, so the error has not blocked later operations.
    QCOMPARE(fixture.shown(), QStringLiteral("-2"));
    QVERIFY(fixture.window->isVisible());
    fixture.click(QStringLiteral("DFWC DFW4 DFWKARE"));
    QCOMPARE(fixture.shown(), QStringLiteral("2"));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
