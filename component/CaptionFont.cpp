#include "CaptionFont.h"

#include "CaptionDrawing.h"

CaptionFont defaultCalcFont() {
    return {captiondesign::font(), QColor::fromRgba(captiondesign::kColor)};
}
