/*
 * Hands each calculator key to the entry editor or the arithmetic; only typing digits, clearing
 * all and resetting the cells can involve both.
 */
#include "CalcEngine.h"

CalcEngine::CalcEngine(CalcState& state, EngineOutput& output)
    : state_(state), editor_(state, output), arithmetic_(state, output, editor_) {}

void CalcEngine::HarfCevir(std::string_view digits) {
    // The first digit after an operation leaves the number shown as the left operand.
    if (state_.NewEntry) arithmetic_.MoveEntryToOperand();
    // Typing must come second, because the move reads the entry: after 12 and +, a typed 7 has to
    // find 12 already in the operand cell.
    editor_.TypeDigits(digits);
}

void CalcEngine::DecimalComma() { editor_.TypeComma(); }

void CalcEngine::Backspace() { editor_.Backspace(); }

void CalcEngine::ClearEntry() { editor_.ClearEntry(); }

// The arithmetic's result and memory cells keep their values here.
void CalcEngine::ClearAll() {
    editor_.ClearEntry();
    arithmetic_.ClearOperandAndTape();
}

void CalcEngine::OperatorKey(char op) { arithmetic_.OperatorKey(op); }

void CalcEngine::Equals() { arithmetic_.Equals(); }

void CalcEngine::Percent() { arithmetic_.Percent(); }

void CalcEngine::SquareRoot() { arithmetic_.SquareRoot(); }

void CalcEngine::MemoryAdd() { arithmetic_.MemoryAdd(); }

void CalcEngine::MemorySubtract() { arithmetic_.MemorySubtract(); }

void CalcEngine::MemoryRecall() { arithmetic_.MemoryRecall(); }

void CalcEngine::MemoryClear() { arithmetic_.MemoryClear(); }

// Unlike ClearAll, this zeroes the result and memory cells too, while the arithmetic leaves the
// tape alone.
void CalcEngine::ResetCells() {
    editor_.Clear();
    arithmetic_.ResetCells();
}
