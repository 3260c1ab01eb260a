/*
 * Finds a built picture by its exact resource name, the first match winning.
 */
#include "BundledPictures.h"

QImage bundledImage(const QString& file) {
    for (const BundledPicture& picture : builtBundledPictures()) {
        if (file != QLatin1StringView(picture.file)) continue;
        // Const pixels make QImage copy them before any write.
        return {reinterpret_cast<const uchar*>(picture.pixels), picture.size.width(),
                picture.size.height(), qsizetype{picture.size.width()} * 4, picture.format};
    }
    return {};
}
