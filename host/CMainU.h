#pragma once

#include <QWidget>

#include "VdCalc.h"

// The program's host window: it holds one calculator component, VdCalc1, is never seen and never
// takes a click, runs the calculator once as soon as the event loop starts, and closes when the
// calculator has closed, which ends the program.
class TCMainF : public QWidget {
    Q_OBJECT

public:
    explicit TCMainF(QWidget* parent = nullptr);

    TVdCalc* VdCalc1;  // owned by this window, with its construction values

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
};
