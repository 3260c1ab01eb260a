// Reads the calculator's pictures from its resources and writes their pixels, in the form the
// raster paint engine draws without converting, and the skin's shape as a C++ source file (see
// widgets/BundledPictures.h). The build runs it on the offscreen platform.
//
//   make-picture-pixels OUTPUT.cpp

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

#include "SkinShape.h"

namespace {

// Pictures with transparency are kept premultiplied, as a pixmap of them would be.
QImage drawable(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The image's rows as C string literals, 64 bytes a line: printable ASCII as it is, every other
// byte as a three-digit octal escape, which no following digit can lengthen.
void writePixels(QTextStream& out, const QImage& image) {
    int onLine = 0;
    out << "\"";
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype x = 0; x < qsizetype{image.width()} * 4; ++x) {
            const uchar byte = line[x];
            if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\' && byte != '?')
                out << char(byte);
            else
                out << '\\' << char('0' + (byte >> 6)) << char('0' + ((byte >> 3) & 7))
                    << char('0' + (byte & 7));
            if (++onLine == 64) {
                out << "\"\n\"";
                onLine = 0;
            }
        }
    }
    out << "\"";
}

// The window takes the plain skin's shape, with its pure white cut away.
bool writeSkinShape(QTextStream& out) {
    const QRegion shape = regionFromSkin(QImage(QStringLiteral(":/verdikon/skin.bmp")), Qt::white);
    if (shape.isEmpty()) {
        std::fputs("make-picture-pixels: the skin is unreadable or white throughout\n", stderr);
        return false;
    }
    out << "const QRect kSkinShape[] = {\n";
    for (const QRect& rect : shape)
        out << "    {" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", "
            << rect.height() << "},\n";
    out << "};\n\n";
    return true;
}

bool writeSource(QTextStream& out) {
    out << "// Made by make-picture-pixels when the program was built.\n"
           "#include \"BundledPictures.h\"\n\nnamespace {\n\n";
    // Every picture in the resources, in the order of their names.
    const QDir pictures(QStringLiteral(":/verdikon"));
    const QStringList names = pictures.entryList(QDir::Files, QDir::Name);
    QStringList entries;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString file = pictures.filePath(names[i]);
        const QImage image = drawable(QImage(file));
        if (image.isNull()) {
            std::fprintf(stderr, "make-picture-pixels: cannot read %s\n", qPrintable(file));
            return false;
        }
        out << "alignas(4) const char kPixels" << i << "[] =\n";
        writePixels(out, image);
        out << ";\n\n";
        entries << QStringLiteral("    {\"%1\", {%2, %3}, QImage::%4, kPixels%5},\n")
                       .arg(file)
                       .arg(image.width())
                       .arg(image.height())
                       .arg(image.hasAlphaChannel() ? QStringLiteral("Format_ARGB32_Premultiplied")
                                                    : QStringLiteral("Format_RGB32"))
                       .arg(i);
    }
    out << "const BundledPicture kPictures[] = {\n" << entries.join(QString()) << "};\n\n";
    if (!writeSkinShape(out)) return false;
    out << "}  // namespace\n\n"
           "std::span<const BundledPicture> builtBundledPictures() { return kPictures; }\n\n"
           "std::span<const QRect> builtSkinShape() { return kSkinShape; }\n";
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make-picture-pixels OUTPUT.cpp\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make-picture-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    return writeSource(out) ? 0 : 1;
}
