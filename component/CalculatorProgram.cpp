/*
 * Sets the calculator's title and Qt's translations on the application object, and runs the
 * calculator inside an error guard.
 */
#include "CalculatorProgram.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ErrorHandler.h"
#include "VdCalc.h"

void prepareCalculatorApplication() {
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    translateQtTexts();
}

void translateQtTexts() {
    // Parented to the application because installing takes no ownership, and the translator must
    // outlive this call for Qt to look texts up.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A locale Qt has no words for (English among them) keeps Qt's own.
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void executeShowingErrors(TVdCalc& calc, QWidget* parent) {
    runGuarded(parent, [&calc] { calc.Execute(); });
}
