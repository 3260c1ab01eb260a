#pragma once

#include <QLabel>

// A transparent label over the skin. Where the build drew its text at its place on the skin (the
// calculator's caption, as the design has it), it shows that picture and needs no font.
class SkinLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
