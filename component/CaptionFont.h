#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>

// The caption font the component hands to the calculator: a face, size and style together with
// the colour it is drawn in, copied as one value.
struct CaptionFont {
    QFont font;
    QColor color;

    friend bool operator==(const CaptionFont& a, const CaptionFont& b) {
        return a.font == b.font && a.color == b.color;
    }
    friend bool operator!=(const CaptionFont& a, const CaptionFont& b) { return !(a == b); }
};

// The component's font after construction: the classic 8-point dialog face (11 pixels high at
// 96 dots per inch), bold, in yellow.
CaptionFont defaultCalcFont();

Q_DECLARE_METATYPE(CaptionFont)
