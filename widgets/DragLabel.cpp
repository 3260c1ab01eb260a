/*
 * Carries a left-button drag in screen coordinates. A press either starts a system move or sets
 * dragging_ and the offset that later moves subtract.
 */
#include "DragLabel.h"

#include <QMouseEvent>
#include <QWindow>

DragLabel::DragLabel(QWidget* parent) : QLabel(parent) {}

void DragLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    // The window manager moves the window with the pointer until the button is released, and
    // reports each step.
    QWindow* shown = window()->windowHandle();
    // If the system move does not start, the drag is carried out here after all.
    if (handedOver_ && shown != nullptr && shown->startSystemMove()) return;
    dragging_ = true;
    pressOffset_ = event->globalPosition().toPoint() - window()->pos();
}

void DragLabel::mouseMoveEvent(QMouseEvent* event) {
    // A move without the left button down ends a drag whose release was not seen here.
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton)) {
        dragging_ = false;
        QLabel::mouseMoveEvent(event);
        return;
    }
    window()->move(event->globalPosition().toPoint() - pressOffset_);
    event->accept();
}

void DragLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QLabel::mouseReleaseEvent(event);
}
