#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

// Where the calculator window puts its controls over the skin, in logical pixels. The art leaves
// these places plain (or frames them) so the controls drawn on top line up with it. The keys'
// places are the window's own, in KeyLayout.h.
namespace art {

inline constexpr QSize kSkinSize{299, 346};
inline constexpr QSize kLogoSize{237, 45};

inline constexpr QRect kDisplayWindow{27, 44, 232, 48};  // the bezel, x 27..258, y 44..91
inline constexpr QRect kDisplayField{33, 47, 220, 41};   // the greenish field inside it
inline constexpr QRect kSegmentDisplay{38, 50, 210, 33};
inline constexpr QRect kCaptionLabel{54, 21, 187, 20};
inline constexpr QRect kLogo{33, 123, 124, 26};
inline constexpr QRect kMemoryLabel{211, 125, 55, 16};
inline constexpr QRect kKeypad{32, 152, 234, 170};  // x 32..265, y 152..321
inline constexpr QRect kSolarPanel{170, 99, 88, 18};

// The near-black of the body.
inline const QColor kBodyColour{0x10, 0x10, 0x12};

}  // namespace art
