// The program's host window: it holds VdCalc1 with its construction values, keeps nothing of
// itself on the screen, and runs the calculator once from the event loop, closing when it returns.
#include <QTest>

#include "CMainU.h"
#include "CalculatorRun.h"

class HostWindowTest : public QObject {
    Q_OBJECT

private slots:
    void holdsVdCalc1WithItsConstructionValues();
    void keepsNothingOfItselfOnTheScreen();
    void runsTheCalculatorOnceAndCloses();
};

void HostWindowTest::holdsVdCalc1WithItsConstructionValues() {
    TCMainF host;
    QCOMPARE(host.objectName(), QStringLiteral("CMainF"));
    QVERIFY(host.VdCalc1 != nullptr);
    QCOMPARE(host.VdCalc1->parent(), &host);
    QCOMPARE(host.VdCalc1->objectName(), QStringLiteral("VdCalc1"));
    QVERIFY(host.VdCalc1->processListShow());
    QVERIFY(host.VdCalc1->clipBoardCopy());
    QCOMPARE(host.VdCalc1->calcCaption(), QStringLiteral("VERDIKON"));
    QCOMPARE(host.VdCalc1->calcFont(), defaultCalcFont());
    QVERIFY(!host.VdCalc1->agentOkey());
    QVERIFY(!host.VdCalc1->agentChar());
}

void HostWindowTest::keepsNothingOfItselfOnTheScreen() {
    TCMainF host;
    QVERIFY(host.isWindow());
    QVERIFY(host.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(host.geometry(), QRect(371, 296, 115, 82));
    // Qt keeps the window off the screen: it is never mapped, so it can neither show nor take
    // a click nor appear in a task bar.
    QVERIFY(host.testAttribute(Qt::WA_DontShowOnScreen));
}

namespace {
// Counts the close requests a window receives.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
};
}  // namespace

void HostWindowTest::runsTheCalculatorOnceAndCloses() {
    TCMainF host;
    CloseCounter counter;
    host.installEventFilter(&counter);
    QPointer<TMainF> calculator;
    int closesDuringRun = -1;
    testkit::CalculatorRun run([&](TMainF& window) {
        calculator = &window;
        closesDuringRun = counter.closes;
        QVERIFY(window.isModal());
        QVERIFY(!host.isVisible());
    });
    // Nothing but the event loop starts the calculator.
    QTRY_VERIFY(run.ran());
    QCOMPARE(closesDuringRun, 0);
    QTRY_COMPARE(counter.closes, 1);
    QVERIFY(calculator.isNull());
    QVERIFY(!host.isVisible());

    // No second calculator comes up.
    QTest::qWait(100);
    QVERIFY(testkit::shownCalculator() == nullptr);
    QCOMPARE(counter.closes, 1);
}

QTEST_MAIN(HostWindowTest)
#include "HostWindowTest.moc"
