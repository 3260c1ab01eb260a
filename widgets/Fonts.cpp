#include "Fonts.h"

void installFontSubstitutions() {
    // insertSubstitution ignores a substitute it already has, so calling this twice is harmless.
    const QString face = QString::fromLatin1(kDesignFace);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), face);
    QFont::insertSubstitution(QStringLiteral("Arial"), face);
}

QFont designFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QFont radicalFont(int pixelSize) { return designFont(QString::fromLatin1(kDesignFace), pixelSize); }
