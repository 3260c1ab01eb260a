/*
 * Matches a requested text against the table of built pictures and returns the first fit as an
 * image. Both look-ups convert the request once into a Wanted, then scan the table with their own
 * conditions on top of the shared ones. Null means no row fits, so the caller has to draw the text
 * itself.
 */
#include "TextPictures.h"

#include <QByteArray>
#include <QHash>

namespace {

// What a picture is looked up by, in the table's own form: made once per look-up, compared with
// every row without making anything.
struct Wanted {
    QByteArray text;
    QByteArray fontKey;
    QRgb pen;
    qreal ratio;

    Wanted(const QString& wantedText, const QFont& font, const QColor& wantedPen, qreal wantedRatio)
        : text(wantedText.toUtf8()),
          fontKey(font.key().toUtf8()),
          pen(wantedPen.rgba()),
          ratio(wantedRatio) {}

    bool sameText(const TextPicture& picture) const {
        // The number comparisons come before the string ones, so most mismatched rows cost little.
        // A ratio of 1.5 equals no whole ratio in the table.
        return qFuzzyCompare(qreal(picture.ratio), ratio) && picture.pen == pen &&
               text == picture.text && fontKey == picture.fontKey;
    }
};

// Each picture becomes an image the first time it is asked for; images wrap the built pixels.
const QImage* imageOf(const TextPicture& picture) {
    static QHash<const TextPicture*, QImage> images;
    auto found = images.find(&picture);
    if (found == images.end()) {
        // A 100 by 20 picture at ratio 2 has 200 by 40 device pixels, in rows of 800 bytes without
        // padding.
        const QSize device = picture.size * picture.ratio;
        QImage image(picture.pixels, device.width(), device.height(), qsizetype{device.width()} * 4,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(picture.ratio);
        found = images.insert(&picture, image);
    }
    // This points into the hash, where a later insertion may move entries: use it before the next
    // look-up.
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
    const Wanted wanted(text, font, pen, ratio);
    return find([&](const TextPicture& picture) {
        return picture.place.isEmpty() && picture.ground == face.rgba() && wanted.sameText(picture);
    });
}

const QImage* skinLabelPicture(const QString& text, const QFont& font, const QColor& pen,
                               const QRect& place, Qt::Alignment alignment, qreal ratio) {
    const Wanted wanted(text, font, pen, ratio);
    return find([&](const TextPicture& picture) {
        // The place has to match exactly, since the picture includes the skin beneath it.
        return picture.place == place && picture.alignment == static_cast<int>(alignment) &&
               wanted.sameText(picture);
    });
}
