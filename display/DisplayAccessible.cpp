/*
 * Gives Qt's accessibility layer an object that describes a segment display, and sends events when
 * the display's text changes. A factory registered with Qt makes the object for a display widget.
 * The object keeps no copy of the text but reads the widget at each query, and it derives screen
 * positions from the same cell geometry that painting uses. The widget has to store its new text
 * before announcing it, because both events read that text back from the widget.
 */
#include "DisplayAccessible.h"

#include <QAccessibleWidget>
#include <QLocale>

#include <limits>
#include <vector>

#include "DisplayGeometry.h"
#include "SegmentDisplay.h"
#include "SegmentLayout.h"

namespace {

// The number the display shows, read in its locale; not a number when its text is none.
double shownNumber(const SegmentDisplay& display) {
    // An empty text fails to parse too, so a blank display reports not a number rather than 0.
    bool isNumber = false;
    const double value = display.locale().toDouble(display.indicatorstring(), &isNumber);
    return isNumber ? value : std::numeric_limits<double>::quiet_NaN();
}

class DisplayAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleValueInterface {
public:
    explicit DisplayAccessible(SegmentDisplay* display)
        : QAccessibleWidget(display, QAccessible::StaticText) {}

    // The casts matter: each interface base has its own address within the object, and the caller
    // receives a bare void pointer that it takes for exactly the type it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = display()->accessibleName();
            return name.isEmpty() ? shown() : name + QLatin1Char(' ') + shown();
        }
        if (kind == QAccessible::Value) return shown();
        return QAccessibleWidget::text(kind);
    }

    // The text interface. The display shows text it is given: nothing in it can be selected, and
    // it has no caret.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: offsets 1 and 3 on "1234" ask for two characters and give
        // "23".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    // The whole text counts as one run without attributes, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The value interface: the shown number, which only the text sets.
    QVariant currentValue() const override { return shownNumber(*display()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::infinity(); }
    QVariant minimumValue() const override { return -std::numeric_limits<double>::infinity(); }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    SegmentDisplay* display() const { return static_cast<SegmentDisplay*>(widget()); }
    QString shown() const { return display()->indicatorstring(); }
    // Entry i is the cell of character i, negative if it has none.
    std::vector<int> cells() const {
        return lcd::characterCells(shown().toLatin1().toStdString(), display()->signNumber());
    }
    // With the main window's settings the inset is 4 and a cell 16 x 25, so cell 2 starts at x = 4
    // + 2 * 16 = 36.
    QRect cellRect(int cell) const {
        const lcd::CellGeometry g = lcd::cellGeometry(display()->settings());
        return {g.inset + cell * g.cellWidth, g.inset, g.cellWidth, g.cellHeight};
    }
};

// A character's rectangle is the cell it is shown in, on the screen.
QRect DisplayAccessible::characterRect(int offset) const {
    const std::vector<int> shownIn = cells();
    if (offset < 0 || offset >= static_cast<int>(shownIn.size())) return {};
    const int cell = shownIn[static_cast<std::size_t>(offset)];
    if (cell < 0) return {};
    const QRect local = cellRect(cell);
    return {display()->mapToGlobal(local.topLeft()), local.size()};
}

int DisplayAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = display()->mapFromGlobal(point);
    const std::vector<int> shownIn = cells();
    // Should two characters share a cell, the lower offset wins. A point on the frames or on a
    // cell without a character gives -1.
    for (std::size_t i = 0; i < shownIn.size(); ++i) {
        if (shownIn[i] >= 0 && cellRect(shownIn[i]).contains(local)) return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* displayAccessible(const QString& className, QObject* object) {
    // Null tells Qt that this factory does not handle the class, so Qt goes on to the others.
    if (className != QLatin1String(SegmentDisplay::staticMetaObject.className())) return nullptr;
    return new DisplayAccessible(static_cast<SegmentDisplay*>(object));
}

}  // namespace

// The static's initializer runs once however many displays are made, so the factory is not
// registered again; the comma expression supplies the value to store.
void installDisplayAccessibility() {
    // Qt asks the latest factory first.
    static const bool installed = (QAccessible::installFactory(displayAccessible), true);
    Q_UNUSED(installed);
}

void announceDisplayText(SegmentDisplay& display, const QString& before) {
    if (!QAccessible::isActive()) return;
    // Offset 0 with both full texts reports the whole text as replaced, without working out which
    // characters differ.
    QAccessibleTextUpdateEvent textChange(&display, 0, before, display.indicatorstring());
    QAccessible::updateAccessibility(&textChange);
    QAccessibleValueChangeEvent valueChange(&display, shownNumber(display));
    QAccessible::updateAccessibility(&valueChange);
}
