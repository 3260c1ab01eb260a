// Draws the texts the calculator window shows from its first frame, each as the window would draw
// it with its font, at device-pixel ratios 1 and 2, and writes them as a C++ source file of
// picture rows (see widgets/TextPictures.h). The build runs it on the offscreen platform.
//
//   make-text-pictures OUTPUT.cpp

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <vector>

#include "CaptionDrawing.h"
#include "Fonts.h"
#include "KeyLayout.h"

namespace {

// One drawn text with the values that go into its row of the generated table. Key captions leave
// the place empty and the alignment 0; the caption over the skin has a ground of 0, since the skin
// lies behind it instead of one colour.
struct Drawn {
    QString text;
    QFont font;
    QRgb pen;
    QRgb ground;
    QRect place;
    int alignment;
    int ratio;
    QImage image;  // RGB32, device pixels
};

// A 30 x 12 logical size at ratio 2 gives 60 x 24 pixels, while a painter on it still works in 30
// x 12. The pixels start uninitialised, so the drawing has to cover them all.
QImage canvas(QSize logical, int ratio) {
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The box is measured in logical pixels, so both ratios share one layout and differ only in the
// pixels behind it. The face colour is recorded as the ground.
Drawn keyCaption(const QString& text, const QFont& font, QRgb face, int ratio) {
    const QSize size = captionBoxSize(text, font);
    QImage image = canvas(size, ratio);
    QPainter painter(&image);
    drawCaptionBox(painter, QRect(QPoint(), size), text, font, QColor::fromRgba(face),
                   QColor::fromRgba(kCaptionPen));
    return {text, font, kCaptionPen, face, {}, 0, ratio, image};
}

// Every caption a key can show: its own, and the history key's second one.
std::vector<Drawn> keyCaptions(int ratio) {
    std::vector<Drawn> drawn;
    for (const KeyRow& row : kKeyLayout) {
        QStringList captions{QString::fromUtf8(row.caption)};
        // The history key therefore gives two pictures at each ratio, alike in font and face
        // colour.
        if (row.id == KeyId::DFWHISTORY) captions << QString::fromLatin1(kHistoryOpen);
        for (const QString& caption : captions)
            drawn.push_back(keyCaption(caption, keyFont(row), row.color, ratio));
    }
    return drawn;
}

// The caption label drawn by a label over the skin at its place.
Drawn captionOnSkin(const QImage& skin, int ratio) {
    using namespace captiondesign;
    QLabel label;
    label.setFont(captiondesign::font());
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(kColor));
    label.setPalette(palette);
    label.setAlignment(kAlignment);
    label.setText(QString::fromLatin1(kText));
    label.resize(kGeometry.size());
    // The skin is cut in device pixels, so the logical place is multiplied by the ratio. RGB32
    // gives the four bytes a pixel that writeSource counts on.
    QImage image = skin.copy(QRect(kGeometry.topLeft() * ratio, kGeometry.size() * ratio))
                       .convertToFormat(QImage::Format_RGB32);
    // Set only after the cut, so that the label's logical size fills the whole image when it
    // renders.
    image.setDevicePixelRatio(ratio);
    // DrawChildren without DrawWindowBackground keeps the label from filling its background over
    // the skin copied beneath the text.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return {label.text(), label.font(), kColor, 0, kGeometry, static_cast<int>(kAlignment),
            ratio,        image};
}

// A C string literal of the text in UTF-8; bytes outside printable ASCII as octal escapes.
QString cString(const QString& text) {
    // The escapes are padded to three octal digits, the most C++ reads, so a digit that follows
    // stays a character of its own. U+00B7, for one, is C2 B7 in UTF-8 and comes out as \302\267.
    QString quoted(QLatin1Char('"'));
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7F && byte != '"' && byte != '\\')
            quoted += QLatin1Char(byte);
        else
            quoted += QStringLiteral("\\%1").arg(code, 3, 8, QLatin1Char('0'));
    }
    return quoted + QLatin1Char('"');
}

// Writes one pixel array for each picture first, then the table whose rows refer to them; the
// index i ties a row to its kPixels array, so both loops must run over the same order.
void writeSource(QTextStream& out, const std::vector<Drawn>& pictures) {
    out << "// Made by make-text-pictures when the program was built.\n"
           "#include \"TextPictures.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        out << "alignas(4) const uchar kPixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            // An RGB32 row is exactly four bytes a pixel with no padding. The bytes go out in the
            // memory order of the machine that runs the build.
            for (qsizetype x = 0; x < qsizetype{image.width()} * 4; ++x) out << int(line[x]) << ',';
            out << '\n';
        }
        out << "};\n";
    }
    out << "\nconst TextPicture kPictures[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Drawn& p = pictures[i];
        // Back to logical size: 60 x 24 pixels at ratio 2 are listed as 30 x 12. The division is
        // exact, as each image was made as a logical size times its ratio.
        const QSize size = p.image.size() / p.ratio;
        out << "    {" << cString(p.text) << ", " << cString(p.font.key()) << ", 0x"
            << QString::number(p.pen, 16) << "u, 0x" << QString::number(p.ground, 16) << "u, {"
            << p.place.x() << ", " << p.place.y() << ", " << p.place.width() << ", "
            << p.place.height() << "}, " << p.alignment << ", " << p.ratio << ", {" << size.width()
            << ", " << size.height() << "}, kPixels" << i << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const TextPicture> builtTextPictures() { return kPictures; }\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make-text-pictures OUTPUT.cpp\n", stderr);
        return 2;
    }
    // Has to come before the first text is measured or drawn, since the fonts decide both the
    // pixels and the box sizes.
    installFontSubstitutions();
    std::vector<Drawn> pictures;
    for (const int ratio : {1, 2}) {
        const QImage skin(ratio == 1 ? QStringLiteral(":/verdikon/skin.bmp")
                                     : QStringLiteral(":/verdikon/skin@2x.bmp"));
        if (skin.isNull()) {
            std::fputs("make-text-pictures: cannot read the skin\n", stderr);
            return 1;
        }
        for (Drawn& caption : keyCaptions(ratio)) pictures.push_back(std::move(caption));
        pictures.push_back(captionOnSkin(skin, ratio));
    }
    // Opened only once everything is drawn, so an unreadable skin ends the run before an earlier
    // output is truncated.
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make-text-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    writeSource(out, pictures);
    return 0;
}
