#pragma once

#include <string>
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
    // Carries out the pending operation when it can run (no clipboard copy).
    void AritmatikHesapla();
    // The last step of OperatorKey and Equals, after the flags: a busy clipboard then cannot
    // leave the arithmetic half done.
    void CopyEntryToClipboard();

    std::string FixedText() const;  // the entry as it is edited: its plain text, "0" for zero
    std::string TypedText() const;  // FixedText followed by PendingDecimal
    void StartNewNumber();
    void MoveEntryToOperand();
    void StoreEntry(Number x);  // any store but the 0 left by clearing
    void ClearEntryCell();
    void ZeroOperand();
    void DropTypedZeros();
    void ShowNumber(Number x);
    void ShowMemoryLabel();

    CalcState& state_;
    EngineOutput& out_;
    ValueCell entry_, operand_, result_, memory_;
    // A zero operand is a number like any other, so the cells cannot say by their 0 whether an
    // operand is there. These marks describe this engine's cells, so they start afresh with it.
    bool entryCleared_ = true;  // the entry holds only the 0 left by clearing
    bool leftEntered_ = false;  // the operand cell holds a left operand, zero or not
};
