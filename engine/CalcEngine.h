#pragma once

#include <string_view>

#include "CalcState.h"
#include "EngineOutput.h"
#include "ValueCell.h"

// The calculator's arithmetic and number entry: four value cells, one pending operation, strictly
// left to right. It owns its cells, uses the long-lived CalcState it is given, and hands every
// result to its EngineOutput. It knows no window, key or widget.
class CalcEngine {
public:
    CalcEngine(CalcState& state, EngineOutput& output);

    // Number entry and editing.
    void HarfCevir(std::string_view digits);  // "0" ... "9" or "00"
    void DecimalComma();
    void Backspace();
    void ClearEntry();
    void ClearAll();

    // Operations and the tape.
    void OperatorKey(char op);  // '+', '-', '*', '/'
    void Equals();
    void Percent();
    void SquareRoot();

    // Memory keys.
    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    void MemoryClear();

    // The main window is shown again.
    void ResetCells();

    const ValueCell& EntryCell() const { return entry_; }
    const ValueCell& OperandCell() const { return operand_; }
    const ValueCell& ResultCell() const { return result_; }
    const ValueCell& MemoryCell() const { return memory_; }
    const CalcState& State() const { return state_; }

private:
    // implementation detail, free to change
    CalcState& state_;
    EngineOutput& out_;
    ValueCell entry_, operand_, result_, memory_;
};
