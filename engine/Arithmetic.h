#pragma once

#include "CalcState.h"
#include "EngineOutput.h"
#include "EntryEditor.h"
#include "ValueCell.h"

// Carries out the operations, strictly left to right: the pending operation, percent, square root
// and the memory keys, with a tape line for every evaluation and the clipboard copy. It owns the
// operand, result and memory cells; its right operand is the editor's entry, where its results go.
// It types nothing: digits, the comma and the typed tail are the entry editor's.
class Arithmetic {
public:
    Arithmetic(CalcState& state, EngineOutput& output, EntryEditor& entry);

    void OperatorKey(char op);  // '+', '-', '*', '/'
    void Equals();
    void Percent();
    void SquareRoot();

    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    void MemoryClear();

    // A new number is typed: the entry becomes the left operand.
    void MoveEntryToOperand();
    // What the C key clears beside the entry.
    void ClearOperandAndTape();
    // The operand, result and memory cells back to 0, when the main window is shown again.
    void ResetCells();

    const ValueCell& OperandCell() const { return operand_; }
    const ValueCell& ResultCell() const { return result_; }
    const ValueCell& MemoryCell() const { return memory_; }

private:
    // Carries out the pending operation when it can run (no clipboard copy).
    void AritmatikHesapla();
    // The last step of OperatorKey and Equals, after the flags: a busy clipboard then cannot
    // leave the arithmetic half done.
    void CopyEntryToClipboard();
    // The result becomes the entry, and the operand is used up.
    void ResultToEntry();
    void ZeroOperand();
    void ShowNumber(Number x);
    void ShowMemoryLabel();

    CalcState& state_;
    EngineOutput& out_;
    EntryEditor& entry_;
    ValueCell operand_, result_, memory_;
    // A zero operand is a number like any other, so the cell cannot say by its 0 whether an
    // operand is there. The mark describes this engine's cells, so it starts afresh with them.
    bool leftEntered_ = false;  // the operand cell holds a left operand, zero or not
};
