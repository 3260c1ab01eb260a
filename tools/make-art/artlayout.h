#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "BodyLayout.h"

// Where the art leaves places plain (or frames them) so that the controls the window puts over
// the skin line up with it. The controls' places are the window's own, in BodyLayout.h and
// KeyLayout.h.
namespace art {

inline constexpr QSize kSkinSize = bodylayout::kSkinSize;
inline constexpr QSize kLogoSize{237, 45};  // the logo's files; the window shrinks it to kLogo

inline constexpr QRect kDisplayWindow{27, 44, 232, 48};  // the bezel, x 27..258, y 44..91
inline constexpr QRect kDisplayField{33, 47, 220, 41};   // the greenish field inside it
inline constexpr QRect kSegmentDisplay = bodylayout::kDisplay;
inline constexpr QRect kCaptionLabel = bodylayout::kCaption;
inline constexpr QRect kLogo = bodylayout::kLogo;
// The memory label with "Memory" in it.
inline constexpr QRect kMemoryLabel{bodylayout::kMemoryLabel, QSize(55, 16)};
inline constexpr QRect kKeypad{32, 152, 234, 170};  // x 32..265, y 152..321
inline constexpr QRect kSolarPanel{170, 99, 88, 18};

// The near-black of the body.
inline const QColor kBodyColour{0x10, 0x10, 0x12};

}  // namespace art
