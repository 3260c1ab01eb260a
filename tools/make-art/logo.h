#pragma once

#include <QImage>

namespace art {

// The VERDIKON wordmark with its mark, `scale` times 237 x 45, on a transparent ground. Its soft
// edges are in the alpha, so the body shows through them wherever the window draws the logo.
QImage paintLogo(int scale);

}  // namespace art
