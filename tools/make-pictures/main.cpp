// The build's picture step: makes every picture the calculator's first frame needs (the skin, the
// logo, the icon, the caption and every key caption, at device-pixel ratios 1 and 2)
// and writes them as a C++ source of the window layer (see windows/Pictures.h). It fails, naming
// what it could not use, on a damaged picture or where the design's face is not what the fonts
// resolve to. The build runs it on the offscreen platform.
//
//   make-pictures OUTPUT.cpp RESOURCE_DIR

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextStream>

#include <array>
#include <cstdio>

#include "BodyLayout.h"
#include "CaptionDrawing.h"
#include "CaptionLabel.h"
#include "Fonts.h"
#include "KeyLayout.h"
#include "PictureFile.h"
#include "Pictures.h"
#include "SourceWriter.h"

namespace {

// A picture at device-pixel ratios 1 and 2.
struct Ratios {
    QImage plain;
    QImage doubled;
};

struct Made {
    std::array<Ratios, kPictureCount> pictures;
    std::array<Ratios, kKeyCount> keyCaptions;
    QImage icon;
};

// Pictures with transparency are kept premultiplied, as a pixmap of them would be.
QImage drawable(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The plain and the double file of a picture, each scaled smoothly where it is not of the size
// its place wants.
Ratios art(const QDir& dir, const char* plain, const char* doubled, QSize logical) {
    Ratios read;
    for (const int ratio : {1, 2}) {
        QImage image =
            drawable(readPictureFile(dir.filePath(QLatin1String(ratio == 1 ? plain : doubled))));
        if (image.size() != logical * ratio)
            image = image.scaled(logical * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        (ratio == 1 ? read.plain : read.doubled) = image;
    }
    return read;
}

// Drawn in any other face than the design's, or with a character the face lacks, the pictures
// would not be the design's.
void checkFace(const QFont& font, const QString& text) {
    const QFontInfo info(font);
    if (info.family() != QLatin1String(kDesignFace) || !info.bold())
        throw PictureStepError(
            QStringLiteral("the font \"%1\" (%2 pixels, bold) resolves to \"%3\" "
                           "%4, not to \"%5\" Bold; install fonts-liberation")
                .arg(font.family())
                .arg(font.pixelSize())
                .arg(info.family(), info.styleName(), QLatin1String(kDesignFace)));
    const QFontMetrics metrics(font);
    for (const char32_t character : text.toUcs4()) {
        if (!metrics.inFontUcs4(character))
            throw PictureStepError(QStringLiteral("\"%1\" has no U+%2 for the caption \"%3\"")
                                       .arg(info.family())
                                       .arg(uint(character), 4, 16, QLatin1Char('0'))
                                       .arg(text));
    }
}

Ratios keyCaption(const char* caption, const KeyRow& row) {
    const QString text = QString::fromUtf8(caption);
    const QFont font = keyFont(row);
    checkFace(font, text);
    return {drawKeyCaption(text, font, row.color, 1), drawKeyCaption(text, font, row.color, 2)};
}

// The caption the program shows, as the caption label draws it at its place over the skin.
QImage captionOverSkin(const QImage& skin, int ratio) {
    using namespace captiondesign;
    checkFace(font(), QString::fromLatin1(kText));
    CaptionLabel label;
    label.showCaption(QString::fromLatin1(kText), font(), QColor::fromRgba(kColor));
    label.resize(bodylayout::kCaption.size());
    const QRect place = bodylayout::kCaption;
    QImage image = skin.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
    image.setDevicePixelRatio(ratio);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    image.setDevicePixelRatio(1);
    return image;
}

Made makePictures(const QDir& dir) {
    Made made;
    const Ratios skin = art(dir, "skin.bmp", "skin@2x.bmp", bodylayout::kSkinSize);
    const auto at = [&made](Picture picture) -> Ratios& {
        return made.pictures[static_cast<std::size_t>(picture)];
    };
    at(Picture::Skin) = skin;
    at(Picture::Logo) = art(dir, "logo.png", "logo@2x.png", bodylayout::kLogo.size());
    at(Picture::Caption) = {captionOverSkin(skin.plain, 1), captionOverSkin(skin.doubled, 2)};
    at(Picture::HistoryOpen) = keyCaption(kHistoryOpen, keyRow(KeyId::DFWHISTORY));
    for (const KeyRow& row : kKeyLayout)
        made.keyCaptions[keyIndex(row.id)] = keyCaption(row.caption, row);
    made.icon = drawable(readPictureFile(dir.filePath(QStringLiteral("icon-64.png"))));
    return made;
}

QString table(SourceWriter& writer, const Ratios& ratios) {
    const QString plain = writer.image(ratios.plain);
    return QStringLiteral("{%1, %2}").arg(plain, writer.image(ratios.doubled));
}

void writeSource(QTextStream& out, const Made& made) {
    out << "// Made by make-pictures when the program was built.\n"
           "#include \"Pictures.h\"\n\nnamespace {\n\n";
    SourceWriter writer(out);
    QStringList pictures;
    for (const Ratios& ratios : made.pictures) pictures << table(writer, ratios);
    QStringList keyCaptions;
    for (const Ratios& ratios : made.keyCaptions) keyCaptions << table(writer, ratios);
    const QString icon = writer.image(made.icon);
    out << "}  // namespace\n\n";
    const QString rowSeparator = QStringLiteral(",\n    ");
    out << "const built::Image built::kPictures[kPictureCount][2] = {\n    "
        << pictures.join(rowSeparator) << ",\n};\n\n"
        << "const built::Image built::kKeyCaptions[kKeyCount][2] = {\n    "
        << keyCaptions.join(rowSeparator) << ",\n};\n\n"
        << "const built::Image built::kIcon = " << icon << ";\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: make-pictures OUTPUT.cpp RESOURCE_DIR\n", stderr);
        return 2;
    }
    installFontSubstitutions();
    try {
        const Made made = makePictures(QDir(QString::fromLocal8Bit(argv[2])));
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw PictureStepError(QStringLiteral("cannot write ") + file.fileName());
        QTextStream out(&file);
        writeSource(out, made);
    } catch (const PictureStepError& error) {
        std::fprintf(stderr, "make-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
