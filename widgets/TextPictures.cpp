#include "TextPictures.h"

#include <QHash>

namespace {

bool sameText(const TextPicture& picture, const QString& text, const QFont& font, const QColor& pen,
              qreal ratio) {
    return qFuzzyCompare(qreal(picture.ratio), ratio) && picture.pen == pen.rgba() &&
           QString::fromUtf8(picture.text) == text &&
           QString::fromUtf8(picture.fontKey) == font.key();
}

// Each picture becomes an image the first time it is asked for; images wrap the built pixels.
const QImage* imageOf(const TextPicture& picture) {
    static QHash<const TextPicture*, QImage> images;
    auto found = images.find(&picture);
    if (found == images.end()) {
        const QSize device = picture.size * picture.ratio;
        QImage image(picture.pixels, device.width(), device.height(), qsizetype{device.width()} * 4,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(picture.ratio);
        found = images.insert(&picture, image);
    }
    return &found.value();
}

template <class Matches>
const QImage* find(Matches matches) {
    for (const TextPicture& picture : builtTextPictures()) {
        if (matches(picture)) return imageOf(picture);
    }
    return nullptr;
}

}  // namespace

const QImage* keyCaptionPicture(const QString& text, const QFont& font, const QColor& face,
                                const QColor& pen, qreal ratio) {
    return find([&](const TextPicture& picture) {
        return picture.place.isEmpty() && picture.ground == face.rgba() &&
               sameText(picture, text, font, pen, ratio);
    });
}

const QImage* skinLabelPicture(const QString& text, const QFont& font, const QColor& pen,
                               const QRect& place, Qt::Alignment alignment, qreal ratio) {
    return find([&](const TextPicture& picture) {
        return picture.place == place && picture.alignment == static_cast<int>(alignment) &&
               sameText(picture, text, font, pen, ratio);
    });
}
