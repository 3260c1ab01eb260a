#pragma once

#include <string>
#include <string_view>

#include "Arithmetic.h"
#include "CalcState.h"
#include "ClipboardNumber.h"
#include "EngineOutput.h"
#include "EntryEditor.h"
#include "ValueCell.h"

// The calculator's operations under the names the windows call, each handed to one of two halves:
// the entry editor types the number on the display, the arithmetic computes with it (four value
// cells, one pending operation, strictly left to right). Both use the long-lived CalcState it is
// given and hand every result to its EngineOutput. It knows no window, key or widget.
class CalcEngine {
public:
    CalcEngine(CalcState& state, EngineOutput& output)
        : state_(state), editor_(state, output), arithmetic_(state, output, editor_) {}
    // The arithmetic holds the editor beside it, which a copy would still point to.
    CalcEngine(const CalcEngine&) = delete;
    CalcEngine& operator=(const CalcEngine&) = delete;

    // Number entry and editing.
    void HarfCevir(std::string_view digits) {  // "0" ... "9" or "00"
        // The first digit after an operation leaves the number shown as the left operand.
        if (state_.NewEntry) arithmetic_.MoveEntryToOperand();
        editor_.TypeDigits(digits);
    }
    void DecimalComma() { editor_.TypeComma(); }
    // Enters the clipboard's number as the entry, as typing it into a new entry would: after an
    // operation the number shown becomes the left operand first, as for the first digit; while a
    // number is being typed, the pasted one replaces it. A negative number is typed with its
    // minus. Throws CalculatorError, with nothing changed, for a text that is not such a number.
    void PasteEntry(std::string_view text) {
        const std::string typed = ReadClipboardNumber(text);
        if (state_.NewEntry) arithmetic_.MoveEntryToOperand();
        editor_.TypeNumber(typed);
    }
    void Backspace() { editor_.Backspace(); }
    void ClearEntry() { editor_.ClearEntry(); }
    void ClearAll() {
        editor_.ClearEntry();
        arithmetic_.ClearOperandAndTape();
    }

    // Operations and the tape.
    void OperatorKey(char op) { arithmetic_.OperatorKey(op); }  // '+', '-', '*', '/'
    void Equals() { arithmetic_.Equals(); }
    void Percent() { arithmetic_.Percent(); }
    void SquareRoot() { arithmetic_.SquareRoot(); }

    // Memory keys.
    void MemoryAdd() { arithmetic_.MemoryAdd(); }
    void MemorySubtract() { arithmetic_.MemorySubtract(); }
    void MemoryRecall() { arithmetic_.MemoryRecall(); }
    void MemoryClear() { arithmetic_.MemoryClear(); }

    // The main window is shown again.
    void ResetCells() {
        editor_.Clear();
        arithmetic_.ResetCells();
    }

    const ValueCell& EntryCell() const { return editor_.Cell(); }
    const ValueCell& OperandCell() const { return arithmetic_.OperandCell(); }
    const ValueCell& ResultCell() const { return arithmetic_.ResultCell(); }
    const ValueCell& MemoryCell() const { return arithmetic_.MemoryCell(); }
    const CalcState& State() const { return state_; }

private:
    CalcState& state_;
    EntryEditor editor_;
    Arithmetic arithmetic_;  // after editor_, which it is given
};
