#pragma once

class QWidget;
class TVdCalc;

// For a program that is nothing but the calculator, rather than a host with windows of its own
// that runs it among them.

// Names the application after the calculator, once the application object exists. Task bars list
// the calculator by its window title, and Qt appends an application name that differs from it.
void prepareCalculatorApplication();

// Has Qt's own words (the message box's buttons, the standard menus and dialogs) speak the user's
// language, from Qt's translations for the locale of the system. The calculator's own texts are
// Turkish whatever the locale.
void translateQtTexts();

// Runs the calculator once, as Execute does, but an error that keeps it from coming up is shown
// in the calculator's error message box over `parent` instead of reaching the caller.
void executeShowingErrors(TVdCalc& calc, QWidget* parent);
