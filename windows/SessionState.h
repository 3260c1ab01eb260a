#pragma once

#include <QPointer>

#include "AgentObjects.h"
#include "CalcState.h"

class TMainF;
class THesapIsF;

// The calculator's state that outlives every window: made once by whoever runs the calculator
// (the program, or a host embedding the component) and handed to each window it creates.
// Tests make a fresh one.
struct SessionState {
    CalcState calc;  // NewEntry, PendingOp, PendingDecimal, CopyToClipboard
    bool ShowProcessList = false;
    bool AgentEnabled = false;
    AgentCharacterRef AgentCharacter;
    bool FirstActivation = true;
    QPointer<TMainF> MainF;        // the current calculator window, set by the component
    QPointer<THesapIsF> HesapIsF;  // the current process list, set when the calculator is shown
};
