#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>

#include "DprPicture.h"

// The calculator's body: paints the skin picture from its top left corner and cuts the window
// to it, with the pure white around the body cut away. The shape comes from the plain picture,
// in logical pixels, whatever the screen.
class ImageForm : public QWidget {
    Q_OBJECT

public:
    ImageForm(QWidget* window, DprPicture skin);

    // Gives the window the body's outline; call before the window is first shown. The window takes
    // the skin's shape (a shape set on a shown window reaches the X server only with the next
    // repaint), and where a compositing manager draws the desktop it is translucent outside the
    // body as well: a compositor may show the whole rectangle of an X11 window whatever its shape
    // (XWayland under sway or weston does, in black).
    void outlineWindow();
    // The window's shape again, with the body where it now sits in the window, and `more` besides
    // (the tape, where it is shown inside the window).
    void reshapeWindow(const QRect& more) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DprPicture skin_;
    QRegion shape_;  // the body, in the skin's pixels
};
