#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// How a key caption is drawn: the caption's advance wide and the font's height high, on an
// opaque box of the key's face colour. The key draws it this way, and so does the build when it
// makes the captions' pictures, so that the two give the same pixels.

// Key captions are white.
inline constexpr QRgb kCaptionPen = 0xFFFFFFFF;

QSize captionBoxSize(const QString& text, const QFont& font);

void drawCaptionBox(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                    const QColor& face, const QColor& pen);

// The calculator's caption as the design has it: a name in small yellow letters, centred at the
// top of the band above the display.
namespace captiondesign {
inline constexpr char kText[] = "VERDIKON";
inline constexpr QRect kGeometry{54, 21, 187, 20};
inline constexpr Qt::Alignment kAlignment = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr QRgb kColor = 0xFFFFFF00;
// The classic 8-point dialog face (11 pixels high at 96 dots per inch), bold.
QFont font();
}  // namespace captiondesign
