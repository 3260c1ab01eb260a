#pragma once

#include <QWidget>

#include "DprPicture.h"

// The logo between the display and the keypad: the logo picture shrunk into the widget's size,
// drawn over the body so that its transparent parts show the body through.
class LogoImage : public QWidget {
    Q_OBJECT

public:
    LogoImage(QWidget* parent, const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture logo_;
};
