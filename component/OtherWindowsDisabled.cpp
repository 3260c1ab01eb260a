/*
 * Disables windows on construction and enables the recorded ones on destruction; guarded pointers
 * let it pass over windows deleted in between.
 */
#include "OtherWindowsDisabled.h"

#include <QApplication>

OtherWindowsDisabled::OtherWindowsDisabled() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isEnabled()) continue;
        window->setEnabled(false);
        disabled_ << window;
    }
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
    for (const QPointer<QWidget>& window : disabled_) {
        if (!window.isNull()) window->setEnabled(true);
    }
}
