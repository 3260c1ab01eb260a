#include "ErrorHandler.h"

#include <QMessageBox>

#include <exception>

QString errorMessageText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void showErrorMessage(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    errorMessageText(message), QMessageBox::Ok, parent);
    box.exec();
}

void runGuarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // Every failure of the calculator is an CalculatorError carrying the user's text; anything
        // else that derives from std::exception is reported the same way rather than lost.
        showErrorMessage(parent, QString::fromUtf8(error.what()));
    }
}
