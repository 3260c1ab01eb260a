#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <span>

// Texts the window shows from its first frame, drawn when the program was built. Drawing text
// with a font first has fontconfig read its whole configuration and list every font on the
// system, which costs more than everything else the window does before it is on the screen; the
// window's fixed texts therefore come as pictures in the pixels the font gives, and a font is
// loaded only when a text without a picture is drawn. Pictures exist at device-pixel ratios 1
// and 2; at any other ratio the font draws.

struct TextPicture {
    const char* text;     // UTF-8
    const char* fontKey;  // QFont::key() of the face it was drawn in
    QRgb pen;
    QRgb ground;          // a key caption's face colour; for a label, 0: the skin shows under it
    QRect place;          // a label's place on the skin; empty for a key caption
    int alignment;        // a label's Qt::Alignment
    int ratio;            // device pixels per logical pixel
    QSize size;           // logical pixels
    const uchar* pixels;  // RGB32 rows, `size` times `ratio`
};

// Every picture the build made.
std::span<const TextPicture> builtTextPictures();

// The picture of a key caption drawn in `font` and `pen` on a box of `face`, or null.
const QImage* keyCaptionPicture(const QString& text, const QFont& font, const QColor& face,
                                const QColor& pen, qreal ratio);

// The picture of a transparent label over the skin, the skin included, or null.
const QImage* skinLabelPicture(const QString& text, const QFont& font, const QColor& pen,
                               const QRect& place, Qt::Alignment alignment, qreal ratio);
