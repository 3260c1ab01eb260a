#include "ProcessListKeeper.h"

#include "Docking.h"

ProcessListKeeper::ProcessListKeeper(QWidget& calculator, KeyForwardTarget& keys,
                                     QPointer<THesapIsF>& current)
    : calculator_(calculator), keys_(keys), current_(current) {}

void ProcessListKeeper::renew() {
    freeList();
    auto* made = new THesapIsF(&calculator_, &keys_);
    current_ = made;
    connect(made, &THesapIsF::visibilityChanged, this, &ProcessListKeeper::shownChanged);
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
    if (current_) current_->appendLine(line);
}

void ProcessListKeeper::clear() {
    if (current_) current_->clear();
}
