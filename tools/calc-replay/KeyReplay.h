#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalcEngine.h"
#include "CalcState.h"
#include "RecordingOutput.h"

// Key tokens as text: "0" ... "9", "00", ",", "BS", "CE", "C", "+", "-", "*", "/", "=", "%",
// "SQRT", "M+", "M-", "MR", "MC", "RESET" (the cells are reset as when the window is shown
// again), and "PASTE:text", which pastes `text` (no blanks; "PASTE:" alone pastes an empty
// clipboard). Carries out the key on the engine; false, with nothing done, for any other token.
inline constexpr std::string_view kPastePrefix = "PASTE:";
bool PressKey(CalcEngine& engine, std::string_view token);

// "state<TAB>entry<TAB>operand<TAB>result<TAB>memory<TAB>NewEntry<TAB>PendingOp<TAB>PendingDecimal"
// with the cells' plain texts, NewEntry as 0 or 1 and an empty PendingOp for no operation.
std::string StateLine(const CalcEngine& engine);

// An engine with its own state and a recording output, fed one token at a time.
class KeyReplayer {
public:
    explicit KeyReplayer(bool copyToClipboard = true);

    // The lines of one key: "key<TAB>token", the engine's outputs in order, "error<TAB>message"
    // when the key raised, and the state line. Nothing for an unknown token.
    std::optional<std::vector<std::string>> Press(std::string_view token);

    CalcEngine& Engine() { return engine_; }
    RecordingOutput& Output() { return output_; }

private:
    CalcState state_;
    RecordingOutput output_;
    CalcEngine engine_;
};
