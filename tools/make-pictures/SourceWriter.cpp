#include "SourceWriter.h"

#include "PictureFile.h"

namespace {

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

}  // namespace

QString SourceWriter::image(const QImage& image) {
    const bool alpha = image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!alpha && image.format() != QImage::Format_RGB32)
        throw PictureStepError(
            QStringLiteral("a picture to write is in form %1").arg(int(image.format())));
    const int number = count_++;
    out_ << "alignas(4) const char kPixels" << number << "[] =\n";
    writePixels(out_, image);
    out_ << ";\n\n";
    return QStringLiteral("{%1, %2, %3, kPixels%4}")
        .arg(image.width())
        .arg(image.height())
        .arg(alpha ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(number);
}
