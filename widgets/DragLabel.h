#pragma once

#include <QLabel>
#include <QPoint>

// The drag surface: a transparent label over the bare body. Pressing the left button on it and
// moving the mouse moves the whole window. The window is moved here, from the offset of the
// press, rather than by the window system, so that everything docked to the window sees every
// step of the move while the button is still held.
class DragLabel : public QLabel {
    Q_OBJECT

public:
    explicit DragLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    QPoint pressOffset_;  // from the window's top left corner to the press, in screen pixels
};
