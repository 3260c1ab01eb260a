/*
 * Pairs captiondesign's font with its colour, whose alpha fromRgba keeps.
 */
#include "CaptionFont.h"

#include "BodyLayout.h"

CaptionFont defaultCalcFont() {
    return {captiondesign::font(), QColor::fromRgba(captiondesign::kColor)};
}
