#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "DisplayGeometry.h"
#include "DisplaySettings.h"

class QPainter;

// The one place that paints the display; the widget and the render-display tool both use it.
// Everything is painted in logical pixels onto a painter whose device covers the display.

// A colour of the settings as the painter takes it.
inline QColor toQColor(lcd::Rgb c) { return QColor(c.red, c.green, c.blue); }

// The face and the two frames, without cells.
void paintFace(QPainter& painter, const lcd::Settings& settings);

// The lit outlines, then the unlit ones, each colour as one even-odd region.
void paintSegments(QPainter& painter, const lcd::Settings& settings,
                   const lcd::SegmentLists& segments);

// Paints the whole display: the face, the frames and every cell's segments.
void paintDisplay(QPainter& painter, const lcd::Settings& settings, const QString& text);

// An image of the display's full size at the given device-pixel ratio, all face colour: same
// layout in logical pixels, device resolution underneath.
QImage blankDisplay(const lcd::Settings& settings, qreal devicePixelRatio);

// The display as a picture of its full size at the given device-pixel ratio, every segment
// filled afresh.
QImage renderDisplay(const lcd::Settings& settings, const QString& text, qreal devicePixelRatio);
