#include <cstddef>

#include "CalcEngine.h"
#include "NumberText.h"
#include "TypedEntry.h"

// Typing and editing the entry. The entry is edited as its fixed-notation text followed by
// PendingDecimal, the typed tail that reading the text as a number would drop.

namespace {
constexpr std::size_t kEntryLimit = 12;  // characters of a typed entry, "-" and "," included
}

void CalcEngine::HarfCevir(std::string_view digits) {
    if (state_.NewEntry) StartNewNumber();
    const std::string typed = TypedText();
    if (typed.size() < kEntryLimit) {
        // "00" on 11 characters would pass the limit: it adds one zero.
        const std::string w =
            typed + std::string(typed.size() + digits.size() > kEntryLimit ? "0" : digits);
        state_.PendingDecimal = std::string(TypedTail(w));
        StoreEntry(ParseNumber(TypedNumberText(w)));
        ShowNumber(entry_.Read());
    }
    out_.FocusDisplay();
}

void CalcEngine::StartNewNumber() {
    state_.NewEntry = false;
    MoveEntryToOperand();
    entry_.Store(0);
    // Zeros typed for the previous number stay with it; a comma typed before the operator key
    // belongs to the new one.
    DropTypedZeros();
}

void CalcEngine::DropTypedZeros() {
    if (state_.PendingDecimal != ",") state_.PendingDecimal.clear();
}

void CalcEngine::DecimalComma() {
    if (!state_.NewEntry && TypedText().find(',') != std::string::npos) return;
    state_.PendingDecimal.assign(1, ',');
}

void CalcEngine::Backspace() {
    std::string fixed = FixedText();
    if (fixed.find('E') != std::string::npos) {
        // Taking a character off "1,5E20" would make a different magnitude, not a shorter number.
        entry_.Store(0);
    } else if (state_.NewEntry) {
        // A result is shown: it is edited alone, and a waiting tail belongs to the next number.
        fixed.pop_back();
        entry_.Store(ParseNumber(fixed));
    } else {
        std::string w = TypedText();
        if (w != "0") {
            w.pop_back();
            state_.PendingDecimal = std::string(TypedTail(w));
            entry_.Store(ParseNumber(TypedNumberText(w)));
        }
    }
    ShowNumber(entry_.Read());
}

void CalcEngine::ClearEntry() {
    ClearEntryCell();
    DropTypedZeros();
    out_.ShowText("0");
}

void CalcEngine::ClearAll() {
    ClearEntryCell();
    ZeroOperand();
    DropTypedZeros();
    out_.ShowText("0");
    out_.ClearTape();
}
