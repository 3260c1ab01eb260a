#include "skin.h"

#include "artlayout.h"
#include "bodyshape.h"
#include "skinparts.h"

#include <QFile>
#include <QPainter>

namespace art {
namespace {

QImage paintArt(int scale) {
    QImage art(kSkinSize * scale, QImage::Format_ARGB32_Premultiplied);
    art.fill(kBodyColour);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    paintBodyFace(p);
    paintEdgeLight(p);
    paintDisplayWindow(p);
    paintSolarPanel(p);
    paintEngraving(p);
    paintKeypadPlate(p);
    return art;
}

// The window cuts out exactly the pure white pixels, so a body pixel that the art happens to
// paint #FFFFFF would become a hole: it is nudged to #FEFEFE.
QRgb bodyPixel(QRgb c) {
    const QRgb opaque = c | 0xff000000u;
    return opaque == 0xffffffffu ? qRgb(0xfe, 0xfe, 0xfe) : opaque;
}

}  // namespace

QImage paintSkin(int scale) {
    const QImage mask = bodyMask();
    const QImage art = paintArt(scale).convertToFormat(QImage::Format_RGB32);
    QImage skin(kSkinSize * scale, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y) {
        const uchar* inside = mask.constScanLine(y / scale);
        const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(skin.scanLine(y));
        for (int x = 0; x < skin.width(); ++x) {
            to[x] = inside[x / scale] ? bodyPixel(from[x]) : qRgb(0xff, 0xff, 0xff);
        }
    }
    return skin;
}

bool writeBmp24(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = (rgb.width() * 3 + 3) & ~3;
    const int dataBytes = rowBytes * rgb.height();
    QByteArray out;
    auto put = [&out](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
    };
    out.append("BM");
    put(14 + 40 + dataBytes, 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);  // BITMAPINFOHEADER
    put(quint32(rgb.width()), 4);
    put(quint32(rgb.height()), 4);  // positive: rows bottom-up
    put(1, 2);
    put(24, 2);
    put(0, 4);  // no compression
    put(quint32(dataBytes), 4);
    put(3780, 4);  // 96 dpi
    put(3780, 4);
    put(0, 4);
    put(0, 4);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(char(row[3 * x + 2]));
            out.append(char(row[3 * x + 1]));
            out.append(char(row[3 * x]));
        }
        out.append(QByteArray(rowBytes - rgb.width() * 3, '\0'));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace art
