#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

class QAbstractScrollArea;
class QFrame;
class QKeyEvent;
class QPlainTextEdit;

// Whoever works the calculator from the keyboard: the process list hands its key events on to it
// unchanged, so the keys act the same whichever window is active.
class KeyForwardTarget {
public:
    virtual ~KeyForwardTarget() = default;
    virtual void FormKeyDown(QKeyEvent* event) = 0;
    virtual void FormKeyPress(QKeyEvent* event) = 0;
};

// The process list: a small frameless window docked on the calculator's upper edge that shows the
// tape, one line per finished operation (or the same panel inside the calculator's window, where
// the compositor places windows itself). It shows the lines it is given and hands keys on; it
// never calls the engine and never changes its text by itself.
class THesapIsF : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{244, 96};

    // `mainWindow` owns the list and is where it docks; `keys` receives every key typed in it.
    THesapIsF(QWidget* mainWindow, KeyForwardTarget* keys);

    void appendLine(const QString& line);  // newest last, brought into view
    void clear();
    QStringList lines() const;

signals:
    // The list was shown or hidden, by the calculator or by anyone else (the window manager).
    void visibilityChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab takes the keyboard back to the calculator window.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QFrame* makePanel();
    QAbstractScrollArea* makeEmptyTape(QWidget* panel);
    QPlainTextEdit* memo();
    void takeTheTextBox(QAbstractScrollArea* box);

    KeyForwardTarget* keys_;
    QAbstractScrollArea* box_ = nullptr;  // the empty tape's box, then the memo
    QPlainTextEdit* memo_ = nullptr;
};
