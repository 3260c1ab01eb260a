/*
 * Turns a picture into a region by scanning each row and adding every unbroken run of pixels
 * unlike the key as a rectangle one pixel high.
 */
#include "SkinShape.h"

namespace {

// Adds the row's runs of pixels other than `transparent` to `region`.
void addRow(QRegion& region, const QImage& image, int y, QRgb transparent) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    int x = 0;
    while (x < width) {
        // qRgb sets the top byte to 255, as in the key, so a pixel's unused byte cannot spoil the
        // comparison.
        while (x < width && qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == transparent)
            ++x;
        const int start = x;
        while (x < width && qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != transparent)
            ++x;
        // A row ending in transparent pixels leaves start at the width: nothing to add.
        if (x > start) region += QRect(start, y, x - start, 1);
    }
}

}  // namespace

QRegion regionFromSkin(const QImage& skin, QColor transparent) {
    const QImage image = skin.convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(transparent.red(), transparent.green(), transparent.blue());
    QRegion region;
    for (int y = 0; y < image.height(); ++y) addRow(region, image, y, key);
    return region;
}
