#pragma once

#include <QPointer>

#include "AgentObjects.h"
#include "CalcState.h"

class THesapIsF;

// The calculator's state that outlives every window: one for the whole program, which the
// component hands to each window it creates. Tests make a fresh one.
struct SessionState {
    CalcState calc;  // NewEntry, PendingOp, PendingDecimal, CopyToClipboard
    bool ShowProcessList = false;
    bool AgentEnabled = false;
    AgentCharacterRef AgentCharacter;
    bool FirstActivation = true;
    QPointer<THesapIsF> HesapIsF;  // the current process list, set while the calculator is shown
};
