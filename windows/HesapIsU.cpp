#include "HesapIsU.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "Docking.h"
#include "KeyLayout.h"
#include "TapeMemo.h"
#include "WindowListHints.h"

namespace {

constexpr int kBevelWidth = 2;
constexpr int kBorderWidth = 1;

// Window lists and screen readers name the list as the key that shows it: by the history key's
// hint, without the key's shortcut.
QString listTitle() {
    const QString hint = QString::fromUtf8(keyRow(KeyId::DFWHISTORY).hint);
    const qsizetype shortcut = hint.lastIndexOf(QLatin1String(" ("));
    return shortcut < 0 ? hint : hint.left(shortcut);
}

// The tape's box while the tape is empty: it asks for the memo when it is clicked. It may hold the
// focus (the list takes it when it is shown); the window hands its keys on all the same.
class EmptyTape final : public QAbstractScrollArea {
public:
    EmptyTape(QWidget* parent, std::function<void()> wanted)
        : QAbstractScrollArea(parent), wanted_(std::move(wanted)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { wanted_(); }
    // As the memo's: the window has handed the key on already.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }

private:
    std::function<void()> wanted_;
};

// To screen readers the list is a window of its own, which they follow as it takes the keyboard
// (a plain widget would not be one to them).
QAccessibleInterface* listAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(THesapIsF::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

THesapIsF::THesapIsF(QWidget* mainWindow, KeyForwardTarget* keys)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), keys_(keys) {
    // Qt asks the latest factory first.
    static const bool accessibleInstalled = (QAccessible::installFactory(listAccessible), true);
    Q_UNUSED(accessibleInstalled);
    // A child window of the calculator, so it stays usable while the calculator runs modally.
    setObjectName(QStringLiteral("HesapIsF"));
    // Made as the calculator is: with an alpha channel where a compositor blends the windows, so
    // that until it is first drawn it shows nothing rather than black.
    if (mainWindow->testAttribute(Qt::WA_TranslucentBackground))
        setAttribute(Qt::WA_TranslucentBackground);
    // The calculator keeps the keyboard when the list shows beside it. Window managers that give
    // every newly mapped window the focus (xfwm4, fluxbox) leave it alone when it asks not to be
    // activated (a user time of 0).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(listTitle());
    setFixedSize(kSize);

    QFrame* panel = makePanel();
    auto* inside = new QVBoxLayout(panel);
    // The frame's contents already lie inside the bevel; the border is the margin around the memo.
    inside->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    inside->addWidget(makeEmptyTape(panel));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    installEventFilter(this);
}

QFrame* THesapIsF::makePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The panel asks for right-to-left reading, which the desktop honours only where its user
    // interface runs right to left. Qt's counterpart is the application's layout direction, which
    // the panel and the memo inherit: on a left-to-right desktop the memo reads left to right with
    // its scroll bar on the right, on a right-to-left one it turns around.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(kBevelWidth);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
    colours.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    colours.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
    return panel;
}

// The memo is a text box, and making one has fontconfig read its configuration and list every font
// on the system, which would hold back the calculator's first frame. Until the tape has a line the
// list shows an empty box that looks like the empty memo; the memo takes its place with the first
// line or the first click.
QAbstractScrollArea* THesapIsF::makeEmptyTape(QWidget* panel) {
    auto* box = new EmptyTape(panel, [this] { memo(); });
    box->setFrameStyle(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::WheelFocus);
    box->setAccessibleName(listTitle());
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, Qt::white);
    box->setPalette(colours);
    takeTheTextBox(box);
    return box;
}

void THesapIsF::takeTheTextBox(QAbstractScrollArea* box) {
    box->installEventFilter(this);
    setFocusProxy(box);
    box_ = box;
}

QPlainTextEdit* THesapIsF::memo() {
    if (memo_ != nullptr) return memo_;
    QWidget* panel = box_->parentWidget();
    const bool hadFocus = box_->hasFocus();
    auto* memo = new TapeMemo(panel);
    memo->setObjectName(QStringLiteral("MemoISLEM"));
    memo->setReadOnly(true);
    // The tape takes the focus; screen readers name it as its window.
    memo->setAccessibleName(listTitle());
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    // Keys may select and copy the tape, never change it.
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    memo->setFont(font);
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    memo->setPalette(colours);

    // In place at once, so that the first line is brought into view in the memo's own size.
    delete panel->layout()->replaceWidget(box_, memo);
    panel->layout()->activate();
    memo->show();
    box_->hide();
    box_->deleteLater();
    memo_ = memo;
    takeTheTextBox(memo);
    if (hadFocus) memo->setFocus();
    return memo;
}

void THesapIsF::appendLine(const QString& line) {
    QPlainTextEdit* tape = memo();
    tape->appendPlainText(line);
    tape->moveCursor(QTextCursor::End);
    tape->ensureCursorVisible();
}

void THesapIsF::clear() {
    if (memo_ != nullptr) memo_->clear();
}

QStringList THesapIsF::lines() const {
    if (memo_ == nullptr) return {};
    const QString text = memo_->toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

bool THesapIsF::eventFilter(QObject* watched, QEvent* event) {
    // Key preview: the calculator sees every key typed here before the memo does, and the key then
    // goes on to the memo unchanged (arrows and page keys still scroll it).
    if (event->type() == QEvent::KeyPress && (watched == this || watched == box_) && keys_) {
        auto* key = static_cast<QKeyEvent*>(event);
        keys_->FormKeyDown(key);
        keys_->FormKeyPress(key);
    }
    return QWidget::eventFilter(watched, event);
}

bool THesapIsF::focusNextPrevChild(bool) {
    if (parentWidget()) parentWidget()->window()->activateWindow();
    return true;
}

void THesapIsF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // A screen reader finds the text box from the list's first show. (The list is made with the
    // calculator's show, when a screen reader may not have been heard of yet.)
    if (QAccessible::isActive()) memo();
    // As a window, all before it reaches the screen: it appears in place, never in the task bar,
    // and named as it is. Inside the calculator's window it has its place already.
    if (isWindow()) {
        keepOutOfTaskBar(*this);
        keepTitleAsIs(*this);
        if (parentWidget()) dockProcessList(*this, *parentWidget()->window(), kDockInsetShown);
    }
    emit visibilityChanged(true);
}

void THesapIsF::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit visibilityChanged(false);
}
