// The application's error handling: the full stop rule, and the message box that every handler's
// error ends in, after which the program goes on.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "CalculatorError.h"
#include "CalculatorFixture.h"
#include "ErrorHandler.h"

namespace {

// Throwing inside a function of its own leaves the statement after the call in a handler to
// compile as ordinary code, so a test can check that it never ran.
void fail(const char* message) { throw CalculatorError(message); }

}  // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void errorIsShownAndTheProgramGoesOn();
    void handlerWithoutErrorShowsNothing();
};

void ErrorHandlerTest::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("full stop") << "Cannot open clipboard."
                               << "Cannot open clipboard.";
    // The rows straddle the character code of '.', 0x2E: '!' (0x21), ')' (0x29), ',' (0x2C) and
    // '-' (0x2D) lie below it and get no stop, while '/' (0x2F), digits and letters lie above it
    // and get one.
    QTest::newRow("exclamation mark, before '.'") << "Stop!"
                                                  << "Stop!";
    QTest::newRow("comma, before '.'") << "a,"
                                       << "a,";
    QTest::newRow("hyphen, before '.'") << "a-"
                                        << "a-";
    QTest::newRow("slash, right after '.'") << "1/"
                                            << "1/.";
    QTest::newRow("digit") << "code 7"
                           << "code 7.";
    QTest::newRow("closing parenthesis, before '.'") << "(x)"
                                                     << "(x)";
    // The last character is U+015F, far above '.', so it gains a stop like any ASCII letter.
    QTest::newRow("letter beyond ASCII") << "Hafıza dolu: ş"
                                         << "Hafıza dolu: ş.";
    // There is no last character to look at here, and the text must stay empty rather than become
    // a lone stop.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorHandlerTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);

    QCOMPARE(errorMessageText(message), shown);
}

void ErrorHandlerTest::errorIsShownAndTheProgramGoesOn() {
    QWidget parent;
    parent.show();
    // The watcher has to exist before runGuarded, which does not return until the box is closed.
    testkit::MessageBoxWatcher watcher;

    // A handler that fails half-way, as a key's does on an overflow.
    QStringList steps;
    runGuarded(&parent, [&steps] {
        steps << QStringLiteral("before");
        fail(ErrorText::Overflow);
        steps << QStringLiteral("after");
    });

    // Back here only once the box has been shown and closed; the handler ended at its error.
    QCOMPARE(watcher.seen.size(), 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(steps, QStringList{QStringLiteral("before")});
    const testkit::MessageBoxWatcher::Seen& seen = watcher.seen.front();
    QCOMPARE(seen.title, QStringLiteral("VERDIKON Calculator s1.01"));
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(parent.isVisible());
}

void ErrorHandlerTest::handlerWithoutErrorShowsNothing() {
    testkit::MessageBoxWatcher watcher;
    int runs = 0;
    runGuarded(nullptr, [&runs] { ++runs; });
    // Running the event loop for 20 ms lets a box opened by a queued event appear before the
    // check.
    QTest::qWait(20);
    QCOMPARE(runs, 1);
    QVERIFY(watcher.seen.isEmpty());
}

QTEST_MAIN(ErrorHandlerTest)
#include "ErrorHandlerTest.moc"
