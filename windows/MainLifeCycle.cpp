// The calculator window's life cycle: shown, first activated (the process list opens when asked
// for, the agent greets), moved and resized (the list follows), closed (the list is freed).

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include "AgentGreeting.h"
#include "Docking.h"
#include "DragLabel.h"
#include "FlatKeyButton.h"
#include "ImageForm.h"
#include "MainU.h"
#include "SegmentDisplay.h"

void TMainF::showing() {
    dispatch(&TMainF::FormShow);
    // The first activation opens the list and greets. It comes as soon as the window is on the
    // screen, before its first paint: the window manager's own activation follows only after a
    // round of its work, and the list, a window of its own, then needs another round before it
    // is up. The window manager's activation finds the first one done.
    if (QWindow* shownIn = windowHandle()) shownIn->installEventFilter(this);
    // A window manager gives the keyboard to a window it maps; without one nobody does, so ask
    // for it once the window is up.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow()) activateWindow();
    });
}

bool TMainF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (isVisible()) dispatch(&TMainF::FormActivate);
    }
    return QDialog::eventFilter(watched, event);
}

bool TMainF::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) dispatch(&TMainF::FormActivate);
    return QDialog::event(event);
}

void TMainF::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

void TMainF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TMainF::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    processList_.followMove();
}

void TMainF::FormShow() {
    engine_.ResetCells();
    key(KeyId::DFWKARE)->setText(QString::fromUtf8(kRadicalSign));
    processList_.renew();
    showHistoryCaption(false);
    session_.FirstActivation = true;
}

void TMainF::FormActivate() {
    if (!session_.FirstActivation) return;
    // Cleared first: opening the list activates it and then this window again, and that nested
    // activation must find the flag cleared.
    session_.FirstActivation = false;
    processList_.list();
    if (session_.ShowProcessList) DFWHISTORYClick();
    if (session_.AgentEnabled && session_.AgentCharacter)
        greetWithAgent(*session_.AgentCharacter, frameGeometry().topLeft());
}

void TMainF::FormClose() {
    processList_.release();
    showHistoryCaption(false);
}

void TMainF::FormResize() { processList_.followResize(); }

void TMainF::DFWHISTORYClick() {
    processList_.toggle();
    // Showing the list makes it the active window; the calculator takes the keyboard back.
    display_->activateWindowAndFocus();
}

void TMainF::listShownOrHidden(bool shown) {
    showHistoryCaption(shown);
    if (processList_.keptInside()) reshapeWithTape();
}

void TMainF::takeTapeInside() {
    // The compositor puts the list where it likes and ignores the program's moves: the tape goes
    // where it would sit docked, inside this window, which grows upward by the list's height
    // while everything else moves down by as much; and drags are the window manager's to do.
    const int bodyTop = THesapIsF::kSize.height();
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        if (!control->isWindow()) control->move(control->pos() + QPoint(0, bodyTop));
    setFixedSize(width(), height() + bodyTop);
    const QRect body(QPoint(0, bodyTop), size() - QSize(0, bodyTop));
    processList_.keepInside(dockedListPosition(body, bodyTop, kDockInsetShown));
    reshapeWithTape();
    dragSurface_->handDragsToWindowManager();
}

void TMainF::reshapeWithTape() {
    // Inside the window the tape is a part of its shape while it is shown.
    const THesapIsF* tape = session_.HesapIsF;
    skin_->reshapeWindow(tape && tape->isVisible() ? tape->geometry() : QRect());
}

void TMainF::showHistoryCaption(bool listShown) {
    // The key tells the truth whoever showed or hid the list, the window manager included.
    key(KeyId::DFWHISTORY)->setText(QString::fromLatin1(listShown ? kHistoryOpen : kHistoryClosed));
}
