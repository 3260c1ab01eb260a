#include "SegmentDisplay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "DisplayAccessible.h"
#include "DisplayPainter.h"

namespace {

lcd::Rgb toRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

SegmentDisplay::SegmentDisplay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("display"));
    // The picture covers every pixel, so nothing needs erasing underneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Focus comes from activateWindowAndFocus() or the Tab key, never from a click: a press does
    // nothing.
    setFocusPolicy(Qt::TabFocus);
    installDisplayAccessibility();
    resize(settings_.indicatorWidth, settings_.indicatorHeight);
    // No picture yet: the first paint builds it, so a window holding a display goes to the screen
    // without waiting for the first drawing.
}

void SegmentDisplay::setIndicatorstring(const QString& text) {
    if (text == text_) return;
    const QString before = text_;
    text_ = text;
    rebuild();
    update();
    announceDisplayText(*this, before);
}

void SegmentDisplay::activateWindowAndFocus() {
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool SegmentDisplay::setSignNumber(int cells) {
    return changeSize(&lcd::Settings::signNumber, cells);
}

bool SegmentDisplay::setIndicatorWidth(int width) {
    if (!changeSize(&lcd::Settings::indicatorWidth, width)) return false;
    resize(settings_.indicatorWidth, settings_.indicatorHeight);
    return true;
}

bool SegmentDisplay::setIndicatorHeight(int height) {
    if (!changeSize(&lcd::Settings::indicatorHeight, height)) return false;
    resize(settings_.indicatorWidth, settings_.indicatorHeight);
    return true;
}

void SegmentDisplay::setIndicatorGap(int gap) { change(&lcd::Settings::indicatorGap, gap); }

void SegmentDisplay::setIndicatorKind(lcd::IndicatorKind kind) {
    change(&lcd::Settings::indicatorKind, kind);
}

void SegmentDisplay::setIndicatorStyle(lcd::IndicatorStyle style) {
    change(&lcd::Settings::indicatorStyle, style);
}

void SegmentDisplay::setOuterBevel(lcd::BevelKind kind) {
    change(&lcd::Settings::outerBevel, kind);
}

bool SegmentDisplay::setOuterBevelWidth(int width) {
    return changeSize(&lcd::Settings::outerBevelWidth, width);
}

void SegmentDisplay::setInnerBevel(lcd::BevelKind kind) {
    change(&lcd::Settings::innerBevel, kind);
}

bool SegmentDisplay::setInnerBevelWidth(int width) {
    return changeSize(&lcd::Settings::innerBevelWidth, width);
}

QColor SegmentDisplay::bevelColor() const { return toQColor(settings_.bevelColor); }
void SegmentDisplay::setBevelColor(const QColor& color) {
    changeColor(&lcd::Settings::bevelColor, color);
}
QColor SegmentDisplay::backColor() const { return toQColor(settings_.backColor); }
void SegmentDisplay::setBackColor(const QColor& color) {
    changeColor(&lcd::Settings::backColor, color);
}
QColor SegmentDisplay::numberForeColor() const { return toQColor(settings_.numberForeColor); }
void SegmentDisplay::setNumberForeColor(const QColor& color) {
    changeColor(&lcd::Settings::numberForeColor, color);
}
QColor SegmentDisplay::numberBackColor() const { return toQColor(settings_.numberBackColor); }
void SegmentDisplay::setNumberBackColor(const QColor& color) {
    changeColor(&lcd::Settings::numberBackColor, color);
}

QSize SegmentDisplay::sizeHint() const {
    return {settings_.indicatorWidth, settings_.indicatorHeight};
}

void SegmentDisplay::paintEvent(QPaintEvent*) {
    // Moving to a screen of another pixel density is an input change like a new size.
    const QImage& picture = picture_.image();
    if (picture.isNull() || !qFuzzyCompare(picture.devicePixelRatio(), devicePixelRatioF()))
        rebuild();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_.image());
}

void SegmentDisplay::resizeEvent(QResizeEvent*) {
    if (width() == settings_.indicatorWidth && height() == settings_.indicatorHeight) return;
    settings_.indicatorWidth = width();
    settings_.indicatorHeight = height();
    rebuild();
    update();
}

// Keys go on to the window, whose handlers act on them.
void SegmentDisplay::keyPressEvent(QKeyEvent* event) { event->ignore(); }
void SegmentDisplay::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

// Mouse events are taken and dropped: passed on, they would let the window start a drag from a
// press on the display.
void SegmentDisplay::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SegmentDisplay::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void SegmentDisplay::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SegmentDisplay::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

template <typename T>
void SegmentDisplay::change(T lcd::Settings::*member, T value) {
    if (settings_.*member == value) return;
    settings_.*member = value;
    rebuild();
    update();
}

bool SegmentDisplay::changeSize(int lcd::Settings::*member, int value) {
    // Refused rather than clamped: a cell count of 0 would divide by zero in the layout.
    if (value <= 0) return false;
    change(member, value);
    return true;
}

void SegmentDisplay::changeColor(lcd::Rgb lcd::Settings::*member, const QColor& color) {
    change(member, toRgb(color));
}

void SegmentDisplay::rebuild() {
    picture_.draw(settings_, devicePixelRatioF(), text_);
    ++rebuildCount_;
}
