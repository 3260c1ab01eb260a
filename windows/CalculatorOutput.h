#pragma once

#include <string>

#include "EngineOutput.h"

class Announcer;
class CalculatorView;
class ProcessListKeeper;
class QWidget;

// Where the engine's output goes in the calculator window: the number to the display, the memory
// mark to its label, the tape to the process list, each result to the clipboard (checked to have
// arrived). Screen readers hear the memory mark come and go. It runs no key and draws nothing
// itself.
class CalculatorOutput : public EngineOutput {
public:
    // `window` is the calculator window, which the screen readers' notices come from.
    CalculatorOutput(QWidget& window, CalculatorView& view, ProcessListKeeper& tape);

    void ShowText(const std::string& text) override;
    void FocusDisplay() override;
    void AppendTapeLine(const std::string& line) override;
    void ClearTape() override;
    void SetMemoryLabel(const std::string& text) override;
    void SetClipboardText(const std::string& text) override;

    // Tells a screen reader, if one runs, `notice` (UTF-8).
    void announce(const char* notice);

private:
    QWidget& window_;
    CalculatorView& view_;
    ProcessListKeeper& tape_;
    Announcer* announcer_ = nullptr;  // made with the first notice a screen reader is there to hear
};
