#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

// A key caption as the key shows it: its text in white, on an opaque box of the key's face
// colour as wide as the text's advance and as high as the font, which the key centres on its
// face. At a device-pixel ratio, in RGB32.
QImage drawKeyCaption(const QString& text, const QFont& font, QRgb face, int ratio);
