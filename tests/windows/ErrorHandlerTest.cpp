// The application's error handling: the full stop rule, and the message box that every handler's
// error ends in, after which the program goes on.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CalculatorError.h"
#include "ErrorHandler.h"

namespace {

// What the modal message box showed; read and closed from inside its own event loop.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
};

void watchForMessageBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.standardButtons = box->standardButtons();
        seen.buttonCount = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
}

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
    QTest::newRow("letter beyond ASCII") << "Hafıza dolu: ş"
                                         << "Hafıza dolu: ş.";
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
    SeenBox seen;
    watchForMessageBox(seen);

    // A handler that fails half-way, as a key's does on an overflow.
    QStringList steps;
    runGuarded(&parent, [&steps] {
        steps << QStringLiteral("before");
        fail(ErrorText::Overflow);
        steps << QStringLiteral("after");
    });

    // Back here only once the box has been shown and closed; the handler ended at its error.
    QVERIFY(seen.shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(steps, QStringList{QStringLiteral("before")});
    QCOMPARE(seen.title, QStringLiteral("VERDIKON Calculator s1.01"));
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(parent.isVisible());
}

void ErrorHandlerTest::handlerWithoutErrorShowsNothing() {
    SeenBox seen;
    watchForMessageBox(seen);
    int runs = 0;
    runGuarded(nullptr, [&runs] { ++runs; });
    QTest::qWait(20);
    QCOMPARE(runs, 1);
    QVERIFY(!seen.shown);
}

QTEST_MAIN(ErrorHandlerTest)
#include "ErrorHandlerTest.moc"
