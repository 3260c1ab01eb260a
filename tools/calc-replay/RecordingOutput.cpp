/*
 * Each call adds a line to the event list, and those that carry or clear text also update a kept
 * copy. TakeEvents empties only the list; the copies live on.
 */
#include "RecordingOutput.h"

#include <utility>

#include "CalculatorError.h"

void RecordingOutput::ShowText(const std::string& text) {
    events_.push_back("show\t" + text);
    display_ = text;
}

void RecordingOutput::FocusDisplay() { events_.emplace_back("focus"); }

void RecordingOutput::AppendTapeLine(const std::string& line) {
    events_.push_back("tape\t" + line);
    tape_.push_back(line);
}

void RecordingOutput::ClearTape() {
    events_.emplace_back("cleartape");
    tape_.clear();
}

void RecordingOutput::SetMemoryLabel(const std::string& text) {
    events_.push_back("memory\t" + text);
    memoryLabel_ = text;
}

void RecordingOutput::SetClipboardText(const std::string& text) {
    // Checked before anything is recorded: a refused copy leaves no event and keeps the earlier
    // clipboard text.
    if (clipboardBusy_) throw CalculatorError(ErrorText::ClipboardBusy);
    events_.push_back("clipboard\t" + text);
    clipboard_ = text;
}

std::vector<std::string> RecordingOutput::TakeEvents() { return std::exchange(events_, {}); }
