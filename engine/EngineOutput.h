#pragma once

#include <string>

// Everything that leaves the engine goes through this interface: the main window implements it,
// the replay driver and the tests record it. Texts are UTF-8.
class EngineOutput {
public:
    virtual ~EngineOutput() = default;

    virtual void ShowText(const std::string& text) = 0;
    virtual void FocusDisplay() = 0;
    virtual void AppendTapeLine(const std::string& line) = 0;
    virtual void ClearTape() = 0;
    virtual void SetMemoryLabel(const std::string& text) = 0;
    // Throws CalculatorError(ErrorText::ClipboardBusy) when the clipboard cannot be written.
    virtual void SetClipboardText(const std::string& text) = 0;
};
