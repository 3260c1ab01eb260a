#pragma once

#include <QRgb>

#include <array>

class TMainF;

// Which face a key's caption is drawn in.
enum class KeyFace {
    Arial,    // the keypad's face, bold
    Radical,  // a face that has the radical sign
};

// One key button of the calculator window, described once; the window makes its buttons from
// these rows, in this order (later rows lie above earlier ones).
struct KeySpec {
    const char* name;     // the control's object name, "DFW7"
    const char* caption;  // UTF-8
    int left, top, width, height;
    KeyFace face;
    int pixelSize;       // character height: 11 (8 points) or 16 (12 points)
    const char* hint;    // UTF-8 tool tip, "" for none
    const char* spoken;  // accessible name when it is neither the hint nor the caption, or nullptr
    QRgb color;          // the face
    QRgb raiseColor;     // the highlight along the left and top edges
    void (TMainF::*handler)();
};

inline constexpr int KeyCount = 28;

// The radical sign on the square-root key.
inline constexpr char RadicalSign[] = "\u221A";

extern const std::array<KeySpec, KeyCount> KeyTable;
