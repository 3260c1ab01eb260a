#pragma once

#include <QImage>
#include <QString>

#include "DisplaySettings.h"

class QPainter;

// The one place that paints the display; the widget and the render-display tool both use it.

// Paints the whole display, in logical pixels, onto a painter whose device covers it.
void paintDisplay(QPainter& painter, const lcd::Settings& settings, const QString& text);

// The display as a picture of its full size at the given device-pixel ratio: same layout in
// logical pixels, device resolution underneath.
QImage renderDisplay(const lcd::Settings& settings, const QString& text, qreal devicePixelRatio);
