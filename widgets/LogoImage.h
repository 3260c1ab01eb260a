#pragma once

#include <QWidget>

#include "DprPicture.h"

// The logo between the display and the keypad, drawn over the body so that its transparent parts
// show the body through.
class LogoImage : public QWidget {
    Q_OBJECT

public:
    // `logo` is of the place's size.
    LogoImage(QWidget* parent, const QRect& place, DprPicture logo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture logo_;
};
