#pragma once

#include <QFont>

// The face the design's faces are drawn in. The design names the faces of the other desktop
// ("Arial", "MS Sans Serif"); here they are mapped to Liberation Sans, which has the same metrics
// as Arial. Fontconfig would pick DejaVu Sans for "MS Sans Serif", which is wider and spoils the
// keys' look.
inline constexpr char kDesignFace[] = "Liberation Sans";

// Maps the design's faces to kDesignFace.
void installFontSubstitutions();

// A bold design face at a character height in pixels (8 points is 11 pixels, 12 points 16).
QFont designFont(const QString& family, int pixelSize);

// The square-root key's face: the design face by its own name, which has the radical sign U+221A
// (the build's picture step checks that every caption's characters are in its face).
QFont radicalFont(int pixelSize);
