#include "CaptionFont.h"

CaptionFont defaultCalcFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    return {font, QColor(255, 255, 0)};
}
