// The calculator window's life cycle and its process list: made hidden with an empty tape when
// the window is shown, opened on the first activation when asked for, docked on the window's
// upper edge wherever the window goes, and freed when the window closes.

#include <QCloseEvent>
#include <QTimer>

#include "AgentGreeting.h"
#include "Docking.h"
#include "FlatKeyButton.h"
#include "KeyTable.h"
#include "MainU.h"
#include "SegmentDisplay.h"

namespace {

const QString kHistoryClosed = QStringLiteral("^");
const QString kHistoryOpen = QStringLiteral("v");

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void TMainF::showing() {
    dispatch(&TMainF::FormShow);
    // The first activation opens the list and greets. A window manager activates a window it
    // maps; without one nobody does, so ask for it once the window is up.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow()) activateWindow();
    });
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
    // The list follows every move that has taken effect, also each step of a drag.
    THesapIsF* list = unit_.HesapIsF;
    if (list != nullptr && list->isVisible()) DockProcessList(*list, *this, DockInsetShown);
}

void TMainF::FormShow() {
    engine_.ResetCells();
    key(QStringLiteral("DFWKARE"))->setText(QString::fromUtf8(RadicalSign));
    delete unit_.HesapIsF.data();
    unit_.HesapIsF = nullptr;
    // The list's text box costs more to make than the whole calculator and needs every font, so
    // the fresh list is made at the first activation, once the window is on the screen; anything
    // that needs the list earlier makes it then.
    listDue_ = true;
    showHistoryCaption(false);
    unit_.FirstActivation = true;
}

THesapIsF* TMainF::processList() {
    if (listDue_) {
        listDue_ = false;
        auto* list = new THesapIsF(this, this);
        unit_.HesapIsF = list;
        connect(list, &THesapIsF::VisibilityChanged, this, &TMainF::showHistoryCaption);
        list->Clear();
    }
    return unit_.HesapIsF;
}

void TMainF::FormActivate() {
    if (!unit_.FirstActivation) return;
    // Cleared first: opening the list activates it and then this window again, and that nested
    // activation must find the flag cleared.
    unit_.FirstActivation = false;
    processList();
    if (unit_.ShowProcessList) DFWHISTORYClick();
    if (unit_.AgentEnabled && unit_.AgentCharacter)
        GreetWithAgent(*unit_.AgentCharacter, frameGeometry().topLeft());
}

void TMainF::FormClose() {
    listDue_ = false;
    delete unit_.HesapIsF.data();
    unit_.HesapIsF = nullptr;
    showHistoryCaption(false);
}

void TMainF::FormResize() {
    if (unit_.HesapIsF) DockProcessList(*unit_.HesapIsF, *this, DockInsetResized);
}

void TMainF::DFWHISTORYClick() {
    THesapIsF* list = processList();
    if (list != nullptr) list->setVisible(!list->isVisible());
    // Showing the list makes it the active window; the calculator takes the keyboard back.
    display_->SetFocus();
}

void TMainF::showHistoryCaption(bool listShown) {
    // The key tells the truth whoever showed or hid the list, the window manager included.
    key(QStringLiteral("DFWHISTORY"))->setText(listShown ? kHistoryOpen : kHistoryClosed);
}

QStringList TMainF::tapeLines() const {
    // A list still due holds an empty tape.
    return unit_.HesapIsF ? unit_.HesapIsF->Lines() : QStringList();
}

void TMainF::AppendTapeLine(const std::string& line) {
    if (THesapIsF* list = processList()) list->AppendLine(fromUtf8(line));
}

void TMainF::ClearTape() {
    if (THesapIsF* list = processList()) list->Clear();
}
