/*
 * Composes the preview from a skin and a logo that are already painted at the requested scale. It
 * fills a desk background, then draws two panels side by side, the second with imitated controls
 * between skin and logo. Within a panel everything is placed in the skin's logical coordinates;
 * the painter's transform handles scale and position.
 */
#include "preview.h"

#include "artlayout.h"

#include "KeyLayout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace art {
namespace {

// In logical pixels: the border around the panels and also the space between them.
constexpr int kMargin = 24;

// Only exact opaque white becomes transparent, wherever it lies, so the art has to keep that
// colour for the surround. The conversion makes each pixel one QRgb, which the comparison relies
// on.
QImage withoutWhite(const QImage& skin) {
    QImage shaped = skin.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shaped.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shaped.scanLine(y));
        for (int x = 0; x < shaped.width(); ++x) {
            if (row[x] == 0xffffffffu) row[x] = 0;
        }
    }
    return shaped;
}

QFont boldFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The raised look of a flat key: face, light bands left and top, dark bands right and bottom,
// the caption centred and a black frame. Every caption is in Liberation Sans, which has the
// radical sign too.
void paintKey(QPainter& p, const KeyRow& key) {
    // This stays off for what the panel draws next, until paintPreview restores the painter.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r = key.geometry;
    p.fillRect(r, QColor::fromRgb(key.color));
    const QColor raise = QColor::fromRgb(key.raiseColor);
    // The bands start one pixel in, which leaves the outermost pixel to the frame. The dark ones
    // are painted after the light ones and so win the top-right and bottom-left corners.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, 2, r.height() - 2), raise);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), raise);
    p.fillRect(QRect(r.right() - 2, r.top() + 1, 2, r.height() - 2), Qt::black);
    p.fillRect(QRect(r.left() + 1, r.bottom() - 2, r.width() - 2, 2), Qt::black);
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), key.pixelSize));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(key.caption));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height; the adjustment keeps the frame inside the key.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Grey lines at the top and left and white ones at the bottom and right make the field look
// sunken, the reverse of a key. The digits stop 6 pixels short of the right edge.
void paintDisplayStandIn(QPainter& p) {
    const QRect r = kSegmentDisplay;
    p.fillRect(r, QColor(0xdd, 0xdd, 0xdd));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setFont(boldFont(QStringLiteral("DejaVu Sans Mono"), 22));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(r.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("1.234.567,89"));
}

void paintControls(QPainter& p) {
    for (const KeyRow& key : kKeyLayout) paintKey(p, key);
    // The caption the program shows, in the face its design face maps to.
    p.setFont(boldFont(QString::fromLatin1(kDesignFace), captiondesign::font().pixelSize()));
    p.setPen(QColor::fromRgba(captiondesign::kColor));
    p.drawText(kCaptionLabel, Qt::AlignHCenter | Qt::AlignTop,
               QString::fromLatin1(captiondesign::kText));
    p.setFont(boldFont(QStringLiteral("Liberation Sans"), 13));
    p.setPen(QColor(0x00, 0xff, 0xff));
    p.drawText(kMemoryLabel, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Memory"));
    paintDisplayStandIn(p);
}

}  // namespace

QImage paintPreview(const QImage& skin, const QImage& logo, int scale) {
    // With a 299 x 346 skin this is 3 * 24 + 2 * 299 = 670 by 2 * 24 + 346 = 394, before scaling.
    const QSize size(3 * kMargin + 2 * kSkinSize.width(), 2 * kMargin + kSkinSize.height());
    QImage preview(size * scale, QImage::Format_RGB32);
    QPainter p(&preview);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background is painted before any scaling, so it uses device pixels.
    QLinearGradient desk(0, 0, 0, preview.height());
    desk.setColorAt(0, QColor(0x6d, 0x78, 0x86));
    desk.setColorAt(1, QColor(0x3b, 0x42, 0x4c));
    p.fillRect(preview.rect(), desk);

    const QImage shaped = withoutWhite(skin);
    for (int panel = 0; panel < 2; ++panel) {
        p.save();
        p.scale(scale, scale);
        // The panels start at x 24 and at 24 + 24 + 299 = 347. Saving and restoring around each
        // one keeps the transforms from adding up.
        p.translate(kMargin + panel * (kMargin + kSkinSize.width()), kMargin);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(kSkinSize)), shaped);
        if (panel == 1) paintControls(p);
        p.drawImage(QRectF(kLogo), logo);
        p.restore();
    }
    return preview;
}

}  // namespace art
