#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>

// Why the build's picture step cannot go on, in a line that names what it could not use.
class PictureStepError : public std::runtime_error {
public:
    explicit PictureStepError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The picture in the file, whole. A file that is shorter than its header says, or that the reader
// reports an error for, raises PictureStepError naming it: Qt's BMP reader fills the rows a file
// lacks with black and reports nothing.
QImage readPictureFile(const QString& path);
