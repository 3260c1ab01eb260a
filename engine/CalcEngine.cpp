#include "CalcEngine.h"

#include "NumberText.h"

// The pieces shared by number entry and arithmetic; the operations themselves live in
// CalcEntry.cpp (typing and editing) and CalcArithmetic.cpp (operations and memory).

CalcEngine::CalcEngine(CalcState& state, EngineOutput& output) : state_(state), out_(output) {}

void CalcEngine::ResetCells() {
    entry_.Store(0);
    operand_.Store(0);
    result_.Store(0);
    memory_.Store(0);
    entryCleared_ = true;
    leftEntered_ = false;
}

std::string CalcEngine::FixedText() const {
    return entry_.PlainText().empty() ? std::string("0") : entry_.PlainText();
}

std::string CalcEngine::TypedText() const {
    std::string typed = FixedText();
    typed.append(state_.PendingDecimal);
    return typed;
}

void CalcEngine::MoveEntryToOperand() {
    operand_.Store(entry_.Read());
    leftEntered_ = !entryCleared_;
}

void CalcEngine::StoreEntry(Number x) {
    entry_.Store(x);
    entryCleared_ = false;
}

void CalcEngine::ClearEntryCell() {
    entry_.Store(0);
    entryCleared_ = true;
}

void CalcEngine::ZeroOperand() {
    operand_.Store(0);
    leftEntered_ = false;
}

void CalcEngine::ShowNumber(Number x) { out_.ShowText(DisplayText(x)); }
