#pragma once

#include <QDialog>

#include <string>

#include "CalcEngine.h"
#include "EngineOutput.h"
#include "HesapIsU.h"
#include "KeyLayout.h"
#include "ProcessListKeeper.h"
#include "SessionState.h"

class DragLabel;
class FlatKeyButton;
class ImageForm;
class LogoImage;
class QLabel;
class SegmentDisplay;

// The calculator window: a frameless window in the shape of the calculator body, with the segment
// display, the 28 keys, the caption and memory labels and the logo. Each key runs one click
// handler; each keypad handler only calls its operation of the window's engine. The window is
// the engine's output: the display, the memory label, the tape and the clipboard. Keys typed in
// it or in its process list run the same click handlers through the keyboard map.
class TMainF : public QDialog, public EngineOutput, public KeyForwardTarget {
    Q_OBJECT

public:
    explicit TMainF(SessionState& session, QWidget* parent = nullptr);
    ~TMainF() override;

    // For comparing the state a key press leaves with the state its click leaves.
    const CalcEngine& engine() const { return engine_; }
    SegmentDisplay* display() const { return display_; }
    QLabel* memoryLabel() const { return memoryLabel_; }
    QLabel* captionLabel() const { return captionLabel_; }
    FlatKeyButton* key(KeyId id) const;
    FlatKeyButton* key(const QString& objectName) const;
    // The tape as the process list holds it; empty while there is no list.
    QStringList tapeLines() const;

    // Runs the key's click handler under the application's error handling. Every key button and
    // every key press goes through here.
    void runKey(KeyId id);

    // EngineOutput
    void ShowText(const std::string& text) override;
    void FocusDisplay() override;
    void AppendTapeLine(const std::string& line) override;
    void ClearTape() override;
    void SetMemoryLabel(const std::string& text) override;
    void SetClipboardText(const std::string& text) override;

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

    // The keyboard map: key codes with Ctrl, then the characters keys produce. The process list
    // hands its keys to these as well.
    void FormKeyDown(QKeyEvent* event) override;
    void FormKeyPress(QKeyEvent* event) override;

    // Life cycle, raised by the window's own events: shown, first activated after each show,
    // closed, resized. The process list lives from FormShow to FormClose; it is made at the first
    // activation after FormShow, or earlier when something asks for it.
    void FormShow();
    void FormActivate();
    void FormClose();
    void FormResize();

protected:
    bool event(QEvent* event) override;
    // Watches the window's first exposure after each show: the first activation.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void makeControls();
    void makeKey(const KeyRow& row);
    void makeLabels();
    void centreOnPrimaryScreen();
    void showAsPlainWindow();
    void dispatch(void (TMainF::*handler)());
    void showHistoryCaption(bool listShown);
    void listShownOrHidden(bool shown);
    void takeTapeInside();
    void reshapeWithTape();
    void showing();

    SessionState& session_;
    CalcEngine engine_;
    ProcessListKeeper processList_;
    ImageForm* skin_ = nullptr;
    DragLabel* dragSurface_ = nullptr;
    QLabel* memoryLabel_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    LogoImage* logo_ = nullptr;
    SegmentDisplay* display_ = nullptr;
    bool shownBefore_ = false;
};
