#include "CMainU.h"

#include <QCoreApplication>
#include <QEvent>

#include "CalculatorProgram.h"

namespace {
// Asks the host to run the calculator, from the event loop.
const QEvent::Type kRunCalculator = static_cast<QEvent::Type>(QEvent::User + 1);
}  // namespace

TCMainF::TCMainF(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), VdCalc1(new TVdCalc(this)) {
    setObjectName(QStringLiteral("CMainF"));
    setWindowTitle(QStringLiteral("CMainF"));
    setGeometry(371, 296, 115, 82);
    // Should anyone show the host, Qt keeps it off the screen: it can neither flash, nor take a
    // click, nor add a task-bar entry.
    setAttribute(Qt::WA_DontShowOnScreen);
    VdCalc1->setObjectName(QStringLiteral("VdCalc1"));
    prepareCalculatorApplication();
    // The calculator runs once, as soon as the event loop starts. Not from a show of the host:
    // showing even a window that never reaches the screen first brings up the accessibility
    // bridge and its session-bus connection, which would hold the calculator back. Not from an
    // activation either, which a window manager never sends for a window it never maps. High
    // priority puts the run before the work Qt queued while starting.
    QCoreApplication::postEvent(this, new QEvent(kRunCalculator), Qt::HighEventPriority);
}

bool TCMainF::event(QEvent* event) {
    if (event->type() != kRunCalculator) return QWidget::event(event);
    FormActivate();
    return true;
}

void TCMainF::FormActivate() {
    executeShowingErrors(*VdCalc1, this);
    // Also after a calculator that could not be put up: the host has no task-bar entry from
    // which the user could end a program left without a window.
    close();
}

void TCMainF::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The host is the program's main window: closing it ends the program.
    QCoreApplication::quit();
}
