#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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

}  // namespace

QImage readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureStepError(QStringLiteral("cannot open ") + path);
    QByteArray bytes = file.readAll();
    if (bytes.size() < bmpLength(bytes))
        throw PictureStepError(QStringLiteral("%1 holds %2 bytes, its header says %3")
                                   .arg(path)
                                   .arg(bytes.size())
                                   .arg(bmpLength(bytes)));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image;
    if (!reader.read(&image))
        throw PictureStepError(
            QStringLiteral("cannot read %1: %2").arg(path, reader.errorString()));
    return image;
}
