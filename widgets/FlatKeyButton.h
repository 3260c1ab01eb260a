#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

// A flat calculator key that paints itself: a face colour, a highlight along the left and top
// edges, a shadow along the right and bottom edges, a black frame and a centred caption. It has
// a raised and a pressed look and no hover look; it never takes the keyboard focus.
// Click, release-outside and the pressed state come from QAbstractButton: a click is a press
// and a release on the key. Every click of a double click counts, so a digit typed fast twice
// is entered twice.
class FlatKeyButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FlatKeyButton(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor raiseColor() const { return raiseColor_; }
    void setRaiseColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRaisedEdges(QPainter& painter) const;
    void paintPressedEdge(QPainter& painter) const;
    void paintCaption(QPainter& painter, QPoint shift) const;
    void paintFrame(QPainter& painter) const;

    QColor color_{0x34, 0x69, 0xA5};
    QColor raiseColor_{0x8A, 0xA2, 0xD7};
};
