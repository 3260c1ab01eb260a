#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>

// The caption font the component hands to the calculator: a face, size and style together with
// the colour it is drawn in, copied as one value.
struct CalcFontSpec {
    QFont font;
    QColor color;

    friend bool operator==(const CalcFontSpec& a, const CalcFontSpec& b) {
        return a.font == b.font && a.color == b.color;
    }
    friend bool operator!=(const CalcFontSpec& a, const CalcFontSpec& b) { return !(a == b); }
};

// The component's font after construction: the classic 8-point dialog face (11 pixels high at
// 96 dots per inch), bold, in yellow.
CalcFontSpec defaultCalcFont();

Q_DECLARE_METATYPE(CalcFontSpec)
