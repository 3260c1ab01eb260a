#include "ProcessListKeeper.h"

#include "WindowSystem.h"

ProcessListKeeper::ProcessListKeeper(QWidget& calculator, KeyForwardTarget& keys,
                                     QPointer<THesapIsF>& current)
    : calculator_(calculator), keys_(keys), current_(current) {
    // Queued: the answer may be to take the list's window apart, which cannot happen while the
    // window is still handling the report that gave it away.
    connect(&dockWatch_, &DockWatch::compositorPlacesWindows, this,
            &ProcessListKeeper::compositorPlacesWindows, Qt::QueuedConnection);
}

void ProcessListKeeper::renew() {
    freeList();
    auto* made = new THesapIsF(&calculator_, &keys_);
    current_ = made;
    connect(made, &THesapIsF::visibilityChanged, this, [this, made](bool shown) {
        // A list window docks itself as it is shown, before it reaches the screen.
        if (shown && made->isWindow()) dockWatch_.docked(*made);
        emit shownChanged(shown);
    });
    if (inside_) putInside(*made);
    made->clear();
}

void ProcessListKeeper::release() { freeList(); }

void ProcessListKeeper::freeList() {
    delete current_.data();
    current_ = nullptr;
}

THesapIsF* ProcessListKeeper::shownList() const {
    return current_ && current_->isVisible() ? current_.data() : nullptr;
}

void ProcessListKeeper::toggle() {
    if (current_) current_->setVisible(!current_->isVisible());
}

void ProcessListKeeper::calculatorPlaced() { dockWatch_.calculatorAsked(calculator_); }

void ProcessListKeeper::calculatorSeen() {
    if (dockWatch_.calculatorSeen(calculator_, windowManagerMovesOnRequest()))
        emit compositorPlacesWindows();
}

void ProcessListKeeper::followMove() {
    // Every move that has taken effect, also each step of a drag.
    if (current_ && current_->isVisible()) dock(kDockInsetShown);
}

void ProcessListKeeper::followResize() {
    if (current_) dock(kDockInsetResized);
}

void ProcessListKeeper::dock(int inset) {
    if (!current_->isWindow()) return;
    dockProcessList(*current_, calculator_, inset);
    if (current_->isVisible()) dockWatch_.docked(*current_);
}

void ProcessListKeeper::keepInside(QPoint place) {
    inside_ = true;
    insidePlace_ = place;
    if (current_) putInside(*current_);
}

void ProcessListKeeper::putInside(THesapIsF& list) const {
    // A window becomes a widget of the calculator's window: Qt hides it on the way, and it comes
    // back as it was.
    const bool shown = list.isVisible();
    list.setParent(&calculator_, Qt::Widget);
    list.move(insidePlace_);
    list.setVisible(shown);
}

QStringList ProcessListKeeper::lines() const {
    return current_ ? current_->lines() : QStringList();
}

void ProcessListKeeper::appendLine(const QString& line) {
    if (current_) current_->appendLine(line);
}

void ProcessListKeeper::clear() {
    if (current_) current_->clear();
}
