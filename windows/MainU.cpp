#include "MainU.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "AgentGreeting.h"
#include "Docking.h"
#include "ErrorHandler.h"
#include "FlatKeyButton.h"
#include "KeyboardMap.h"
#include "Pictures.h"
#include "Placement.h"
#include "SegmentDisplay.h"
#include "SpokenTexts.h"

namespace {

struct KeyBinding {
    KeyId id;
    void (TMainF::*click)();
};

// clang-format off
constexpr std::array<KeyBinding, kKeyCount> kClickHandlers{{
    {KeyId::DFWHISTORY, &TMainF::DFWHISTORYClick},
    {KeyId::DFWAOLButton1, &TMainF::DFWAOLButton1Click},
    {KeyId::DFW7, &TMainF::DFW7Click},
    {KeyId::DFW4, &TMainF::DFW4Click},
    {KeyId::DFW1, &TMainF::DFW1Click},
    {KeyId::DFWCIFT0, &TMainF::DFWCIFT0Click},
    {KeyId::DFW2, &TMainF::DFW2Click},
    {KeyId::DFW5, &TMainF::DFW5Click},
    {KeyId::DFW8, &TMainF::DFW8Click},
    {KeyId::DFW9, &TMainF::DFW9Click},
    {KeyId::DFW6, &TMainF::DFW6Click},
    {KeyId::DFWNOKTA, &TMainF::DFWNOKTAClick},
    {KeyId::DFW3, &TMainF::DFW3Click},
    {KeyId::DFWYUZDE, &TMainF::DFWYUZDEClick},
    {KeyId::DFWKARE, &TMainF::DFWKAREClick},
    {KeyId::DFWBOLU, &TMainF::DFWBOLUClick},
    {KeyId::DFWCARPI, &TMainF::DFWCARPIClick},
    {KeyId::DFWTOP, &TMainF::DFWTOPClick},
    {KeyId::DFWEKSI, &TMainF::DFWEKSIClick},
    {KeyId::DFWAARTI, &TMainF::DFWAARTIClick},
    {KeyId::DFWSIL, &TMainF::DFWSILClick},
    {KeyId::DFWMC, &TMainF::DFWMCClick},
    {KeyId::DFWMR, &TMainF::DFWMRClick},
    {KeyId::DFWM2, &TMainF::DFWM2Click},
    {KeyId::DFWM1, &TMainF::DFWM1Click},
    {KeyId::DFW0, &TMainF::DFW0Click},
    {KeyId::DFWC, &TMainF::DFWCClick},
    {KeyId::DFWCE, &TMainF::DFWCEClick},
}};
// clang-format on

// A key added to the layout without a handler here, or a handler bound out of place, does not
// compile (a missing row leaves an element of id 0 at the end).
constexpr bool bindsEveryKeyInLayoutOrder() {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (kClickHandlers[i].id != static_cast<KeyId>(i)) return false;
    }
    return true;
}
static_assert(bindsEveryKeyInLayoutOrder(), "every key of the layout has its click handler");

}  // namespace

TMainF::TMainF(SessionState& session, QWidget* parent)
    // A plain window rather than a dialog, so that task bars list it.
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      view_(*this),
      processList_(*this, *this, session.HesapIsF),
      output_(*this, view_, processList_),
      engine_(session.calc, output_) {
    setObjectName(QStringLiteral("MainF"));
    // The window has no title bar, but task bars list it by its title.
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // The icon task bars show, the window's own: windows made for it (the list, its messages)
    // inherit it, and the program that embeds the calculator keeps its own application icon.
    setWindowIcon(QIcon(QPixmap::fromImage(builtIcon())));
    // Hints show even while the display of this window holds the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    for (const KeyRow& row : kKeyLayout)
        connect(&view_.key(row.id), &QAbstractButton::clicked, this,
                [this, id = row.id] { runKey(id); });
    connect(&processList_, &ProcessListKeeper::shownChanged, this, &TMainF::listShownOrHidden);
    connect(&processList_, &ProcessListKeeper::compositorPlacesWindows, this,
            &TMainF::takeTapeInside);
}

TMainF::~TMainF() = default;

void TMainF::showCaption(const QString& text, const QFont& font, const QColor& color) {
    view_.showCaption(text, font, color);
}

void TMainF::runKey(KeyId id) { dispatch(kClickHandlers[keyIndex(id)].click); }

void TMainF::dispatch(void (TMainF::*handler)()) {
    runGuarded(this, [this, handler] { (this->*handler)(); });
}

void TMainF::DFW0Click() { engine_.HarfCevir("0"); }
void TMainF::DFW1Click() { engine_.HarfCevir("1"); }
void TMainF::DFW2Click() { engine_.HarfCevir("2"); }
void TMainF::DFW3Click() { engine_.HarfCevir("3"); }
void TMainF::DFW4Click() { engine_.HarfCevir("4"); }
void TMainF::DFW5Click() { engine_.HarfCevir("5"); }
void TMainF::DFW6Click() { engine_.HarfCevir("6"); }
void TMainF::DFW7Click() { engine_.HarfCevir("7"); }
void TMainF::DFW8Click() { engine_.HarfCevir("8"); }
void TMainF::DFW9Click() { engine_.HarfCevir("9"); }
void TMainF::DFWCIFT0Click() { engine_.HarfCevir("00"); }
void TMainF::DFWNOKTAClick() { engine_.DecimalComma(); }
void TMainF::DFWSILClick() { engine_.Backspace(); }
void TMainF::DFWCEClick() { engine_.ClearEntry(); }
void TMainF::DFWCClick() { engine_.ClearAll(); }
void TMainF::DFWAARTIClick() { engine_.OperatorKey('+'); }
void TMainF::DFWEKSIClick() { engine_.OperatorKey('-'); }
void TMainF::DFWCARPIClick() { engine_.OperatorKey('*'); }
void TMainF::DFWBOLUClick() { engine_.OperatorKey('/'); }
void TMainF::DFWTOPClick() { engine_.Equals(); }
void TMainF::DFWYUZDEClick() { engine_.Percent(); }
void TMainF::DFWKAREClick() { engine_.SquareRoot(); }
void TMainF::DFWM1Click() { engine_.MemoryAdd(); }
void TMainF::DFWM2Click() { engine_.MemorySubtract(); }
void TMainF::DFWMRClick() { engine_.MemoryRecall(); }
void TMainF::DFWMCClick() { engine_.MemoryClear(); }
void TMainF::DFWAOLButton1Click() { close(); }

void TMainF::DFWHISTORYClick() {
    processList_.toggle();
    // Showing the list makes it the active window; the calculator takes the keyboard back.
    view_.display().activateWindowAndFocus();
    output_.announce(processList_.shownList() != nullptr ? spoken::kTapeOpened
                                                         : spoken::kTapeClosed);
}

void TMainF::listShownOrHidden(bool shown) {
    // The key tells the truth whoever showed or hid the list, the window manager included.
    view_.showHistoryCaption(shown);
    if (processList_.keptInside()) reshapeWithTape();
}

void TMainF::takeTapeInside() {
    // The compositor puts the list where it likes and ignores the program's moves: the tape goes
    // where it would sit docked, inside this window, which grows upward by the list's height
    // while everything else moves down by as much; and drags are the window manager's to do.
    const int bodyTop = THesapIsF::kSize.height();
    const QRect body = view_.makeRoomAbove(*this, bodyTop);
    processList_.keepInside(dockedListPosition(body, bodyTop, kDockInsetShown));
    reshapeWithTape();
}

void TMainF::reshapeWithTape() {
    // Inside the window the tape is a part of its shape while it is shown.
    const THesapIsF* tape = processList_.shownList();
    view_.reshape(tape != nullptr ? tape->geometry() : QRect());
}

void TMainF::FormKeyDown(QKeyEvent* event) {
    if (const std::optional<KeyId> id = keyCodeMapKey(*event))
        runKey(*id);
    else if (isPasteKey(*event))
        dispatch(&TMainF::pasteClipboard);
}

void TMainF::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard != nullptr ? clipboard->text(QClipboard::Clipboard) : QString();
    engine_.PasteEntry(text.toStdString());
}

void TMainF::FormKeyPress(QKeyEvent* event) {
    if (const std::optional<KeyId> id = characterMapKey(*event)) runKey(*id);
}

void TMainF::keyPressEvent(QKeyEvent* event) {
    // The display, which holds the focus, has no use for keys, so every key ends up here.
    FormKeyDown(event);
    FormKeyPress(event);
    // The dialog's own keys must not act: Esc is the calculator's C key and never closes the
    // window, and Enter is its "=" key.
    event->accept();
}

void TMainF::showEvent(QShowEvent* event) {
    // Qt's own show of a window it maps again (a spontaneous show) is no new show.
    if (!event->spontaneous()) showing();
    QDialog::showEvent(event);
}

// "When", in one place: each show of the window runs three steps. Before the map: what the
// window must hold the moment it is on the screen. After the map, from the event loop while the
// window manager puts the window up: the keyboard where no window manager gives it. At the
// window's first activation after the show, once however often it is activated later: whether
// the compositor places windows, told by where the window manager has put the window and by what
// it says of itself, then FormActivate, which may show the process list.
void TMainF::showing() {
    beforeTheMap();
    QTimer::singleShot(0, this, &TMainF::afterTheMap);
}

void TMainF::beforeTheMap() {
    dispatch(&TMainF::FormShow);
    showAsPlainWindow();
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnPrimaryScreen();
    }
    processList_.calculatorPlaced();
}

void TMainF::afterTheMap() {
    // A window manager gives the keyboard to a window it maps; without one nobody does, so ask
    // for it once the window is up.
    if (isVisible() && !isActiveWindow()) activateWindow();
}

void TMainF::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && session_.FirstActivation)
        firstActivation();
}

void TMainF::firstActivation() {
    // A window is activated only once it is on the screen, where the compositor has placed it.
    processList_.calculatorSeen();
    dispatch(&TMainF::FormActivate);
}

void TMainF::showAsPlainWindow() {
    // The calculator runs with exec(), as a window modal for the whole application, and Qt hands
    // that on to the window manager as _NET_WM_STATE_MODAL. Transient for no other window, such a
    // window is by the window managers' conventions a dialog modal for every window of the
    // program, the process list included, which those that follow them keep behind it or out of
    // the focus. To the window manager the calculator is the plain top-level window that task
    // bars list; exec still runs it to its end. The show event comes before the window reaches
    // the screen, where the window system reads the state.
    if (QWindow* shown = windowHandle()) shown->setModality(Qt::NonModal);
}

void TMainF::centreOnPrimaryScreen() {
    if (const std::optional<QPoint> place = centredPlace(applicationScreens(), size()))
        move(*place);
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
    view_.showRadicalCaption();
    processList_.renew();
    view_.showHistoryCaption(false);
    session_.FirstActivation = true;
}

void TMainF::FormActivate() {
    if (!session_.FirstActivation) return;
    session_.FirstActivation = false;
    if (session_.ShowProcessList) DFWHISTORYClick();
    if (session_.AgentEnabled && session_.AgentCharacter)
        greetWithAgent(*session_.AgentCharacter, frameGeometry().topLeft());
}

void TMainF::FormClose() {
    processList_.release();
    view_.showHistoryCaption(false);
}

void TMainF::FormResize() { processList_.followResize(); }

bool TMainF::focusNextPrevChild(bool next) {
    THesapIsF* list = processList_.shownList();
    if (list == nullptr) return QDialog::focusNextPrevChild(next);
    list->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    return true;
}
