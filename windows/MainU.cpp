#include "MainU.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QShowEvent>
#include <QWindow>

#include "CalculatorError.h"
#include "CaptionDrawing.h"
#include "DragLabel.h"
#include "ErrorHandler.h"
#include "FlatKeyButton.h"
#include "Fonts.h"
#include "ImageForm.h"
#include "LogoImage.h"
#include "Placement.h"
#include "SegmentDisplay.h"
#include "SkinLabel.h"

namespace {

constexpr QSize kClientSize{299, 344};
const QColor kAqua{0x00, 0xFF, 0xFF};

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A transparent label with the design's bold face in aqua.
QLabel* makeAquaLabel(QWidget* parent, const char* name, int pixelSize) {
    auto* label = new SkinLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(designFont(QStringLiteral("MS Sans Serif"), pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kAqua);
    label->setPalette(palette);
    return label;
}

}  // namespace

TMainF::TMainF(SessionState& session, QWidget* parent)
    // A plain window rather than a dialog, so that task bars list it.
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      engine_(session.calc, *this),
      processList_(*this, *this, session.HesapIsF) {
    installFontSubstitutions();
    setObjectName(QStringLiteral("MainF"));
    // The window has no title bar, but task bars list it by its title.
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setFixedSize(kClientSize);
    // Hints show even while the display of this window holds the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    makeControls();
    skin_->outlineWindow();
    connect(&processList_, &ProcessListKeeper::shownChanged, this, &TMainF::listShownOrHidden);
    connect(&processList_, &ProcessListKeeper::compositorPlacesWindows, this,
            &TMainF::takeTapeInside);
}

TMainF::~TMainF() = default;

void TMainF::makeControls() {
    skin_ = new ImageForm(this);
    dragSurface_ = new DragLabel(this);
    dragSurface_->setObjectName(QStringLiteral("Label2"));
    dragSurface_->setGeometry(rect());
    for (const KeyRow& row : kKeyLayout) makeKey(row);
    makeLabels();
    logo_ = new LogoImage(this, QRect(33, 123, 124, 26));
    logo_->setObjectName(QStringLiteral("Image2"));
    display_ = new SegmentDisplay(this);
    display_->setGeometry(38, 50, 210, 33);
}

void TMainF::makeKey(const KeyRow& row) {
    auto* button = new FlatKeyButton(this);
    button->setObjectName(QString::fromLatin1(row.objectName));
    button->setGeometry(row.geometry);
    button->setText(QString::fromUtf8(row.caption));
    button->setFont(keyFont(row));
    button->setColor(QColor::fromRgb(row.color));
    button->setRaiseColor(QColor::fromRgb(row.raiseColor));
    button->setToolTip(QString::fromUtf8(row.hint));
    button->setAccessibleName(QString::fromUtf8(row.accessibleName));
    connect(button, &QAbstractButton::clicked, this, [this, id = row.id] { runKey(id); });
}

void TMainF::makeLabels() {
    memoryLabel_ = makeAquaLabel(this, "Label1", 13);  // 10 points
    // Empty until the memory holds a value, when SetMemoryLabel sizes it to its text. Sized by
    // hand here: measuring an empty text would load the font database before the window is up.
    memoryLabel_->setGeometry(211, 125, 0, 0);
    captionLabel_ = makeAquaLabel(this, "LabelCAP", 16);  // 12 points
    captionLabel_->setGeometry(captiondesign::kGeometry);
    captionLabel_->setAlignment(captiondesign::kAlignment);
    captionLabel_->setText(QString::fromLatin1(captiondesign::kText));
}

FlatKeyButton* TMainF::key(const QString& objectName) const {
    return findChild<FlatKeyButton*>(objectName, Qt::FindDirectChildrenOnly);
}

FlatKeyButton* TMainF::key(KeyId id) const {
    return key(QString::fromLatin1(keyRow(id).objectName));
}

void TMainF::dispatch(void (TMainF::*handler)()) {
    runGuarded(this, [this, handler] { (this->*handler)(); });
}

void TMainF::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        showing();
        showAsPlainWindow();
    }
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnPrimaryScreen();
    }
    QDialog::showEvent(event);
}

void TMainF::showAsPlainWindow() {
    // The calculator runs with exec(), as a window modal for the whole application, and Qt hands
    // that on to the window manager as _NET_WM_STATE_MODAL. Transient for no other window, such a
    // window is by the window managers' conventions a dialog modal for every window of the
    // program, the process list included, which those that follow them keep behind it or out of
    // the focus. To the window manager the calculator is the plain top-level window that task
    // bars list; exec still runs it to its end. The show event comes before the window reaches
    // the screen, where the window system reads the state.
    if (QWindow* shown = windowHandle()) shown->setModality(Qt::NonModal);
}

void TMainF::centreOnPrimaryScreen() {
    if (const std::optional<QPoint> place = centredPlace(applicationScreens(), size()))
        move(*place);
}

void TMainF::ShowText(const std::string& text) { display_->setIndicatorstring(fromUtf8(text)); }

void TMainF::FocusDisplay() { display_->activateWindowAndFocus(); }

QStringList TMainF::tapeLines() const { return processList_.lines(); }

void TMainF::AppendTapeLine(const std::string& line) { processList_.appendLine(fromUtf8(line)); }

void TMainF::ClearTape() { processList_.clear(); }

void TMainF::SetMemoryLabel(const std::string& text) {
    memoryLabel_->setText(fromUtf8(text));
    memoryLabel_->adjustSize();
}

void TMainF::SetClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) throw CalculatorError(ErrorText::ClipboardBusy);
    // The clipboard owns the copy once it has it, and deletes it when it takes other data.
    const QPointer<QMimeData> copy = new QMimeData;
    copy->setText(fromUtf8(text));
    clipboard->setMimeData(copy, QClipboard::Clipboard);
    // Qt does not say whether the copy went through. Under X11 the server refuses it when another
    // client has taken the clipboard since our last event, and Qt only prints a warning;
    // ownsClipboard() is true even then, and on the offscreen platform it is false though the
    // copy is kept. The clipboard hands back the very data it was given only while it holds our
    // copy (under X11 after asking the server who owns the clipboard). Data anyone else holds is
    // not read: that would wait on the other program.
    if (copy.isNull() || clipboard->mimeData(QClipboard::Clipboard) != copy.data())
        throw CalculatorError(ErrorText::ClipboardBusy);
}

void TMainF::DFW0Click() { engine_.HarfCevir("0"); }
void TMainF::DFW1Click() { engine_.HarfCevir("1"); }
void TMainF::DFW2Click() { engine_.HarfCevir("2"); }
void TMainF::DFW3Click() { engine_.HarfCevir("3"); }
void TMainF::DFW4Click() { engine_.HarfCevir("4"); }
void TMainF::DFW5Click() { engine_.HarfCevir("5"); }
void TMainF::DFW6Click() { engine_.HarfCevir("6"); }
void TMainF::DFW7Click() { engine_.HarfCevir("7"); }
void TMainF::DFW8Click() { engine_.HarfCevir("8"); }
void TMainF::DFW9Click() { engine_.HarfCevir("9"); }
void TMainF::DFWCIFT0Click() { engine_.HarfCevir("00"); }
void TMainF::DFWNOKTAClick() { engine_.DecimalComma(); }
void TMainF::DFWSILClick() { engine_.Backspace(); }
void TMainF::DFWCEClick() { engine_.ClearEntry(); }
void TMainF::DFWCClick() { engine_.ClearAll(); }
void TMainF::DFWAARTIClick() { engine_.OperatorKey('+'); }
void TMainF::DFWEKSIClick() { engine_.OperatorKey('-'); }
void TMainF::DFWCARPIClick() { engine_.OperatorKey('*'); }
void TMainF::DFWBOLUClick() { engine_.OperatorKey('/'); }
void TMainF::DFWTOPClick() { engine_.Equals(); }
void TMainF::DFWYUZDEClick() { engine_.Percent(); }
void TMainF::DFWKAREClick() { engine_.SquareRoot(); }
void TMainF::DFWM1Click() { engine_.MemoryAdd(); }
void TMainF::DFWM2Click() { engine_.MemorySubtract(); }
void TMainF::DFWMRClick() { engine_.MemoryRecall(); }
void TMainF::DFWMCClick() { engine_.MemoryClear(); }

void TMainF::DFWAOLButton1Click() { close(); }
