#pragma once

#include <QString>

#include <array>

#include "KeyLayout.h"

class CaptionLabel;
class DragLabel;
class FlatKeyButton;
class ImageForm;
class LogoImage;
class QColor;
class QRect;
class QFont;
class QLabel;
class QWidget;
class SegmentDisplay;

// The calculator window's 34 controls, made from the key table and the body layout as children
// of the window: the skin, the drag surface, the 28 keys, the memory and caption labels, the logo
// and the display. It shows what it is told; it runs no key and knows no engine.
class CalculatorView {
public:
    // Makes the controls on `window` and gives the window the body's size and the skin's shape.
    explicit CalculatorView(QWidget& window);

    SegmentDisplay& display() const { return *display_; }
    QLabel& memoryLabel() const;
    FlatKeyButton& key(KeyId id) const { return *keys_[keyIndex(id)]; }

    // The caption label shows `text` in `font` and `color`.
    void showCaption(const QString& text, const QFont& font, const QColor& color);
    // The history key's caption: open while the process list is shown.
    void showHistoryCaption(bool listShown);
    // The square-root key's caption, as each show of the window sets it.
    void showRadicalCaption();

    // Makes room for `height` pixels above the body inside `window`: every control moves down by
    // as much, the window grows by as much, and drags go to the window manager. The body's place.
    QRect makeRoomAbove(QWidget& window, int height);
    // The window's shape again: the body where it sits, and `more` besides.
    void reshape(const QRect& more) const;

private:
    void makeKey(QWidget& window, const KeyRow& row);
    void makeLabels(QWidget& window);

    ImageForm* skin_ = nullptr;
    DragLabel* dragSurface_ = nullptr;
    std::array<FlatKeyButton*, kKeyCount> keys_{};
    QLabel* memoryLabel_ = nullptr;
    CaptionLabel* captionLabel_ = nullptr;
    LogoImage* logo_ = nullptr;
    SegmentDisplay* display_ = nullptr;
};
