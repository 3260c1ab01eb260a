#pragma once

// The offscreen window tests' kit: one fresh calculator on its own session, a snapshot of all
// that a key can change, and a watcher that answers message boxes.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include "FlatKeyButton.h"
#include "MainU.h"
#include "SegmentDisplay.h"

namespace testkit {

// Answers every message box that comes up with OK and keeps what it showed, so that a test never
// hangs on one. Make it before the step that may show a box.
class MessageBoxWatcher : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons standardButtons;
        qsizetype buttonCount = 0;
    };

    MessageBoxWatcher() {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            seen << Seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->buttons().size()};
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(5);
    }

    QStringList texts() const {
        QStringList all;
        for (const Seen& box : seen) all << box.text;
        return all;
    }

    QList<Seen> seen;

private:
    QTimer poll_;
};

// The window's controls, found by their object names.
inline SegmentDisplay* displayOf(const TMainF& window) {
    return window.findChild<SegmentDisplay*>(QStringLiteral("display"));
}
inline QLabel* memoryLabelOf(const TMainF& window) {
    return window.findChild<QLabel*>(QStringLiteral("Label1"));
}
inline QLabel* captionLabelOf(const TMainF& window) {
    return window.findChild<QLabel*>(QStringLiteral("LabelCAP"));
}
inline FlatKeyButton* keyOf(const TMainF& window, const QString& objectName) {
    return window.findChild<FlatKeyButton*>(objectName, Qt::FindDirectChildrenOnly);
}
inline FlatKeyButton* keyOf(const TMainF& window, KeyId id) {
    return keyOf(window, QString::fromLatin1(keyRow(id).objectName));
}
// The tape as the process list holds it; empty while there is no list.
inline QStringList tapeOf(const TMainF& window) {
    const THesapIsF* list = window.findChild<THesapIsF*>();
    return list != nullptr ? list->lines() : QStringList();
}

// Everything a key can change, for comparing a key press with a click: display, tape, memory
// label, history key, the four cells and the entry state.
inline QStringList stateOf(const TMainF& window) {
    const CalcEngine& engine = window.engine();
    const CalcState& calc = engine.State();
    return {"display " + displayOf(window)->indicatorstring(),
            "tape " + tapeOf(window).join(" | "),
            "memory label " + memoryLabelOf(window)->text(),
            "history key " + keyOf(window, KeyId::DFWHISTORY)->text(),
            "cells " + QString::fromStdString(engine.EntryCell().PlainText() + " " +
                                              engine.OperandCell().PlainText() + " " +
                                              engine.ResultCell().PlainText() + " " +
                                              engine.MemoryCell().PlainText()),
            QStringLiteral("new entry %1, pending '%2', typed tail '%3'")
                .arg(calc.NewEntry)
                .arg(QChar::fromLatin1(calc.PendingOp))
                .arg(QString::fromStdString(calc.PendingDecimal))};
}

// Clicks the keys named, separated by spaces ("DFW1 DFWAARTI"), with the mouse.
inline void clickKeys(const TMainF& window, const QString& names) {
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FlatKeyButton* key = keyOf(window, name);
        QVERIFY2(key != nullptr, qPrintable(name));
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

// A fresh session and a calculator window on it, shown by show().
struct CalculatorFixture {
    SessionState session;
    std::unique_ptr<TMainF> window;

    CalculatorFixture() { window = std::make_unique<TMainF>(session); }

    // Shows the window and waits until it has been activated for the first time, when the
    // process list opens if the session asks for it.
    void show() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(!session.FirstActivation);
    }

    void click(const QString& names) const { clickKeys(*window, names); }
    FlatKeyButton* key(const QString& name) const { return keyOf(*window, name); }
    QString shown() const { return displayOf(*window)->indicatorstring(); }
    QStringList state() const { return stateOf(*window); }
};

}  // namespace testkit
