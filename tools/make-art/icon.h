#pragma once

#include <QImage>
#include <QString>

// The application icon: a small calculator in the skin's colours, as SVG and as pixels.
namespace art {

QString iconSvg();

// The icon at `size` x `size` pixels; small sizes get fewer, larger keys so they stay readable.
QImage paintIcon(int size);

}  // namespace art
