#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Switches off the application's top-level windows that are on the screen and take input, for as
// long as it lives, and switches on again those it switched off, however its scope is left. Qt's
// own modality would do the same, but Qt hands it on to the window manager as a modal state.
class OtherWindowsDisabled {
public:
    OtherWindowsDisabled();
    ~OtherWindowsDisabled();
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    QList<QPointer<QWidget>> disabled_;
};
