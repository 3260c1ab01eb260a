/*
 * Measures and paints caption boxes from the same font metrics, so a box sized by captionBoxSize
 * holds the text's full advance and height.
 */
#include "CaptionDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include "Fonts.h"

QSize captionBoxSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawCaptionBox(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                    const QColor& face, const QColor& pen) {
    painter.fillRect(box, face);
    painter.setFont(font);
    painter.setPen(pen);
    // drawText takes the baseline, one ascent below the top.
    painter.drawText(box.left(), box.top() + QFontMetrics(font).ascent(), text);
}

QFont captiondesign::font() { return designFont(QStringLiteral("MS Sans Serif"), 11); }
