#include "Fonts.h"

#include <QStringList>

void installFontSubstitutions() {
    // insertSubstitution ignores a substitute it already has, so calling this twice is harmless.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont designFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QFont radicalFont(int pixelSize) {
    QFont font = designFont(QStringLiteral("Liberation Sans"), pixelSize);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return font;
}
