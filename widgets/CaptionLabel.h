#pragma once

#include <QLabel>

#include "DprPicture.h"

// The calculator's caption: a transparent label over the skin, its text centred at the top. It
// draws its text with its font, or shows a picture the build drew of this very label over the
// skin, which needs no font.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // Shows `text` in `font` and `color`. `drawn`, where the build drew just that, is its picture
    // at its place on the skin, the skin included, and is shown instead.
    void showCaption(const QString& text, const QFont& font, const QColor& color,
                     DprPicture drawn = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture drawn_;
};
