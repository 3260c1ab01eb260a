// The calculator window with its process list on the offscreen platform: the list's life cycle,
// docking, the history key, the tape, the keyboard in both windows and the agent greeting.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "CalculatorFixture.h"
#include "ErrorHandler.h"
#include "FakeCharacter.h"
#include "FlatKeyButton.h"
#include "Fonts.h"
#include "KeyLayout.h"
#include "KeyboardMapCases.h"
#include "MainU.h"
#include "SegmentDisplay.h"

namespace {

// A character whose calls record whether the process list was open when each came.
std::shared_ptr<testkit::FakeCharacter> listWatchingCharacter(const SessionState& session) {
    return std::make_shared<testkit::FakeCharacter>([&session] {
        return session.HesapIsF && session.HesapIsF->isVisible() ? QStringLiteral(" list open")
                                                                 : QStringLiteral(" list closed");
    });
}

// A calculator with the helpers the list tests share.
struct Calculator : testkit::CalculatorFixture {
    explicit Calculator(bool showList = false) { session.ShowProcessList = showList; }
    THesapIsF* list() const { return session.HesapIsF; }
    QPlainTextEdit* memo() const { return list()->findChild<QPlainTextEdit*>("MemoISLEM"); }
    QString caption() const { return testkit::keyOf(*window, KeyId::DFWHISTORY)->text(); }
    QPoint listPlace() const { return list()->frameGeometry().topLeft(); }
    QPoint docked(int inset) const {
        return window->frameGeometry().topLeft() + QPoint(inset, -96);
    }
};

// Hands every event for an object to a function first; the function says whether the event
// goes no further.
class EventHook : public QObject {
public:
    EventHook(QObject& watched, std::function<bool(QEvent*)> hook) : hook_(std::move(hook)) {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return hook_(event); }

private:
    std::function<bool(QEvent*)> hook_;
};

// A state in which every handler leaves a different mark: memory 7, a finished sum on the tape,
// '+' pending and the entry 45.
const QString kBusy = QStringLiteral("DFW7 DFWM1 DFW1 DFW2 DFWAARTI DFW3 DFWTOP DFW4 DFW5");

}  // namespace

class CalculatorListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void showCreatesAHiddenEmptyList() {
        Calculator calc;
        calc.show();
        QVERIFY(calc.list());
        QVERIFY(!calc.list()->isVisible());
        QVERIFY(testkit::tapeOf(*calc.window).isEmpty());
        QCOMPARE(calc.caption(), QString("^"));
        QCOMPARE(testkit::keyOf(*calc.window, "DFWKARE")->text(), QString::fromUtf8("\u221A"));
    }

    // The list is made, hidden and empty, as the window is shown: keys before the first
    // activation put their lines on it, and the activation keeps that list.
    void listIsMadeHiddenAtShow() {
        Calculator calc;
        calc.window->show();
        QPointer<THesapIsF> made = calc.list();
        QVERIFY(made);
        QVERIFY(!made->isVisible());
        QVERIFY(testkit::tapeOf(*calc.window).isEmpty());
        QVERIFY(calc.session.FirstActivation);
        calc.click("DFW1 DFW2 DFWAARTI DFW3 DFWTOP");
        QCOMPARE(calc.list(), made.data());
        QCOMPARE(testkit::tapeOf(*calc.window), QStringList{"12 + 3 = 15"});
        QTRY_VERIFY(!calc.session.FirstActivation);
        QCOMPARE(calc.list(), made.data());
        QCOMPARE(testkit::tapeOf(*calc.window), QStringList{"12 + 3 = 15"});

        // Closed before its first activation: the list goes with the window.
        Calculator closed;
        closed.window->show();
        closed.window->close();
        QTest::qWait(20);
        QVERIFY(closed.list() == nullptr);
    }

    void listOpensAtFirstActivationWhenAsked_data() {
        QTest::addColumn<bool>("showList");
        QTest::newRow("asked") << true;
        QTest::newRow("not asked") << false;
    }
    void listOpensAtFirstActivationWhenAsked() {
        QFETCH(bool, showList);
        Calculator calc(showList);
        calc.show();
        QTRY_COMPARE(calc.list()->isVisible(), showList);
        QCOMPARE(calc.caption(), QString(showList ? "v" : "^"));
        if (showList) QTRY_COMPARE(calc.listPlace(), calc.docked(20));
    }

    // The first activation comes as soon as the window is on the screen, before its first paint,
    // whether or not the window system activates the window then: on X11 the window manager does
    // so only after a round of its work, and the list opened then would need another.
    void firstActivationComesWithTheFirstExposure() {
        Calculator calc(true);
        EventHook noActivation(
            *calc.window, [](QEvent* event) { return event->type() == QEvent::WindowActivate; });
        std::optional<bool> listOpenAtFirstPaint;
        EventHook firstPaint(*testkit::displayOf(*calc.window), [&](QEvent* event) {
            if (event->type() == QEvent::Paint && !listOpenAtFirstPaint)
                listOpenAtFirstPaint = calc.list() != nullptr && calc.list()->isVisible() &&
                                       calc.caption() == QString("v");
            return false;
        });
        calc.window->show();
        QTRY_VERIFY(listOpenAtFirstPaint.has_value());
        QVERIFY(*listOpenAtFirstPaint);
        QVERIFY(!calc.session.FirstActivation);
    }

    void historyKeyDocksAndFollowsTheWindow() {
        Calculator calc;
        calc.show();
        calc.window->move(400, 300);
        calc.click("DFWHISTORY");
        QVERIFY(calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("v"));
        QCOMPARE(calc.listPlace(), QPoint(420, 204));

        calc.window->move(30, 50);  // near the screen's corner: the list reaches above it
        QTRY_COMPARE(calc.listPlace(), QPoint(50, -46));

        // A size notification docks with its own inset, shown or hidden.
        QResizeEvent resized(calc.window->size(), calc.window->size());
        QApplication::sendEvent(calc.window.get(), &resized);
        QCOMPARE(calc.listPlace(), QPoint(55, -46));
        calc.click("DFWHISTORY");
        calc.window->move(200, 500);
        QApplication::sendEvent(calc.window.get(), &resized);
        QCOMPARE(calc.listPlace(), QPoint(225, 404));
        // Showing it again puts it back at the usual inset.
        calc.click("DFWHISTORY");
        QCOMPARE(calc.listPlace(), QPoint(220, 404));
    }

    void hiddenListDoesNotFollow() {
        Calculator calc;
        calc.show();
        calc.window->move(400, 300);
        calc.click("DFWHISTORY DFWHISTORY");
        const QPoint before = calc.listPlace();
        calc.window->move(100, 600);
        QCOMPARE(calc.listPlace(), before);
    }

    void togglingTwiceKeepsTheLines() {
        Calculator calc;
        calc.show();
        calc.click("DFWHISTORY DFW1 DFW2 DFWAARTI DFW3 DFWTOP");
        const QStringList lines{"12 + 3 = 15"};
        QCOMPARE(testkit::tapeOf(*calc.window), lines);
        calc.click("DFWHISTORY");
        QVERIFY(!calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("^"));
        calc.click("DFWHISTORY");
        QVERIFY(calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("v"));
        QCOMPARE(testkit::tapeOf(*calc.window), lines);
        QCOMPARE(calc.memo()->toPlainText(), QString("12 + 3 = 15"));
    }

    void tapeWorksWhileTheListIsHidden() {
        Calculator calc;
        calc.show();
        calc.click("DFW1 DFW2 DFWAARTI DFW3 DFWTOP");
        calc.click("DFWC");  // clears the hidden list
        QVERIFY(testkit::tapeOf(*calc.window).isEmpty());
        calc.click("DFW2 DFWCARPI DFW4 DFWTOP");
        calc.click("DFWHISTORY");
        QCOMPARE(calc.memo()->toPlainText(), QString("2 * 4 = 8"));
    }

    void everyShowStartsAnEmptyList() {
        Calculator calc(true);
        calc.show();
        calc.click("DFW1 DFW2 DFWAARTI DFW3 DFWTOP");
        QPointer<THesapIsF> first = calc.list();
        QVERIFY(first->isVisible());
        calc.click("DFWAOLButton1");
        QVERIFY(!calc.window->isVisible());
        QVERIFY(first.isNull());  // closing frees the list with its window
        QVERIFY(!calc.list());

        calc.show();
        QVERIFY(calc.list());
        QVERIFY(testkit::tapeOf(*calc.window).isEmpty());
        QTRY_VERIFY(calc.list()->isVisible());  // the new first activation opened it again
        QCOMPARE(calc.caption(), QString("v"));
    }

    void historyKeyFollowsTheListWhateverHidesIt() {
        Calculator calc;
        calc.show();
        calc.click("DFWHISTORY");
        calc.list()->close();  // the window manager's close command
        QVERIFY(!calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("^"));
        calc.click("DFWHISTORY");  // one click opens it again
        QVERIFY(calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("v"));
    }

    // Where the compositor puts the list somewhere else than docked, the tape goes where it
    // would sit docked inside the calculator's window: the window grows upward by the list's
    // height, its body and keys move down by as much, and the tape comes and goes with the
    // history key as a part of the window and of its shape.
    void compositorPlacingTheListTakesTheTapeInside() {
        Calculator calc(true);
        calc.show();
        QTRY_VERIFY(calc.list()->isVisible());
        calc.click("DFW1 DFW2 DFWAARTI DFW3 DFWTOP");
        calc.list()->windowHandle()->setPosition(390, 336);  // the compositor's place for it
        QTRY_VERIFY(!calc.list()->isWindow());

        QCOMPARE(calc.window->size(), QSize(299, 440));
        for (const KeyRow& row : kKeyLayout)
            QCOMPARE(calc.key(QString::fromLatin1(row.objectName))->geometry(),
                     row.geometry.translated(0, 96));
        QCOMPARE(testkit::displayOf(*calc.window)->geometry(), QRect(38, 146, 210, 33));
        QCOMPARE(calc.list()->parentWidget(), calc.window.get());
        QCOMPARE(calc.list()->geometry(), QRect(20, 0, 244, 96));
        QVERIFY(calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("v"));
        QCOMPARE(testkit::tapeOf(*calc.window), QStringList{"12 + 3 = 15"});

        const QPoint inTheTape(30, 10), besideTheTape(5, 10), inTheBody(15, 96 + 150),
            bodyCorner(1, 96 + 1);
        QVERIFY(calc.window->mask().contains(inTheTape));
        QVERIFY(calc.window->mask().contains(inTheBody));
        QVERIFY(!calc.window->mask().contains(besideTheTape));
        QVERIFY(!calc.window->mask().contains(bodyCorner));
        calc.click("DFWHISTORY");
        QVERIFY(!calc.list()->isVisible());
        QCOMPARE(calc.caption(), QString("^"));
        QVERIFY(!calc.window->mask().contains(inTheTape));
        QVERIFY(calc.window->mask().contains(inTheBody));
        calc.click("DFWHISTORY");
        QVERIFY(calc.list()->isVisible());
        QVERIFY(calc.window->mask().contains(inTheTape));
        QCOMPARE(testkit::tapeOf(*calc.window), QStringList{"12 + 3 = 15"});

        // Typed in the tape, a key acts once, as in the list's own window.
        QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(calc.memo(), &five);
        QCOMPARE(calc.shown(), QString("5"));

        // The next run's list is inside from the start, the window as it was.
        calc.click("DFWAOLButton1");
        calc.show();
        QTRY_VERIFY(calc.list()->isVisible());
        QVERIFY(!calc.list()->isWindow());
        QCOMPARE(calc.list()->geometry(), QRect(20, 0, 244, 96));
        QCOMPARE(calc.window->size(), QSize(299, 440));
        QCOMPARE(calc.key("DFW7")->geometry(), keyRow(KeyId::DFW7).geometry.translated(0, 96));
    }

    // The list that follows the calculator's moves stays a window of its own.
    void listFollowingTheCalculatorStaysAWindow() {
        Calculator calc(true);
        calc.show();
        QTRY_VERIFY(calc.list()->isVisible());
        for (int step = 1; step <= 5; ++step) calc.window->move(300 + 7 * step, 400 + 5 * step);
        QTRY_COMPARE(calc.listPlace(), calc.docked(20));
        QTest::qWait(50);
        QVERIFY(calc.list()->isWindow());
        QCOMPARE(calc.window->size(), QSize(299, 344));
    }

    void keyInEitherWindowIsAClick_data() {
        keytable::AddColumns();
        keytable::AddRows("calculator: ");
        keytable::AddRows("list: ");
    }
    void keyInEitherWindowIsAClick() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        const bool inTheList = QByteArray(QTest::currentDataTag()).startsWith("list: ");

        Calculator typed, clicked;
        for (Calculator* calc : {&typed, &clicked}) {
            calc->show();
            if (inTheList) calc->click("DFWHISTORY");
            calc->click(kBusy);
        }
        const QStringList before = clicked.state();
        for (const QString& name : keys) clicked.click(name);

        QWidget* target =
            inTheList ? static_cast<QWidget*>(typed.memo()) : testkit::displayOf(*typed.window);
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &event);
        QCOMPARE(typed.state(), clicked.state());
        // Every handler leaves its own mark on the busy state: a key that should act, did.
        QCOMPARE(typed.state() == before, keys.isEmpty());
    }

    // Ctrl+V and Shift+Insert, in the calculator or in its list, enter the clipboard's number as
    // typing it would; a text that is no number enters nothing and says so under the title.
    void pasteKeysEnterTheClipboardsNumber_data() {
        QTest::addColumn<bool>("inTheList");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        const int v = Qt::Key_V;
        const int insert = Qt::Key_Insert;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("ctrl+v in the calculator") << false << v << ctrl << "15"
                                                  << "15"
                                                  << "";
        QTest::newRow("shift+insert in the calculator") << false << insert << shift << " -12,5 "
                                                        << "-12,5"
                                                        << "";
        QTest::newRow("ctrl+v in the list") << true << v << ctrl << "1.234"
                                            << "1.234"
                                            << "";
        QTest::newRow("shift+insert in the list") << true << insert << shift << "0,5"
                                                  << "0,5"
                                                  << "";
        QTest::newRow("text") << false << v << ctrl << "abc"
                              << "45" << QString::fromUtf8("Panodaki metin bir sayı değil.");
        QTest::newRow("empty, in the list") << true << insert << shift << ""
                                            << "45" << QString::fromUtf8("Pano boş.");
    }
    void pasteKeysEnterTheClipboardsNumber() {
        QFETCH(bool, inTheList);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(QString, error);

        Calculator calc;
        calc.show();
        if (inTheList) calc.click("DFWHISTORY");
        calc.click(kBusy);
        QGuiApplication::clipboard()->setText(clipboard);
        testkit::MessageBoxWatcher watcher;
        QWidget* target =
            inTheList ? static_cast<QWidget*>(calc.memo()) : testkit::displayOf(*calc.window);
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
        QCOMPARE(calc.shown(), shown);
        QCOMPARE(watcher.texts(), error.isEmpty() ? QStringList() : QStringList{error});
        for (const testkit::MessageBoxWatcher::Seen& box : watcher.seen)
            QCOMPARE(box.title, QString::fromUtf8(kApplicationTitle));
    }

    void errorFromTheKeyboardIsShownAndTheCalculatorGoesOn() {
        Calculator calc;
        calc.show();
        testkit::MessageBoxWatcher watcher;
        for (const char* character : {"3", "-", "5", "\r", "@"}) {
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(character));
            QApplication::sendEvent(testkit::displayOf(*calc.window), &event);
        }
        QCOMPARE(watcher.texts(), QStringList{"Invalid floating point operation."});
        QVERIFY(calc.window->isVisible());
        calc.click("DFWC DFW4");
        QCOMPARE(testkit::displayOf(*calc.window)->indicatorstring(), QString("4"));
    }

    void greetingComesOnceAfterTheListOpens() {
        Calculator calc(true);
        auto character = listWatchingCharacter(calc.session);
        calc.session.AgentEnabled = true;
        calc.session.AgentCharacter = character;
        calc.show();
        const QPoint at = calc.window->frameGeometry().topLeft();
        const QString move =
            QStringLiteral("MoveTo(%1, %2, 100) list open").arg(at.x() - 80).arg(at.y() + 20);
        QCOMPARE(character->calls, QStringList({move, "Play(PROCESS)"}));

        // Going to the list and back, or closing and opening it, greets no second time.
        calc.list()->activateWindow();
        QTRY_VERIFY(calc.list()->isActiveWindow());
        calc.window->activateWindow();
        QTRY_VERIFY(calc.window->isActiveWindow());
        calc.click("DFWHISTORY DFWHISTORY");
        QCOMPARE(character->calls.size(), 2);

        // The next run greets again, here with the calculator near the screen's left edge.
        calc.click("DFWAOLButton1");
        calc.window->move(30, 10);
        calc.show();
        QCOMPARE(character->calls.mid(2),
                 QStringList({"MoveTo(-50, 30, 100) list open", "Play(PROCESS)"}));
    }

    void failedGreetingSaysNothing() {
        Calculator calc;
        auto character = listWatchingCharacter(calc.session);
        character->moveStatus = -1;
        calc.session.AgentEnabled = true;
        calc.session.AgentCharacter = character;
        testkit::MessageBoxWatcher watcher;
        calc.show();
        QCOMPARE(character->calls.size(), 1);  // MoveTo failed: no Play
        QVERIFY(character->calls.front().startsWith("MoveTo("));
        QTest::qWait(30);
        QVERIFY(watcher.texts().isEmpty());
        calc.click("DFW8");
        QCOMPARE(testkit::displayOf(*calc.window)->indicatorstring(), QString("8"));
    }

    void greetingNeedsBothTheSwitchAndACharacter_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withCharacter");
        QTest::addColumn<int>("calls");
        QTest::newRow("enabled, no character") << true << false << 0;
        QTest::newRow("character, not enabled") << false << true << 0;
        QTest::newRow("both") << true << true << 2;
    }
    void greetingNeedsBothTheSwitchAndACharacter() {
        QFETCH(bool, enabled);
        QFETCH(bool, withCharacter);
        QFETCH(int, calls);
        Calculator calc;
        auto character = listWatchingCharacter(calc.session);
        calc.session.AgentEnabled = enabled;
        if (withCharacter) calc.session.AgentCharacter = character;
        calc.show();
        QCOMPARE(character->calls.size(), calls);
        QVERIFY(!calc.list()->isVisible());  // the list stays closed when not asked for
    }
};

QTEST_MAIN(CalculatorListTest)
#include "CalculatorListTest.moc"
