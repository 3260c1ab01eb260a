#include "skin.h"

#include "artlayout.h"
#include "bodyshape.h"
#include "skinparts.h"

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
    // Qt writes a 32-bit picture without alpha as 24 bits a pixel, uncompressed, rows bottom-up:
    // the only form the window's own bitmap reader takes.
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

}  // namespace art
