#pragma once

#include <string>
#include <vector>

#include "EngineOutput.h"

// An EngineOutput with no window: it writes down every call, in order, as one line of text
// ("show<TAB>12", "focus", "tape<TAB>12 + 3 = 15", ...) and keeps what a window would show.
// Its clipboard can be made busy, so that every copy fails as a held clipboard does.
class RecordingOutput : public EngineOutput {
public:
    void ShowText(const std::string& text) override;
    void FocusDisplay() override;
    void AppendTapeLine(const std::string& line) override;
    void ClearTape() override;
    void SetMemoryLabel(const std::string& text) override;
    void SetClipboardText(const std::string& text) override;

    void SetClipboardBusy(bool busy) { clipboardBusy_ = busy; }

    // The calls since the last TakeEvents.
    std::vector<std::string> TakeEvents();

    const std::string& Display() const { return display_; }
    const std::vector<std::string>& Tape() const { return tape_; }
    const std::string& MemoryLabel() const { return memoryLabel_; }
    const std::string& Clipboard() const { return clipboard_; }

private:
    bool clipboardBusy_ = false;
    std::vector<std::string> events_;
    std::string display_ = "0";
    std::vector<std::string> tape_;
    std::string memoryLabel_;
    std::string clipboard_;
};
