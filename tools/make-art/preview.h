#pragma once

#include <QImage>

namespace art {

// A picture for judging the art: on a desk-top grey, the shaped skin with its logo, and beside
// it the same with stand-ins for the keys, labels and display that the window draws on top.
QImage paintPreview(const QImage& skin, const QImage& logo, int scale);

}  // namespace art
