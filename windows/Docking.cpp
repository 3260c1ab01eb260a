#include "Docking.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "WindowSystem.h"

QPoint dockedListPosition(const QRect& mainFrame, int listHeight, int inset) {
    const int top = mainFrame.top() - listHeight;
    const int left = mainFrame.left() + inset;
    return {left, top};
}

void dockProcessList(QWidget& list, const QWidget& mainWindow, int inset) {
    // The list has no frame, so its outer height is its own height. Its frameGeometry() is not:
    // Qt reads the frame from the window manager's frame window and keeps what it read until the
    // list next moves or changes size, hidden or not. Openbox maps a window in a new frame of
    // 1 x 1 pixels and sizes it a few steps later; a list whose frame was read in between would
    // dock 95 pixels low, over the calculator. Of the calculator's frame only the top-left corner
    // counts, and a new frame has that right already: the window sits in its corner.
    // One move to the final corner: the intermediate place after only the top edge moved would
    // show for a moment as a flicker and costs a second round trip to the window manager.
    list.move(dockedListPosition(mainWindow.frameGeometry(), list.height(), inset));
}

bool AskedPlaces::answered(QPoint place) {
    const auto answer = std::find(places_.begin(), places_.end(), place);
    if (answer == places_.end()) return false;
    places_.erase(places_.begin(), std::min(answer + 1, places_.end() - 1));
    return true;
}

namespace {

// Where the X server has `window`, which Qt's own idea of it may lag behind.
QPoint placeOf(const QWindow& window) { return placeOnScreen(window).value_or(window.position()); }

}  // namespace

bool DockWatch::elsewhere(const QWindow& window, AskedPlaces& asked) {
    if (asked.empty() || asked.answered(placeOf(window))) return false;
    // A window still being taken into its frame is at a place nobody chose (see heldWhole), and
    // the place is read again once it is held: it may have become whole since. Two round trips a
    // frame window, so only for a place nobody asked for; the steps of a drag are all asked for.
    return heldWhole(window) && !asked.answered(placeOf(window));
}

void DockWatch::calculatorAsked(const QWidget& calculator) {
    // The calculator has no frame: its window itself goes where its geometry was asked to be.
    calculatorAsked_.asked(calculator.geometry().topLeft());
}

bool DockWatch::calculatorSeen(const QWidget& calculator, bool managerMovesOnRequest) {
    const QWindow* window = calculator.windowHandle();
    if (compositorPlaces_ || window == nullptr) return false;
    compositorPlaces_ = elsewhere(*window, calculatorAsked_) || !managerMovesOnRequest;
    return compositorPlaces_;
}

void DockWatch::docked(QWidget& list) {
    QWindow* window = list.windowHandle();
    if (window == nullptr) return;
    if (window != watched_) {
        if (watched_) watched_->removeEventFilter(this);
        asked_ = {};
        watched_ = window;
        window->installEventFilter(this);
    }
    // Where the list's window itself (inside any frame) was asked to go: Qt takes the request for
    // the list's geometry at once.
    asked_.asked(list.geometry().topLeft());
}

bool DockWatch::eventFilter(QObject* watched, QEvent* event) {
    // Judged once the window is on the screen and whenever it moves after that. A window manager
    // places a window before it maps it, but while it takes the window in (openbox puts it in a
    // frame of its own, at first in the screen's corner) the window passes other places, which
    // Qt may have read and kept as the window's. Where the window is, the X server says. KWin
    // even maps the new frame, of 1 x 1 pixels in the corner, before it places it: a window not
    // yet held whole by its frame is not judged, it is still being taken in.
    const QEvent::Type type = event->type();
    if (watched == watched_ && (type == QEvent::Move || type == QEvent::Expose) &&
        watched_->isExposed())
        judge(*watched_);
    return QObject::eventFilter(watched, event);
}

void DockWatch::judge(const QWindow& window) {
    if (compositorPlaces_ || !elsewhere(window, asked_)) return;
    compositorPlaces_ = true;
    emit compositorPlacesWindows();
}
