#include "Fonts.h"

#include <QStringList>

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

QFont radicalFont(int pixelSize) {
    QFont font = designFont(QString::fromLatin1(kDesignFace), pixelSize);
    font.setFamilies({QString::fromLatin1(kDesignFace), QStringLiteral("DejaVu Sans")});
    return font;
}
