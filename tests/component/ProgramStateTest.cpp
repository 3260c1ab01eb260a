// The calculator's state that outlives a window belongs to the program: a host that makes a new
// component for each run gets what one component run again gives, and the state ends with the
// program. Each case is a program of its own, from its application object's start to its end.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

#include "CalculatorRun.h"
#include "FakeCharacter.h"
#include "SegmentDisplay.h"
#include "VdCalc.h"

namespace {

// What the calculator shows and copies at the end of a run.
struct Seen {
    QString display;
    QString clipboard;
};

// Runs the calculator once with the component, clicks the keys named, and closes it.
Seen runWithKeys(TVdCalc& calc, const QString& keys) {
    Seen seen;
    testkit::CalculatorRun run([&](TMainF& window) {
        testkit::clickKeys(window, keys);
        seen.display = testkit::displayOf(window)->indicatorstring();
    });
    calc.Execute();
    if (!run.ran()) return {QStringLiteral("(no run)"), {}};
    seen.clipboard = QGuiApplication::clipboard()->text();
    return seen;
}

// The program's arguments, for the application object each case makes.
int argumentCount = 1;
char programName[] = "component_program_state_test";
char* arguments[] = {programName, nullptr};

}  // namespace

class ProgramStateTest : public QObject {
    Q_OBJECT

private slots:
    void theSecondRunGoesOnFromTheFirst_data() {
        QTest::addColumn<bool>("newComponent");
        QTest::newRow("one component run twice") << false;
        QTest::newRow("a new component, the first one gone") << true;
    }

    // "5 ," leaves a comma waiting; the next run's "3" takes it: 0,3 + 1 = 1,3.
    void theSecondRunGoesOnFromTheFirst() {
        QFETCH(bool, newComponent);
        QApplication program(argumentCount, arguments);
        auto calc = std::make_unique<TVdCalc>();
        runWithKeys(*calc, QStringLiteral("DFW5 DFWNOKTA"));
        if (newComponent) {
            calc.reset();
            calc = std::make_unique<TVdCalc>();
        }
        const Seen seen = runWithKeys(*calc, QStringLiteral("DFW3 DFWAARTI DFW1 DFWTOP"));
        QCOMPARE(seen.display, QStringLiteral("1,3"));
        QCOMPARE(seen.clipboard, QStringLiteral("1,3"));
    }

    // The program keeps the agent character a run was handed after its component is gone, and
    // lets it go when the program ends.
    void theAgentCharacterLastsAsLongAsTheProgram() {
        const auto character = std::make_shared<testkit::FakeCharacter>();
        {
            QApplication program(argumentCount, arguments);
            {
                TVdCalc calc;
                calc.setAgentChar(character);
                runWithKeys(calc, {});
            }
            QCOMPARE(character.use_count(), 2);
        }
        QCOMPARE(character.use_count(), 1);
    }
};

QTEST_APPLESS_MAIN(ProgramStateTest)
#include "ProgramStateTest.moc"
