#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "DisplayPicture.h"
#include "DisplaySettings.h"

// The calculator's liquid-crystal display: a row of slanted nine-segment cells showing the text it
// is given. It only shows text and reacts to no key or mouse press; screen readers read it, and
// the number a text shows, as DisplayAccessible.h describes.
// The picture is built when the text, a setting or the size changes, the first one by the first
// paint; a repaint only copies it. A new text redraws only the cells that changed.
class SegmentDisplay : public QWidget {
    Q_OBJECT

public:
    explicit SegmentDisplay(QWidget* parent = nullptr);

    QString indicatorstring() const { return text_; }
    void setIndicatorstring(const QString& text);

    // Takes the keyboard focus, making the display's window the active one first.
    void activateWindowAndFocus();

    // The setters of sizes and widths refuse values of 0 or below, keep the old value and
    // return false.
    int signNumber() const { return settings_.signNumber; }
    bool setSignNumber(int cells);
    int indicatorWidth() const { return settings_.indicatorWidth; }
    bool setIndicatorWidth(int width);
    int indicatorHeight() const { return settings_.indicatorHeight; }
    bool setIndicatorHeight(int height);
    int indicatorGap() const { return settings_.indicatorGap; }
    void setIndicatorGap(int gap);
    lcd::IndicatorKind indicatorKind() const { return settings_.indicatorKind; }
    void setIndicatorKind(lcd::IndicatorKind kind);
    lcd::IndicatorStyle indicatorStyle() const { return settings_.indicatorStyle; }
    void setIndicatorStyle(lcd::IndicatorStyle style);

    lcd::BevelKind outerBevel() const { return settings_.outerBevel; }
    void setOuterBevel(lcd::BevelKind kind);
    int outerBevelWidth() const { return settings_.outerBevelWidth; }
    bool setOuterBevelWidth(int width);
    lcd::BevelKind innerBevel() const { return settings_.innerBevel; }
    void setInnerBevel(lcd::BevelKind kind);
    int innerBevelWidth() const { return settings_.innerBevelWidth; }
    bool setInnerBevelWidth(int width);

    QColor bevelColor() const;
    void setBevelColor(const QColor& color);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor numberForeColor() const;
    void setNumberForeColor(const QColor& color);
    QColor numberBackColor() const;
    void setNumberBackColor(const QColor& color);

    const lcd::Settings& settings() const { return settings_; }

    // How many times the picture has been built; lets tests see that repaints only copy.
    int rebuildCount() const { return rebuildCount_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template <typename T>
    void change(T lcd::Settings::*member, T value);
    bool changeSize(int lcd::Settings::*member, int value);
    void changeColor(lcd::Rgb lcd::Settings::*member, const QColor& color);
    void rebuild();

    lcd::Settings settings_;
    QString text_ = QStringLiteral("0");
    DisplayPicture picture_;
    int rebuildCount_ = 0;
};
