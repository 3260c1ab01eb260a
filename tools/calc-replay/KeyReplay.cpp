/*
 * Turns a text token into one call on the engine, and the outcome into tab-separated lines.
 * PressKey chooses the call: the paste prefix is tried first, then a table is searched for the
 * whole token. KeyReplayer::Press wraps it, drains the events the engine left in the recording
 * output and ends with the state line.
 */
#include "KeyReplay.h"

#include <functional>

#include "CalculatorError.h"

namespace {

// `press` holds lambdas and pointers to CalcEngine's member functions alike; std::function calls
// either on the engine passed in.
struct Key {
    std::string_view token;
    std::function<void(CalcEngine&)> press;
};

// Captures the view, not the characters: `t` must outlive the table, as the string literals below
// do.
auto Digits(std::string_view t) {
    return [t](CalcEngine& e) { e.HarfCevir(t); };
}
auto Operator(char op) {
    return [op](CalcEngine& e) { e.OperatorKey(op); };
}

const std::vector<Key>& Keys() {
    static const std::vector<Key> keys{
        {"0", Digits("0")},
        {"1", Digits("1")},
        {"2", Digits("2")},
        {"3", Digits("3")},
        {"4", Digits("4")},
        {"5", Digits("5")},
        {"6", Digits("6")},
        {"7", Digits("7")},
        {"8", Digits("8")},
        {"9", Digits("9")},
        {"00", Digits("00")},
        {",", &CalcEngine::DecimalComma},
        {"BS", &CalcEngine::Backspace},
        {"CE", &CalcEngine::ClearEntry},
        {"C", &CalcEngine::ClearAll},
        {"+", Operator('+')},
        {"-", Operator('-')},
        {"*", Operator('*')},
        {"/", Operator('/')},
        {"=", &CalcEngine::Equals},
        {"%", &CalcEngine::Percent},
        {"SQRT", &CalcEngine::SquareRoot},
        {"M+", &CalcEngine::MemoryAdd},
        {"M-", &CalcEngine::MemorySubtract},
        {"MR", &CalcEngine::MemoryRecall},
        {"MC", &CalcEngine::MemoryClear},
        {"RESET", &CalcEngine::ResetCells},
    };
    return keys;
}

}  // namespace

bool PressKey(CalcEngine& engine, std::string_view token) {
    // substr clamps its length, so a token shorter than the prefix just compares unequal.
    // "PASTE:12" pastes "12".
    if (token.substr(0, kPastePrefix.size()) == kPastePrefix) {
        engine.PasteEntry(token.substr(kPastePrefix.size()));
        return true;
    }
    for (const Key& key : Keys()) {
        if (key.token == token) {
            key.press(engine);
            return true;
        }
    }
    return false;
}

std::string StateLine(const CalcEngine& engine) {
    const CalcState& s = engine.State();
    std::string line = "state";
    for (const ValueCell* cell :
         {&engine.EntryCell(), &engine.OperandCell(), &engine.ResultCell(), &engine.MemoryCell()})
        line += '\t' + cell->PlainText();
    line += s.NewEntry ? "\t1\t" : "\t0\t";
    // With no operation pending the field stays empty but its tabs remain, so later fields keep
    // their places.
    if (s.PendingOp != '\0') line += s.PendingOp;
    return line + '\t' + s.PendingDecimal;
}

// engine_ is declared last in the class, so state_ and output_ already exist when it receives
// them.
KeyReplayer::KeyReplayer(bool copyToClipboard) : engine_(state_, output_) {
    state_.CopyToClipboard = copyToClipboard;
}

std::optional<std::vector<std::string>> KeyReplayer::Press(std::string_view token) {
    std::vector<std::string> lines{"key\t" + std::string(token)};
    std::string error;
    try {
        if (!PressKey(engine_, token)) return std::nullopt;
    } catch (const CalculatorError& e) {
        error = e.what();
    }
    // Also reached after a CalculatorError, so outputs made before the throw come ahead of the
    // error line.
    for (std::string& event : output_.TakeEvents()) lines.push_back(std::move(event));
    if (!error.empty()) lines.push_back("error\t" + error);
    lines.push_back(StateLine(engine_));
    return lines;
}
