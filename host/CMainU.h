#pragma once

#include <QWidget>

#include "VdCalc.h"

struct SessionState;

// The program's host window: it holds one calculator component, VdCalc1, is never seen and never
// takes a click, runs the calculator once as soon as the event loop starts, and closes when the
// calculator has closed, which ends the program.
class TCMainF : public QWidget {
    Q_OBJECT

public:
    explicit TCMainF(SessionState& unit, QWidget* parent = nullptr);

    TVdCalc* VdCalc1;  // owned by this window

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
};

// The values the program's host stores for its component, applied over its construction values.
void loadVdCalc1Design(TVdCalc& calc);
