#pragma once

#include <string>
#include <string_view>

#include "CalcState.h"
#include "EngineOutput.h"
#include "Number.h"
#include "ValueCell.h"

// Types and edits the entry, the number on the display: digits, "00", the comma, backspace and
// CE, with the typed tail that waits in PendingDecimal. It owns the entry cell, which the
// arithmetic reads as its right operand and fills with its results.
// It does no arithmetic: it never touches the operand, result or memory, nor the pending operation.
class EntryEditor {
public:
    EntryEditor(CalcState& state, EngineOutput& output);

    void TypeDigits(std::string_view digits);  // "0" ... "9" or "00"
    void TypeComma();
    // The entry becomes `typed`, a whole number as ReadClipboardNumber gives it ("-12,50"), as if
    // its characters were typed into a new entry. It is not held to the typing limit: a copied
    // result can be longer, and the reader has kept it to what the cell holds.
    void TypeNumber(std::string_view typed);
    void Backspace();
    void ClearEntry();

    // The entry as the arithmetic takes and gives it.
    Number Read() { return entry_.Read(); }
    void Store(Number x);  // any number but the 0 left by clearing
    void Clear();          // the 0 left by clearing; the typed tail is left alone
    bool IsCleared() const { return cleared_; }
    std::string Text() const;  // its plain text, "0" for zero
    const ValueCell& Cell() const { return entry_; }

private:
    std::string TypedText() const;  // Text followed by PendingDecimal
    void StartNewNumber();
    void DropTypedZeros();
    void ShowEntry();

    CalcState& state_;
    EngineOutput& out_;
    ValueCell entry_;
    // A typed or computed 0 is an operand like any other, but the 0 left by clearing is none, and
    // the cell's 0 cannot tell them apart. The mark describes this cell, so it starts afresh.
    bool cleared_ = true;
};
