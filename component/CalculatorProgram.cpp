#include "CalculatorProgram.h"

#include <QGuiApplication>

#include "ErrorHandler.h"
#include "VdCalc.h"

void prepareCalculatorApplication() {
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
}

void executeShowingErrors(TVdCalc& calc, QWidget* parent) {
    runGuarded(parent, [&calc] { calc.Execute(); });
}
