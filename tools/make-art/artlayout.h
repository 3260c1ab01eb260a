#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include <array>

// Where the calculator window puts its controls over the skin, in logical pixels. The art leaves
// these places plain (or frames them) so the controls drawn on top line up with it.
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

struct KeyPlace {
    QRect rect;
    const char* caption;
    bool red;
    int pixelSize;
};

// The 28 keys, only so the preview can show the finished look.
inline const std::array<KeyPlace, 28> kKeys{{
    {{8, 11, 18, 29}, "^", false, 11},         {{262, 13, 18, 29}, "X", false, 11},
    {{69, 182, 36, 30}, "7", false, 16},       {{69, 218, 36, 30}, "4", false, 16},
    {{69, 255, 36, 30}, "1", false, 16},       {{107, 292, 36, 30}, "00", false, 16},
    {{107, 255, 36, 30}, "2", false, 16},      {{107, 218, 36, 30}, "5", false, 16},
    {{107, 182, 36, 30}, "8", false, 16},      {{146, 182, 36, 30}, "9", false, 16},
    {{146, 218, 36, 30}, "6", false, 16},      {{146, 292, 36, 30}, ".", false, 16},
    {{146, 255, 36, 30}, "3", false, 16},      {{189, 182, 36, 30}, "%", false, 16},
    {{230, 182, 36, 30}, "\u221A", false, 16}, {{230, 218, 36, 30}, "/", false, 16},
    {{230, 255, 36, 30}, "*", false, 16},      {{230, 292, 36, 29}, "=", false, 16},
    {{189, 218, 36, 30}, "-", true, 16},       {{189, 255, 36, 67}, "+", false, 16},
    {{32, 152, 73, 22}, ">", false, 11},       {{107, 152, 36, 22}, "MC", false, 11},
    {{146, 152, 36, 22}, "MR", false, 11},     {{189, 152, 36, 22}, "M-", false, 11},
    {{230, 152, 36, 22}, "M+", false, 11},     {{69, 292, 36, 30}, "0", false, 16},
    {{32, 255, 36, 67}, "C", false, 11},       {{32, 182, 36, 67}, "CE", false, 11},
}};

}  // namespace art
