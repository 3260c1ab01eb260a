/*
 * Checks which calls the greeting makes on a character, in what order and with what arguments, and
 * that its failures stay inside it. Each test runs greetWithAgent on a fake that logs its calls as
 * text, then compares the whole log, so a missing, extra or reordered call fails. The fake's
 * statuses and throws are set before the greeting runs.
 */
#include <QTest>

#include "AgentGreeting.h"
#include "FakeCharacter.h"

namespace {

using testkit::FakeCharacter;

constexpr std::int32_t Failed = -2147467259;  // the agent's generic failure status

}  // namespace

class AgentGreetingTest : public QObject {
    Q_OBJECT

private slots:
    void movesNextToTheCalculatorThenPlays_data() {
        QTest::addColumn<QPoint>("mainTopLeft");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("centred") << QPoint(490, 340)
                                 << QStringList{"MoveTo(410, 360, 100)", "Play(PROCESS)"};
        QTest::newRow("near the left edge: negative x")
            << QPoint(30, 0) << QStringList{"MoveTo(-50, 20, 100)", "Play(PROCESS)"};
        // The target is 80 left of and 20 below the given corner. Here y is 32760 + 20 = 32780,
        // above 32767, so it becomes 32780 - 65536 = -32756, while x = 32720 still fits.
        QTest::newRow("far right wraps to 16 bits")
            << QPoint(32800, 32760) << QStringList{"MoveTo(32720, -32756, 100)", "Play(PROCESS)"};
        // Now x wraps from below: -32700 - 80 = -32780, and adding 65536 gives 32756.
        QTest::newRow("far left wraps to 16 bits")
            << QPoint(-32700, 100) << QStringList{"MoveTo(32756, 120, 100)", "Play(PROCESS)"};
    }
    void movesNextToTheCalculatorThenPlays() {
        QFETCH(QPoint, mainTopLeft);
        QFETCH(QStringList, calls);
        FakeCharacter character;
        greetWithAgent(character, mainTopLeft);
        QCOMPARE(character.calls, calls);
    }

    void failuresAreDropped_data() {
        QTest::addColumn<std::int32_t>("moveStatus");
        QTest::addColumn<bool>("moveThrows");
        QTest::addColumn<std::int32_t>("playStatus");
        QTest::addColumn<bool>("playThrows");
        QTest::addColumn<QStringList>("calls");
        const QStringList both{"MoveTo(20, 220, 100)", "Play(PROCESS)"};
        const QStringList moveOnly{"MoveTo(20, 220, 100)"};
        QTest::newRow("move fails: no play") << Failed << false << 0 << false << moveOnly;
        QTest::newRow("move throws: no play") << 0 << true << 0 << false << moveOnly;
        QTest::newRow("play fails") << 0 << false << Failed << false << both;
        QTest::newRow("play throws anything") << 0 << false << 0 << true << both;
        // Only a negative status stops the greeting: a move that returns 1 is still followed by
        // Play.
        QTest::newRow("success status above zero") << 1 << false << 1 << false << both;
    }
    void failuresAreDropped() {
        QFETCH(std::int32_t, moveStatus);
        QFETCH(bool, moveThrows);
        QFETCH(std::int32_t, playStatus);
        QFETCH(bool, playThrows);
        QFETCH(QStringList, calls);
        FakeCharacter character;
        character.moveStatus = moveStatus;
        character.moveThrows = moveThrows;
        character.playStatus = playStatus;
        character.playThrows = playThrows;
        greetWithAgent(character, {100, 200});  // must not throw
        QCOMPARE(character.calls, calls);
    }
};

// No GUI application is needed, since the test uses only points, strings and the fake.
QTEST_GUILESS_MAIN(AgentGreetingTest)
#include "AgentGreetingTest.moc"
