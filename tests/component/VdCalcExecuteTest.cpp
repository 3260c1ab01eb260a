// TVdCalc::Execute: each call is one independent run of a fresh calculator window that starts
// from the component's options, its caption and font, and from the state the program holds.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CalculatorRun.h"
#include "FakeCharacter.h"
#include "HesapIsU.h"
#include "Pictures.h"
#include "SegmentDisplay.h"
#include "VdCalc.h"

namespace {

using CharacterRef = std::shared_ptr<testkit::FakeCharacter>;

// What a run made of the list and clipboard options, as its window shows them.
struct TakenOptions {
    bool listOpen = false;
    bool copiesResults = false;
};

void readTakenOptions(TMainF& window, TakenOptions& taken) {
    // The show makes the list; the first activation opens it when asked for, and greets.
    QTRY_VERIFY(window.findChild<THesapIsF*>() != nullptr);
    taken.listOpen = window.findChild<THesapIsF*>()->isVisible();
    taken.copiesResults = window.engine().State().CopyToClipboard;
}

// True when some pixel of the label's picture is drawn in (nearly) the colour.
bool drawnIn(QLabel& label, const QColor& colour) {
    const QImage picture = label.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <=
                24)
                return true;
        }
    }
    return false;
}

// The caption's place as the window shows it, and as a plain label of the caption's text, font,
// colour and alignment shows it there instead.
QPair<QImage, QImage> captionAndPlainLabel(TMainF& window) {
    QLabel& caption = *testkit::captionLabelOf(window);
    const QImage shown = window.grab(caption.geometry()).toImage();
    QLabel plain(caption.text(), &window);
    plain.setFont(caption.font());
    plain.setPalette(caption.palette());
    plain.setAlignment(caption.alignment());
    plain.setGeometry(caption.geometry());
    caption.hide();
    plain.show();
    const QImage asPlain = window.grab(caption.geometry()).toImage();
    caption.show();
    return {shown, asPlain};
}

}  // namespace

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
    void iconIsTheWindowsOwn();
    void hostWindowsTakeNoInputDuringARun();
};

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

    TVdCalc calc;
    const CharacterRef character =
        withCharacter ? std::make_shared<testkit::FakeCharacter>() : nullptr;
    const CharacterRef other = std::make_shared<testkit::FakeCharacter>();

    // The second run flips every option, so each run must copy anew.
    for (const bool flipped : {false, true}) {
        const CharacterRef& given = flipped ? other : character;
        calc.setProcessListShow(processList != flipped);
        calc.setClipBoardCopy(clipboard != flipped);
        calc.setAgentOkey(agentOkey != flipped);
        calc.setAgentChar(given);
        const qsizetype greetingsBefore = given ? given->greetings() : 0;

        TakenOptions taken;
        testkit::CalculatorRun run([&](TMainF& window) { readTakenOptions(window, taken); });
        calc.Execute();
        QVERIFY(run.ran());
        QCOMPARE(taken.listOpen, processList != flipped);
        QCOMPARE(taken.copiesResults, clipboard != flipped);
        if (given) {
            QCOMPARE(given->greetings() - greetingsBefore, agentOkey != flipped ? 1 : 0);
            // The calculator keeps its counted reference after the run, until the next run
            // replaces it: held here, by the component and by the calculator.
            QCOMPARE(given.use_count(), 3);
        }
    }
    if (character) QCOMPARE(character.use_count(), 1);
}

void VdCalcExecuteTest::propertyChangedDuringARunWaitsForTheNext() {
    TVdCalc calc;
    TakenOptions taken;
    testkit::CalculatorRun run([&](TMainF& window) {
        calc.setProcessListShow(false);
        calc.setClipBoardCopy(false);
        readTakenOptions(window, taken);
    });
    calc.Execute();
    QVERIFY(run.ran());
    QVERIFY(taken.listOpen);
    QVERIFY(taken.copiesResults);

    testkit::CalculatorRun second([&](TMainF& window) { readTakenOptions(window, taken); });
    calc.Execute();
    QVERIFY(second.ran());
    QVERIFY(!taken.listOpen);
    QVERIFY(!taken.copiesResults);
}

void VdCalcExecuteTest::twoRunsAreIndependent() {
    TVdCalc calc;
    calc.setClipBoardCopy(false);

    // First run: memory, a finished operation on the tape, and a number being typed after it.
    QPointer<TMainF> firstWindow;
    QPointer<THesapIsF> firstList;
    CalcState left;
    testkit::CalculatorRun first([&](TMainF& window) {
        firstWindow = &window;
        testkit::clickKeys(window,
                           QStringLiteral("DFW1 DFW2 DFWM1 DFWAARTI DFW3 DFWTOP DFW4 DFWNOKTA"));
        QVERIFY(!window.engine().MemoryCell().PlainText().empty());
        firstList = window.findChild<THesapIsF*>();
        QVERIFY(firstList);
        QCOMPARE(firstList->lines(), QStringList{QStringLiteral("12 + 3 = 15")});
        left = window.engine().State();
    });
    calc.Execute();
    QVERIFY(first.ran());
    QVERIFY(firstWindow.isNull());  // freed by Execute
    QVERIFY(firstList.isNull());
    QCOMPARE(left.PendingOp, '+');
    QVERIFY(!left.PendingDecimal.empty());

    // Second run: a new window and list, cleared cells, empty tape; the entry state carries over.
    QPointer<THesapIsF> secondList;
    testkit::CalculatorRun second([&](TMainF& window) {
        const CalcEngine& engine = window.engine();
        QCOMPARE(engine.EntryCell().FormattedText(), "0");
        QCOMPARE(engine.OperandCell().FormattedText(), "0");
        QCOMPARE(engine.ResultCell().FormattedText(), "0");
        QCOMPARE(engine.MemoryCell().FormattedText(), "0");
        QVERIFY(window.findChild<THesapIsF*>() != nullptr);  // made as the window was shown
        secondList = window.findChild<THesapIsF*>();
        QVERIFY(secondList->lines().isEmpty());
        QCOMPARE(engine.State().NewEntry, left.NewEntry);
        QCOMPARE(engine.State().PendingOp, left.PendingOp);
        QCOMPARE(engine.State().PendingDecimal, left.PendingDecimal);
    });
    calc.Execute();
    QVERIFY(second.ran());
    QVERIFY(secondList.isNull());
}

void VdCalcExecuteTest::captionShowsCalcCaptionInCalcFont_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<CaptionFont>("font");

    QFont large(QStringLiteral("Liberation Serif"));
    large.setPixelSize(18);
    large.setItalic(true);
    QTest::newRow("construction-values") << QStringLiteral("VERDIKON") << defaultCalcFont();
    QTest::newRow("turkish-caption-other-font")
        << QStringLiteral("HESAP ĞÜŞİÖÇ") << CaptionFont{large, QColor(0x20, 0xC0, 0x40)};
    QTest::newRow("empty-caption") << QString() << defaultCalcFont();
    // Near the caption the build draws, yet not it: drawn with the font.
    QTest::newRow("construction-caption-in-red")
        << QStringLiteral("VERDIKON") << CaptionFont{defaultCalcFont().font, Qt::red};
    QTest::newRow("other-caption-in-construction-font")
        << QStringLiteral("HESAP") << defaultCalcFont();
}

void VdCalcExecuteTest::captionShowsCalcCaptionInCalcFont() {
    QFETCH(QString, caption);
    QFETCH(CaptionFont, font);

    TVdCalc calc;
    calc.setCalcCaption(caption);
    calc.setCalcFont(font);
    testkit::CalculatorRun run([&](TMainF& window) {
        QLabel& label = *testkit::captionLabelOf(window);
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.font().family(), font.font.family());
        QCOMPARE(label.font().pixelSize(), font.font.pixelSize());
        QCOMPARE(label.font().bold(), font.font.bold());
        QCOMPARE(label.font().italic(), font.font.italic());
        QCOMPARE(label.palette().color(QPalette::WindowText), font.color);
        QCOMPARE(drawnIn(label, font.color), !caption.isEmpty());
        const auto [shown, asPlainLabel] = captionAndPlainLabel(window);
        QCOMPARE(shown, asPlainLabel);
    });
    calc.Execute();
    QVERIFY(run.ran());
}

void VdCalcExecuteTest::editsOfTheOwnFontReachTheNextRun() {
    TVdCalc calc;
    calc.calcFont().color = QColor(0xFF, 0x40, 0x40);
    calc.calcFont().font.setPixelSize(14);
    QColor shown;
    int size = 0;
    testkit::CalculatorRun run([&](TMainF& window) {
        shown = testkit::captionLabelOf(window)->palette().color(QPalette::WindowText);
        size = testkit::captionLabelOf(window)->font().pixelSize();
    });
    calc.Execute();
    QCOMPARE(shown, QColor(0xFF, 0x40, 0x40));
    QCOMPARE(size, 14);
}

void VdCalcExecuteTest::windowCarriesTheApplicationTitle() {
    // The task bar lists the calculator under its window's title.
    TVdCalc calc;
    QString title;
    testkit::CalculatorRun run([&](TMainF& window) { title = window.windowTitle(); });
    calc.Execute();
    QCOMPARE(title, QStringLiteral("VERDIKON Calculator s1.01"));
}

void VdCalcExecuteTest::iconIsTheWindowsOwn() {
    // Task bars show the calculator's icon; the program that embeds it keeps its own.
    TVdCalc calc;
    QImage icon;
    QImage list;
    bool applicationIconSet = true;
    testkit::CalculatorRun run([&](TMainF& window) {
        icon = window.windowIcon().pixmap(64).toImage();
        list = window.findChild<THesapIsF*>()->windowIcon().pixmap(64).toImage();
        applicationIconSet = !QGuiApplication::windowIcon().isNull();
    });
    calc.Execute();
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             builtIcon().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(list, icon);
    QVERIFY(!applicationIconSet);
}

void VdCalcExecuteTest::hostWindowsTakeNoInputDuringARun() {
    // A host's window with a button that would start the calculator, and one the host itself
    // has switched off.
    QWidget host;
    auto* execute = new QPushButton(QStringLiteral("Execute"), &host);
    int handled = 0;
    connect(execute, &QPushButton::clicked, this, [&handled] { ++handled; });
    host.show();
    QWidget switchedOff;
    switchedOff.setEnabled(false);
    switchedOff.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(QTest::qWaitForWindowExposed(&switchedOff));

    TVdCalc calc;
    calc.setClipBoardCopy(false);
    for (int run = 1; run <= 2; ++run) {
        int handledDuringTheRun = -1;
        QString typed;
        testkit::CalculatorRun during([&](TMainF& window) {
            QTest::mouseClick(execute, Qt::LeftButton);
            execute->click();
            handledDuringTheRun = handled;
            // The calculator itself takes input, from the keyboard as well.
            QTRY_VERIFY(window.isActiveWindow());
            QVERIFY(window.isEnabled());
            // Keys go where the keyboard is (the digits may follow a comma an earlier run left).
            QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("42"));
            typed = testkit::displayOf(window)->indicatorstring();
        });
        calc.Execute();
        QVERIFY(during.ran());
        QCOMPARE(handledDuringTheRun, run - 1);
        QVERIFY2(typed.endsWith(QLatin1String("42")), qPrintable(typed));

        // After the run the host works again; the window it had switched off stays off.
        QVERIFY(!switchedOff.isEnabled());
        QTest::mouseClick(execute, Qt::LeftButton);
        QCOMPARE(handled, run);
    }
}

QTEST_MAIN(VdCalcExecuteTest)
#include "VdCalcExecuteTest.moc"
