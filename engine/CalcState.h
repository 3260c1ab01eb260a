#pragma once

#include <string>

// The engine's part of the state that outlives every calculator window: one object for the whole
// run of the program, handed to each CalcEngine, so a test can start from a fresh one.
struct CalcState {
    bool NewEntry = false;  // the next digit starts a new number
    char PendingOp = '\0';  // '+', '-', '*', '/'; '@' after a square root; '\0' at start
    std::string
        PendingDecimal;  // typed tail the entry's number cannot show: "", ",", ",0", "0", ...
    bool CopyToClipboard = false;  // copy the entry after every evaluation
};
