#pragma once

#include <QWidget>

#include <optional>

#include "DprPicture.h"

// The logo between the display and the keypad: the logo picture shrunk into the widget's size,
// drawn over the body so that its transparent parts show the body through.
class LogoImage : public QWidget {
    Q_OBJECT

public:
    LogoImage(QWidget* parent, const QRect& geometry);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const DprPicture& logo();

    // Read from the first show on: the window takes its shape and goes to the screen without
    // waiting for the logo, which is read while the screen puts the window up.
    std::optional<DprPicture> logo_;
};
