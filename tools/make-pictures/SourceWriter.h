#pragma once

#include <QImage>
#include <QString>
#include <QTextStream>

// Writes pictures into a C++ source as rows of pixels (see windows/Pictures.h): each image's rows
// one string literal, of RGB32 or premultiplied ARGB32 pixels, the forms the raster paint engine
// draws without converting.
class SourceWriter {
public:
    explicit SourceWriter(QTextStream& out) : out_(out) {}

    // Writes the image's pixels as an array of its own and gives its entry for a table of
    // built::Image.
    QString image(const QImage& image);

private:
    QTextStream& out_;
    int count_ = 0;
};
