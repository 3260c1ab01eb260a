#include "MainU.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QShowEvent>
#include <QWindow>

#include "Announcer.h"
#include "BodyLayout.h"
#include "CalculatorError.h"
#include "CaptionLabel.h"
#include "DragLabel.h"
#include "ErrorHandler.h"
#include "FlatKeyButton.h"
#include "Fonts.h"
#include "ImageForm.h"
#include "LogoImage.h"
#include "Pictures.h"
#include "Placement.h"
#include "SegmentDisplay.h"
#include "SpokenTexts.h"

namespace {

const QColor kAqua{0x00, 0xFF, 0xFF};

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The labels' design face, bold.
QFont labelFont(int pixelSize) { return designFont(QStringLiteral("MS Sans Serif"), pixelSize); }

// A transparent label in the labels' face in aqua.
QLabel* makeAquaLabel(QWidget* parent, const char* name, int pixelSize) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(labelFont(pixelSize));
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
    setFixedSize(bodylayout::kClientSize);
    // Hints show even while the display of this window holds the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    makeControls();
    skin_->shapeWindow(*this, builtSkinShape());
    connect(&processList_, &ProcessListKeeper::shownChanged, this, &TMainF::showHistoryCaption);
}

TMainF::~TMainF() = default;

void TMainF::makeControls() {
    skin_ = new ImageForm(this, builtPicture(Picture::Skin));
    dragSurface_ = new DragLabel(this);
    dragSurface_->setObjectName(QStringLiteral("Label2"));
    dragSurface_->setGeometry(rect());
    for (const KeyRow& row : kKeyLayout) makeKey(row);
    makeLabels();
    logo_ = new LogoImage(this, bodylayout::kLogo, builtPicture(Picture::Logo));
    logo_->setObjectName(QStringLiteral("Image2"));
    display_ = new SegmentDisplay(this);
    display_->setGeometry(bodylayout::kDisplay);
    // Screen readers say what the number is, and read it as the engine writes it.
    display_->setAccessibleName(QString::fromUtf8(spoken::kDisplayName));
    display_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void TMainF::makeKey(const KeyRow& row) {
    auto* button = new FlatKeyButton(this);
    button->setObjectName(QString::fromLatin1(row.objectName));
    button->setGeometry(row.geometry);
    button->setCaption(QString::fromUtf8(row.caption), keyCaptionPicture(row.id));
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
    memoryLabel_->setGeometry(QRect(bodylayout::kMemoryLabel, QSize()));
    captionLabel_ = new CaptionLabel(this);
    captionLabel_->setObjectName(QStringLiteral("LabelCAP"));
    captionLabel_->setGeometry(bodylayout::kCaption);
    // The form's own caption, which the component replaces before the window is shown.
    captionLabel_->showCaption(QString::fromLatin1(captiondesign::kText), labelFont(16), kAqua);
}

void TMainF::showCaption(const QString& text, const QFont& font, const QColor& color) {
    // The caption the program shows comes as the build's picture of it; any other is drawn.
    const bool drawnByTheBuild = text == QLatin1String(captiondesign::kText) &&
                                 font == captiondesign::font() &&
                                 color == QColor::fromRgba(captiondesign::kColor);
    captionLabel_->showCaption(text, font, color,
                               drawnByTheBuild ? builtPicture(Picture::Caption) : DprPicture());
}

QLabel* TMainF::captionLabel() const { return captionLabel_; }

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
    const bool wasShown = !memoryLabel_->text().isEmpty();
    memoryLabel_->setText(fromUtf8(text));
    memoryLabel_->adjustSize();
    if (text.empty() == wasShown)
        announce(wasShown ? spoken::kMemoryMarkGone : spoken::kMemoryMarkShown);
}

void TMainF::announce(const char* notice) {
    if (!QAccessible::isActive()) return;
    if (announcer_ == nullptr) announcer_ = new Announcer(this);
    announcer_->announce(QString::fromUtf8(notice));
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
