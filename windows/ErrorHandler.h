#pragma once

#include <QString>

#include <functional>

class QWidget;

// The application's title, shown on the task bar and on every error message.
inline constexpr char kApplicationTitle[] = "VERDIKON Calculator s1.01";

// The message as the user reads it: "." is added when the last character comes after "." in
// character order, so "Floating point overflow" ends in a full stop and "Done!" stays as it is.
QString errorMessageText(const QString& message);

// Shows an error in the application's message box: error icon, one OK button, the application's
// title. Returns when the user has closed it.
void showErrorMessage(QWidget* parent, const QString& message);

// Runs one event handler. Qt lets no exception cross its event loop, so every click and key runs
// through here: an error ends the handler where it was raised, is shown to the user, and the
// calculator goes on.
void runGuarded(QWidget* parent, const std::function<void()>& handler);
