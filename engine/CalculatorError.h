#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the engine. Its text is the message the user reads; the window layer
// shows it in the application's message box and carries on.
class CalculatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ErrorText {
inline constexpr const char* Overflow = "Floating point overflow";
inline constexpr const char* InvalidOperation = "Invalid floating point operation";
inline constexpr const char* DivisionByZero = "Floating point division by zero";
inline constexpr const char* ClipboardBusy = "Cannot open clipboard";
// A paste that enters nothing: the clipboard holds no text, text that is not one number, or a
// number with more digits than the entry keeps.
inline constexpr const char* PasteEmpty = "Pano boş";
inline constexpr const char* PasteNotNumber = "Panodaki metin bir sayı değil";
inline constexpr const char* PasteTooLong = "Panodaki sayı girişe sığmıyor";
}  // namespace ErrorText
