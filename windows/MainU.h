#pragma once

#include <QDialog>

#include "CalcEngine.h"
#include "CalculatorOutput.h"
#include "CalculatorView.h"
#include "HesapIsU.h"
#include "KeyLayout.h"
#include "ProcessListKeeper.h"
#include "SessionState.h"

// The calculator window: a frameless window in the shape of the calculator body. It holds its
// parts and wires them: the view (the controls made from the key table), the engine and where
// its output goes, the process list. Each key runs one click handler, which only calls its
// operation of the engine; keys typed in the window or in its process list run the same click
// handlers through the keyboard map.
class TMainF : public QDialog, public KeyForwardTarget {
    Q_OBJECT

public:
    explicit TMainF(SessionState& session, QWidget* parent = nullptr);
    ~TMainF() override;

    // The engine the window drives, for comparing the state a key press leaves with the state its
    // click leaves.
    const CalcEngine& engine() const { return engine_; }

    // The caption label shows `text` in `font` and `color`.
    void showCaption(const QString& text, const QFont& font, const QColor& color);

    // Runs the key's click handler under the application's error handling. Every key button and
    // every key press goes through here.
    void runKey(KeyId id);

public slots:
    // Click handlers, one per key. Called directly they raise errors to the caller; through
    // runKey() the errors are shown to the user.
    void DFW0Click();
    void DFW1Click();
    void DFW2Click();
    void DFW3Click();
    void DFW4Click();
    void DFW5Click();
    void DFW6Click();
    void DFW7Click();
    void DFW8Click();
    void DFW9Click();
    void DFWCIFT0Click();
    void DFWNOKTAClick();
    void DFWSILClick();
    void DFWCEClick();
    void DFWCClick();
    void DFWAARTIClick();
    void DFWEKSIClick();
    void DFWCARPIClick();
    void DFWBOLUClick();
    void DFWTOPClick();
    void DFWYUZDEClick();
    void DFWKAREClick();
    void DFWM1Click();
    void DFWM2Click();
    void DFWMRClick();
    void DFWMCClick();
    void DFWHISTORYClick();
    void DFWAOLButton1Click();

    // The keyboard map: key codes with Ctrl (and the paste keys, which enter the clipboard's
    // number), then the characters keys produce. The process list hands its keys to these as well.
    void FormKeyDown(QKeyEvent* event) override;
    void FormKeyPress(QKeyEvent* event) override;

    // Life cycle, raised by the window's own events: shown, first activated after each show (the
    // window's first activation), closed, resized. The process list lives from FormShow, which
    // makes it hidden, to FormClose.
    void FormShow();
    void FormActivate();
    void FormClose();
    void FormResize();

protected:
    // Tab moves the focus between the display and the tape while the process list is shown.
    bool focusNextPrevChild(bool next) override;
    // The window's activation: the first after each show is the first activation.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void centreOnPrimaryScreen();
    void showAsPlainWindow();
    void dispatch(void (TMainF::*handler)());
    void listShownOrHidden(bool shown);
    void takeTapeInside();
    void reshapeWithTape();
    void showing();
    void beforeTheMap();
    void afterTheMap();
    void firstActivation();
    void pasteClipboard();

    SessionState& session_;
    CalculatorView view_;
    ProcessListKeeper processList_;
    CalculatorOutput output_;
    CalcEngine engine_;
    bool shownBefore_ = false;
};
