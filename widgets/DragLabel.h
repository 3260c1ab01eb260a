#pragma once

#include <QLabel>
#include <QPoint>

// The drag surface: a transparent label over the bare body. Pressing the left button on it and
// moving the mouse moves the whole window. The window is moved here, from the offset of the
// press, rather than by the window system, so that everything docked to the window sees every
// step of the move while the button is still held. Where the window manager ignores the
// program's moves (a compositor that places windows itself), the drag is handed to it instead.
class DragLabel : public QLabel {
    Q_OBJECT

public:
    explicit DragLabel(QWidget* parent = nullptr);

    // From now on every drag is the window manager's to carry out.
    void handDragsToWindowManager() { handedOver_ = true; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool handedOver_ = false;
    bool dragging_ = false;
    QPoint pressOffset_;  // from the window's top left corner to the press, in screen pixels
};
