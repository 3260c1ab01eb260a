#include "ProcessListKeeper.h"

#include "Docking.h"

ProcessListKeeper::ProcessListKeeper(QWidget& calculator, KeyForwardTarget& keys,
                                     QPointer<THesapIsF>& current)
    : calculator_(calculator), keys_(keys), current_(current) {}

void ProcessListKeeper::renew() {
    freeList();
    due_ = true;
}

void ProcessListKeeper::release() {
    due_ = false;
    freeList();
}

void ProcessListKeeper::freeList() {
    delete current_.data();
    current_ = nullptr;
}

THesapIsF* ProcessListKeeper::list() {
    if (due_) {
        due_ = false;
        auto* made = new THesapIsF(&calculator_, &keys_);
        current_ = made;
        connect(made, &THesapIsF::visibilityChanged, this, &ProcessListKeeper::shownChanged);
        made->clear();
    }
    return current_;
}

THesapIsF* ProcessListKeeper::shownList() const {
    return current_ && current_->isVisible() ? current_.data() : nullptr;
}

void ProcessListKeeper::toggle() {
    if (THesapIsF* shown = list()) shown->setVisible(!shown->isVisible());
}

void ProcessListKeeper::followMove() {
    // Every move that has taken effect, also each step of a drag.
    if (current_ && current_->isVisible()) dockProcessList(*current_, calculator_, kDockInsetShown);
}

void ProcessListKeeper::followResize() {
    if (current_) dockProcessList(*current_, calculator_, kDockInsetResized);
}

QStringList ProcessListKeeper::lines() const {
    return current_ ? current_->lines() : QStringList();
}

void ProcessListKeeper::appendLine(const QString& line) {
    if (THesapIsF* tape = list()) tape->appendLine(line);
}

void ProcessListKeeper::clear() {
    if (THesapIsF* tape = list()) tape->clear();
}
