#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

#include "DisplaySettings.h"
#include "SegmentLayout.h"

// The display's picture, kept from text to text. The face with its frames and the image of each
// kind of cell are painted once per settings and pixel ratio; a new text then only copies the
// cells that changed into the picture, pixel for pixel what renderDisplay paints afresh.
class DisplayPicture {
public:
    // The picture showing text. Settings or a ratio other than the last call's drop every kept
    // piece first.
    const QImage& draw(const lcd::Settings& settings, qreal devicePixelRatio, const QString& text);

    // The last picture drawn; null before the first.
    const QImage& image() const { return picture_; }

private:
    void start(const lcd::Settings& settings, qreal devicePixelRatio);
    const QImage& cellImage(lcd::SegmentMask lit);
    void copyCell(int index, lcd::SegmentMask lit);

    lcd::Settings settings_;
    qreal ratio_ = 0;
    // Whether cells can be copied as whole device pixels; if not, every text is painted afresh.
    bool copiesCells_ = false;
    QImage blank_;      // the face and the frames
    QPoint firstCell_;  // device pixels
    QSize cellSize_;    // device pixels
    // One transparent image per set of lit segments, in device pixels.
    QHash<lcd::SegmentMask, QImage> cells_;
    // The lit segments of each cell in picture_.
    std::vector<lcd::SegmentMask> shown_;
    QImage picture_;
};
