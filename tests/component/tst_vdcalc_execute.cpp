// TVdCalc::Execute: each call is one independent run of a fresh calculator window that starts
// from the component's options, its caption and font.
#include <QLabel>
#include <QTest>

#include "CalculatorRun.h"
#include "HesapIsU.h"
#include "SegmentDisplay.h"
#include "VdCalc.h"

namespace {

// Runs the calculator on a SessionState that each case makes itself, and judges a run by what that
// state and the window hold. A case sets the component's properties, makes a CalculatorRun with
// the code to carry out while the window is up, and then calls Execute, which copies the
// properties into the state. Results are taken inside that code, because the window is gone once
// Execute returns; the state stays readable afterwards. The character defined here does nothing
// and serves only to be told apart from another by its pointer.
class SilentCharacter : public IAgentCtlCharacterEx {
public:
    std::int32_t MoveTo(std::int16_t, std::int16_t, AgentVariant) override { return 0; }
    std::int32_t Play(const std::string&) override { return 0; }
};

// The options as they stood at one moment of a run. They are copies, so later changes to the state
// do not alter them, and the copied character counts as one more holder while this lives.
struct UnitOptions {
    bool showProcessList = false;
    bool copyToClipboard = false;
    bool agentEnabled = false;
    AgentCharacterRef character;
};

// The values must follow the member order of UnitOptions: the first three are all bool, so a
// swapped pair would still compile.
UnitOptions optionsOf(const SessionState& unit) {
    return {unit.ShowProcessList, unit.calc.CopyToClipboard, unit.AgentEnabled,
            unit.AgentCharacter};
}

// True when some pixel of the label's picture is drawn in (nearly) the colour.
bool drawnIn(QLabel& label, const QColor& colour) {
    const QImage picture = label.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The three channel differences are added up. Against (255, 255, 0), a pixel (250,
            // 245, 5) differs by 5 + 10 + 5 = 20 and counts, while (240, 245, 0) differs by 25 and
            // does not. Blended glyph edges may miss; one pixel close enough is sufficient.
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <=
                24)
                return true;
        }
    }
    return false;
}

}  // namespace

// A slot with a _data partner runs once for each row the partner adds. Each run of a slot has its
// own SessionState, so no calculator state passes from one to the next through it.
class VdCalcExecuteTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAreCopiedAtEachRun_data();
    void optionsAreCopiedAtEachRun();
    void propertyChangedDuringARunWaitsForTheNext();
    void twoRunsAreIndependent();
    void captionShowsCalcCaptionInCalcFont_data();
    void captionShowsCalcCaptionInCalcFont();
    void editsOfTheOwnFontReachTheNextRun();
    void windowCarriesTheApplicationTitle();
};

// The last three rows set the greeting flag and the character together and then each alone, so
// that neither is copied only when the other is present.
void VdCalcExecuteTest::optionsAreCopiedAtEachRun_data() {
    QTest::addColumn<bool>("processList");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("agentOkey");
    QTest::addColumn<bool>("withCharacter");

    QTest::newRow("construction-values") << true << true << false << false;
    QTest::newRow("all-off") << false << false << false << false;
    QTest::newRow("greeting-with-character") << true << false << true << true;
    QTest::newRow("greeting-without-character") << false << true << true << false;
    QTest::newRow("character-without-greeting") << false << false << false << true;
}

void VdCalcExecuteTest::optionsAreCopiedAtEachRun() {
    QFETCH(bool, processList);
    QFETCH(bool, clipboard);
    QFETCH(bool, agentOkey);
    QFETCH(bool, withCharacter);

    SessionState unit;
    // The state is declared before the component that works on it, and so outlives it.
    TVdCalc calc(unit);
    const AgentCharacterRef character =
        withCharacter ? std::make_shared<SilentCharacter>() : AgentCharacterRef{};
    const AgentCharacterRef other = std::make_shared<SilentCharacter>();

    // The second run flips every option, so each run must copy anew.
    for (const bool flipped : {false, true}) {
        // Comparing with `flipped` keeps the row's value in the first run and inverts it in the
        // second: a row's false gives false != false, which is false, and then false != true,
        // which is true.
        calc.setProcessListShow(processList != flipped);
        calc.setClipBoardCopy(clipboard != flipped);
        calc.setAgentOkey(agentOkey != flipped);
        calc.setAgentChar(flipped ? other : character);

        UnitOptions seen;
        // The state is only copied here and checked after Execute, since a failing QCOMPARE inside
        // the lambda would return from the lambda and not from the test.
        CalculatorRun run(unit, [&](TMainF&) { seen = optionsOf(unit); });
        calc.Execute();
        QVERIFY(run.ran());
        QCOMPARE(seen.showProcessList, processList != flipped);
        QCOMPARE(seen.copyToClipboard, clipboard != flipped);
        QCOMPARE(seen.agentEnabled, agentOkey != flipped);
        // Shared pointers compare by the object they point to, so an equal but different character
        // would not pass.
        QCOMPARE(seen.character, flipped ? other : character);
        // The unit keeps its counted reference after the run, until the next run replaces it.
        QCOMPARE(unit.AgentCharacter, flipped ? other : character);
        QVERIFY(unit.MainF.isNull());
    }
}

void VdCalcExecuteTest::propertyChangedDuringARunWaitsForTheNext() {
    SessionState unit;
    TVdCalc calc(unit);
    bool listDuringRun = false;
    CalculatorRun run(unit, [&](TMainF&) {
        calc.setProcessListShow(false);
        calc.setClipBoardCopy(false);
        // Read after the setters above, yet still true: the state holds what Execute copied when
        // the run began.
        listDuringRun = unit.ShowProcessList && unit.calc.CopyToClipboard;
    });
    calc.Execute();
    QVERIFY(run.ran());
    QVERIFY(listDuringRun);
    QVERIFY(unit.ShowProcessList);

    // This run needs no code of its own; the copied options are read from the state once it is
    // over.
    CalculatorRun second(unit, [](TMainF&) {});
    calc.Execute();
    QVERIFY(!unit.ShowProcessList);
    QVERIFY(!unit.calc.CopyToClipboard);
}

void VdCalcExecuteTest::twoRunsAreIndependent() {
    SessionState unit;
    TVdCalc calc(unit);
    calc.setClipBoardCopy(false);

    // First run: memory, a finished operation on the tape, and a number being typed after it.
    QPointer<TMainF> firstWindow;
    CalcState left;
    // The keys type 12, store it with DFWM1, add 3 and finish with DFWTOP, which puts 12 + 3 = 15
    // on the tape. DFW4 and DFWNOKTA then leave a decimal waiting in PendingDecimal.
    CalculatorRun first(unit, [&](TMainF& window) {
        firstWindow = &window;
        clickKeys(window,
                  {"DFW1", "DFW2", "DFWM1", "DFWAARTI", "DFW3", "DFWTOP", "DFW4", "DFWNOKTA"});
        QVERIFY(!window.engine().MemoryCell().PlainText().empty());
        QVERIFY(unit.HesapIsF);
        QCOMPARE(unit.HesapIsF->lines(), QStringList{QStringLiteral("12 + 3 = 15")});
        // Copied by value, because the second run works on the same unit.calc.
        left = unit.calc;
    });
    calc.Execute();
    QVERIFY(first.ran());
    QVERIFY(firstWindow.isNull());  // freed by Execute
    // The operation stays recorded after DFWTOP has finished it.
    QCOMPARE(left.PendingOp, '+');
    QVERIFY(!left.PendingDecimal.empty());

    // Second run: a new window and list, cleared cells, empty tape; the entry state carries over.
    CalculatorRun second(unit, [&](TMainF& window) {
        QVERIFY(&window != firstWindow.data());
        const CalcEngine& engine = window.engine();
        QCOMPARE(engine.EntryCell().FormattedText(), "0");
        QCOMPARE(engine.OperandCell().FormattedText(), "0");
        QCOMPARE(engine.ResultCell().FormattedText(), "0");
        QCOMPARE(engine.MemoryCell().FormattedText(), "0");
        // Keeps events running until the list exists; the next line dereferences it.
        QTRY_VERIFY(unit.HesapIsF);  // made at the first activation
        QVERIFY(unit.HesapIsF->lines().isEmpty());
        // These fields live in the state and so carry over, whereas the cells checked above belong
        // to the new window's engine.
        QCOMPARE(unit.calc.NewEntry, left.NewEntry);
        QCOMPARE(unit.calc.PendingOp, left.PendingOp);
        QCOMPARE(unit.calc.PendingDecimal, left.PendingDecimal);
    });
    calc.Execute();
    QVERIFY(second.ran());
    QVERIFY(unit.HesapIsF.isNull());
}

void VdCalcExecuteTest::captionShowsCalcCaptionInCalcFont_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<CaptionFont>("font");

    QFont large(QStringLiteral("Liberation Serif"));
    // Sized in pixels because the test compares pixelSize(), which is -1 for a font sized in
    // points.
    large.setPixelSize(18);
    large.setItalic(true);
    QTest::newRow("construction-values") << QStringLiteral("VERDIKON") << defaultCalcFont();
    QTest::newRow("turkish-caption-other-font")
        << QStringLiteral("HESAP ĞÜŞİÖÇ") << CaptionFont{large, QColor(0x20, 0xC0, 0x40)};
    QTest::newRow("empty-caption") << QString() << defaultCalcFont();
}

void VdCalcExecuteTest::captionShowsCalcCaptionInCalcFont() {
    QFETCH(QString, caption);
    QFETCH(CaptionFont, font);

    SessionState unit;
    TVdCalc calc(unit);
    calc.setCalcCaption(caption);
    calc.setCalcFont(font);
    CalculatorRun run(unit, [&](TMainF& window) {
        QLabel& label = *window.captionLabel();
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.font().family(), font.font.family());
        QCOMPARE(label.font().pixelSize(), font.font.pixelSize());
        QCOMPARE(label.font().bold(), font.font.bold());
        QCOMPARE(label.font().italic(), font.font.italic());
        QCOMPARE(label.palette().color(QPalette::WindowText), font.color);
        // Works both ways: a caption must leave pixels in its colour, and an empty one must leave
        // none.
        QCOMPARE(drawnIn(label, font.color), !caption.isEmpty());
    });
    calc.Execute();
    QVERIFY(run.ran());
}

void VdCalcExecuteTest::editsOfTheOwnFontReachTheNextRun() {
    SessionState unit;
    TVdCalc calc(unit);
    calc.calcFont().color = QColor(0xFF, 0x40, 0x40);
    calc.calcFont().font.setPixelSize(14);
    // An invalid colour and size 0 match neither expected value, so the checks also fail if the
    // lambda is not reached.
    QColor shown;
    int size = 0;
    CalculatorRun run(unit, [&](TMainF& window) {
        shown = window.captionLabel()->palette().color(QPalette::WindowText);
        size = window.captionLabel()->font().pixelSize();
    });
    calc.Execute();
    QCOMPARE(shown, QColor(0xFF, 0x40, 0x40));
    QCOMPARE(size, 14);
}

void VdCalcExecuteTest::windowCarriesTheApplicationTitle() {
    // The task bar lists the calculator under its window's title.
    SessionState unit;
    TVdCalc calc(unit);
    QString title;
    CalculatorRun run(unit, [&](TMainF& window) { title = window.windowTitle(); });
    calc.Execute();
    QCOMPARE(title, QStringLiteral("VERDIKON Calculator s1.01"));
}

// Supplies the main function and the application object, which must exist before any widget is
// made.
QTEST_MAIN(VdCalcExecuteTest)
#include "tst_vdcalc_execute.moc"
