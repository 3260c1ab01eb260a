#include "CalculatorOutput.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>

#include "Announcer.h"
#include "CalculatorError.h"
#include "CalculatorView.h"
#include "ProcessListKeeper.h"
#include "SegmentDisplay.h"
#include "SpokenTexts.h"

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CalculatorOutput::CalculatorOutput(QWidget& window, CalculatorView& view, ProcessListKeeper& tape)
    : window_(window), view_(view), tape_(tape) {}

void CalculatorOutput::ShowText(const std::string& text) {
    view_.display().setIndicatorstring(fromUtf8(text));
}

void CalculatorOutput::FocusDisplay() { view_.display().activateWindowAndFocus(); }

void CalculatorOutput::AppendTapeLine(const std::string& line) { tape_.appendLine(fromUtf8(line)); }

void CalculatorOutput::ClearTape() { tape_.clear(); }

void CalculatorOutput::SetMemoryLabel(const std::string& text) {
    QLabel& label = view_.memoryLabel();
    const bool wasShown = !label.text().isEmpty();
    label.setText(fromUtf8(text));
    label.adjustSize();
    if (text.empty() == wasShown)
        announce(wasShown ? spoken::kMemoryMarkGone : spoken::kMemoryMarkShown);
}

void CalculatorOutput::announce(const char* notice) {
    if (!QAccessible::isActive()) return;
    if (announcer_ == nullptr) announcer_ = new Announcer(&window_);
    announcer_->announce(QString::fromUtf8(notice));
}

void CalculatorOutput::SetClipboardText(const std::string& text) {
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
