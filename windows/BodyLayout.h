#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include "Fonts.h"

// Where the calculator window puts its controls over the skin, in logical pixels; the keys'
// places are in KeyLayout.h. The window, the build's pictures and the art tool read them here.
namespace bodylayout {

inline constexpr QSize kSkinSize{299, 346};
// The window: the skin's last two rows lie outside it.
inline constexpr QSize kClientSize{299, 344};
inline constexpr QRect kDisplay{38, 50, 210, 33};
inline constexpr QRect kLogo{33, 123, 124, 26};
// The memory label sizes itself to its text from here.
inline constexpr QPoint kMemoryLabel{211, 125};
inline constexpr QRect kCaption{54, 21, 187, 20};

}  // namespace bodylayout

// The caption the program shows: the component's, unless its host gives its own; a name in small
// yellow letters centred at the top of the band above the display. The build draws it.
namespace captiondesign {

inline constexpr char kText[] = "VERDIKON";
inline constexpr QRgb kColor = 0xFFFFFF00;
// The classic 8-point dialog face (11 pixels high at 96 dots per inch), bold.
inline QFont font() { return designFont(QStringLiteral("MS Sans Serif"), 11); }

}  // namespace captiondesign
