#include "FlatKeyButton.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QTimerEvent>

#include <utility>

namespace {

// How far the caption moves right and down while the key is held.
constexpr QPoint kPressedShift{2, 2};
constexpr int kBandWidth = 2;  // the highlight and shadow bands
// How long a screen reader's press shows the pressed look, as long as Qt's animated click.
constexpr int kPressLookMs = 100;

// The key as screen readers see it. Qt's own button interface presses with an animated click,
// and a second animated click that comes while the first is still showing is swallowed: presses
// closer together than the animation would be lost.
class FlatKeyAccessible final : public QAccessibleWidget {
public:
    explicit FlatKeyAccessible(FlatKeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && key()->accessibleName().isEmpty()) return key()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State keyState = QAccessibleWidget::state();
        keyState.pressed = key()->isDown();
        return keyState;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            key()->pressForScreenReader();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    FlatKeyButton* key() const { return static_cast<FlatKeyButton*>(widget()); }
};

QAccessibleInterface* flatKeyAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(FlatKeyButton::staticMetaObject.className())) return nullptr;
    return new FlatKeyAccessible(static_cast<FlatKeyButton*>(object));
}

}  // namespace

FlatKeyButton::FlatKeyButton(QWidget* parent) : QAbstractButton(parent) {
    // Installed with the first key; Qt asks the latest factory first.
    static const bool accessibleInstalled = (QAccessible::installFactory(flatKeyAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setCursor(Qt::PointingHandCursor);
    // The keyboard works the calculator through the window's key map; a key that took the focus
    // would take it away from the display.
    setFocusPolicy(Qt::NoFocus);
    // The key covers every pixel it owns.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlatKeyButton::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void FlatKeyButton::setRaiseColor(const QColor& color) {
    if (color == raiseColor_) return;
    raiseColor_ = color;
    update();
}

void FlatKeyButton::setCaption(const QString& text, DprPicture picture) {
    setText(text);
    caption_ = std::move(picture);
    update();
}

QSize FlatKeyButton::sizeHint() const { return {36, 30}; }

void FlatKeyButton::pressForScreenReader() {
    // Queued, so that a click which puts up a message box does not hold the reader's call open.
    QMetaObject::invokeMethod(this, &QAbstractButton::click, Qt::QueuedConnection);
    pressLook_.start(kPressLookMs, this);
    update();
}

void FlatKeyButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != pressLook_.timerId()) {
        QAbstractButton::timerEvent(event);
        return;
    }
    pressLook_.stop();
    update();
}

void FlatKeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), color_);
    if (looksPressed()) {
        paintPressedEdge(painter);
        paintCaption(painter, kPressedShift);
    } else {
        paintRaisedEdges(painter);
        paintCaption(painter, {});
    }
    paintFrame(painter);
}

// Filled bands rather than a stroked rectangle: they cover whole logical pixels at any
// device-pixel ratio.
void FlatKeyButton::paintFrame(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, Qt::black);
    painter.fillRect(0, h - 1, w, 1, Qt::black);
    painter.fillRect(0, 0, 1, h, Qt::black);
    painter.fillRect(w - 1, 0, 1, h, Qt::black);
}

void FlatKeyButton::paintRaisedEdges(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.fillRect(1, 1, kBandWidth, h - 2, raiseColor_);
    painter.fillRect(1, 1, w - 2, kBandWidth, raiseColor_);
    painter.fillRect(w - 1 - kBandWidth, 1, kBandWidth, h - 2, Qt::black);
    painter.fillRect(1, h - 1 - kBandWidth, w - 2, kBandWidth, Qt::black);
}

void FlatKeyButton::paintPressedEdge(QPainter& painter) const {
    painter.fillRect(1, 1, width() - 2, 1, Qt::black);
}

void FlatKeyButton::paintCaption(QPainter& painter, QPoint shift) const {
    const QSize size = caption_.logicalSize();
    const QPoint centred(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2);
    caption_.draw(painter, centred + shift, devicePixelRatioF());
}
