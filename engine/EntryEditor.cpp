#include "EntryEditor.h"

#include <cstddef>

#include "NumberText.h"
#include "TypedEntry.h"

// The entry is edited as its fixed-notation text followed by PendingDecimal, the typed tail that
// reading the text as a number would drop.

namespace {
constexpr std::size_t kEntryLimit = 12;  // characters of a typed entry, "-" and "," included

// A pasted number from 10^18 on is written "1,5E20": a digit or comma typed after it would change
// its magnitude, not extend it, so it takes none.
bool IsScientific(std::string_view text) { return text.find('E') != std::string_view::npos; }
}  // namespace

EntryEditor::EntryEditor(CalcState& state, EngineOutput& output) : state_(state), out_(output) {}

void EntryEditor::TypeDigits(std::string_view digits) {
    if (state_.NewEntry) StartNewNumber();
    const std::string typed = TypedText();
    if (typed.size() < kEntryLimit && !IsScientific(typed)) {
        // "00" on 11 characters would pass the limit: it adds one zero.
        const std::string w =
            typed + std::string(typed.size() + digits.size() > kEntryLimit ? "0" : digits);
        state_.PendingDecimal = std::string(TypedTail(w));
        Store(ParseNumber(TypedNumberText(w)));
        ShowEntry();
    }
    out_.FocusDisplay();
}

void EntryEditor::StartNewNumber() {
    state_.NewEntry = false;
    // The number shown is the left operand by now; the new one starts from 0.
    entry_.Store(0);
    // Zeros typed for the previous number stay with it; a comma typed before the operator key
    // belongs to the new one.
    DropTypedZeros();
}

void EntryEditor::DropTypedZeros() {
    if (state_.PendingDecimal != ",") state_.PendingDecimal.clear();
}

void EntryEditor::TypeComma() {
    if (!state_.NewEntry) {
        const std::string typed = TypedText();
        if (typed.find(',') != std::string::npos || IsScientific(typed)) return;
    }
    state_.PendingDecimal.assign(1, ',');
}

void EntryEditor::TypeNumber(std::string_view typed) {
    state_.NewEntry = false;
    state_.PendingDecimal = std::string(TypedTail(typed));
    Store(ParseNumber(TypedNumberText(typed)));
    ShowEntry();
    out_.FocusDisplay();
}

void EntryEditor::Backspace() {
    std::string fixed = Text();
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
    ShowEntry();
}

void EntryEditor::ClearEntry() {
    Clear();
    DropTypedZeros();
    out_.ShowText("0");
}

void EntryEditor::Store(Number x) {
    entry_.Store(x);
    cleared_ = false;
}

void EntryEditor::Clear() {
    entry_.Store(0);
    cleared_ = true;
}

std::string EntryEditor::Text() const {
    return entry_.PlainText().empty() ? std::string("0") : entry_.PlainText();
}

std::string EntryEditor::TypedText() const {
    std::string typed = Text();
    typed.append(state_.PendingDecimal);
    return typed;
}

void EntryEditor::ShowEntry() { out_.ShowText(DisplayText(entry_.Read())); }
