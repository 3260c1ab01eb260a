// Reads the calculator's pictures and writes their pixels, in the form the raster paint engine
// draws without converting, and the skin's shape as a C++ source file (see
// widgets/BundledPictures.h). The build runs it on the offscreen platform, on resources/.
//
//   make-picture-pixels OUTPUT.cpp PICTURE...

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>
#include <optional>

#include "SkinShape.h"

namespace {

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// How many bytes a BMP's headers say it holds: the file's size as its file header gives it and,
// for uncompressed rows, where its last row ends. Zero for what is no BMP.
qsizetype bmpLength(const QByteArray& bytes) {
    if (bytes.size() < 54 || !bytes.startsWith("BM")) return 0;
    const qsizetype declared = littleEndian(bytes, 2, 4);
    const qsizetype rowsStart = littleEndian(bytes, 10, 4);
    const auto width = qint64(qint32(littleEndian(bytes, 18, 4)));
    const auto height = qint64(qint32(littleEndian(bytes, 22, 4)));
    const int bitsPerPixel = int(littleEndian(bytes, 28, 2));
    const quint32 compression = littleEndian(bytes, 30, 4);
    if (compression != 0 && compression != 3) return declared;  // run lengths: no fixed rows
    const qint64 rowBytes = (qAbs(width) * bitsPerPixel + 31) / 32 * 4;
    return qMax(declared, qsizetype(rowsStart + rowBytes * qAbs(height)));
}

// The picture in the file, or nothing after saying why. A picture cut short is refused before it
// is read: Qt's BMP reader fills the rows it lacks with black and reports nothing.
std::optional<QImage> readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-picture-pixels: cannot open %s\n", qPrintable(path));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() < bmpLength(bytes)) {
        std::fprintf(stderr, "make-picture-pixels: %s holds %lld bytes, its header says %lld\n",
                     qPrintable(path), qint64(bytes.size()), qint64(bmpLength(bytes)));
        return std::nullopt;
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image;
    if (!reader.read(&image)) {
        std::fprintf(stderr, "make-picture-pixels: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return std::nullopt;
    }
    return image;
}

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
bool writeSkinShape(QTextStream& out, const QImage& skin) {
    const QRegion shape = regionFromSkin(skin, Qt::white);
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

bool writeSource(QTextStream& out, const QStringList& paths) {
    out << "// Made by make-picture-pixels when the program was built.\n"
           "#include \"BundledPictures.h\"\n\nnamespace {\n\n";
    QStringList entries;
    QImage skin;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Named in the program as in its resources.
        const QString file = QStringLiteral(":/verdikon/") + QFileInfo(paths[i]).fileName();
        const std::optional<QImage> read = readPicture(paths[i]);
        if (!read) return false;
        const QImage image = drawable(*read);
        if (file.endsWith(QLatin1String("/skin.bmp"))) skin = image;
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
    if (!writeSkinShape(out, skin)) return false;
    out << "}  // namespace\n\n"
           "std::span<const BundledPicture> builtBundledPictures() { return kPictures; }\n\n"
           "std::span<const QRect> builtSkinShape() { return kSkinShape; }\n";
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: make-picture-pixels OUTPUT.cpp PICTURE...\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make-picture-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    QStringList paths;
    for (int i = 2; i < argc; ++i) paths << QString::fromLocal8Bit(argv[i]);
    return writeSource(out, paths) ? 0 : 1;
}
