#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QColor>

#include "DprPicture.h"

class QPainter;

// A flat calculator key that paints itself: a face colour, a highlight along the left and top
// edges, a shadow along the right and bottom edges, a black frame and a centred caption, which
// comes as a picture of the caption's text on a box of the face colour. It has
// a raised and a pressed look and no hover look; it never takes the keyboard focus.
// Click, release-outside and the pressed state come from QAbstractButton: a click is a press
// and a release on the key. Every click of a double click counts, so a digit typed fast twice
// is entered twice. Screen readers see a push button named by the key's accessible name (its
// caption where it has none) whose press action is a click; every press counts, as every mouse
// click does.
class FlatKeyButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FlatKeyButton(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor raiseColor() const { return raiseColor_; }
    void setRaiseColor(const QColor& color);
    // The key's text, which it is known by, and the picture the key shows of it.
    void setCaption(const QString& text, DprPicture picture);

    QSize sizeHint() const override;

    // A click asked for by a screen reader: it runs from the event loop, after the reader's call
    // has been answered, and the key shows its pressed look for a moment. Each call is one click.
    void pressForScreenReader();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void paintRaisedEdges(QPainter& painter) const;
    void paintPressedEdge(QPainter& painter) const;
    void paintCaption(QPainter& painter, QPoint shift) const;
    void paintFrame(QPainter& painter) const;
    bool looksPressed() const { return isDown() || pressLook_.isActive(); }

    QColor color_{0x34, 0x69, 0xA5};
    QColor raiseColor_{0x8A, 0xA2, 0xD7};
    DprPicture caption_;
    QBasicTimer pressLook_;  // runs while a screen reader's press is shown
};
