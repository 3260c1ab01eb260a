#include "TapeMemo.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QTextBlock>

#include <stdexcept>

#include "ErrorHandler.h"

namespace {

// The file dialog starts in the user's home folder with this name.
constexpr char kSuggestedFileName[] = "işlemler.txt";

// Every tape line as a line of a text file: each ends in a line feed.
QByteArray tapeFileBytes(const QTextDocument& tape) {
    QByteArray bytes;
    if (tape.isEmpty()) return bytes;
    for (QTextBlock line = tape.firstBlock(); line.isValid(); line = line.next()) {
        bytes += line.text().toUtf8();
        bytes += '\n';
    }
    return bytes;
}

[[noreturn]] void failWith(const QFileDevice& file) {
    throw std::runtime_error(file.errorString().toStdString());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Written beside the old file and put in its place only once complete, so a failure leaves
    // whatever was there. Unbuffered, and the rest written again after a short write, so that a
    // disk that takes only part of the tape is an error with its reason rather than a shortened
    // file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) failWith(file);
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) failWith(file);
        done += written;
    }
    if (!file.commit()) failWith(file);
}

}  // namespace

TapeMemo::TapeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    addMenuAction("copy", "Kopyala", &TapeMemo::copyTape);
    addMenuAction("selectAll", "Tümünü Seç", &TapeMemo::selectAll);
    addMenuAction("saveAs", "Farklı Kaydet…", &TapeMemo::saveTapeAs);
}

QAction* TapeMemo::addMenuAction(const char* objectName, const char* text,
                                 void (TapeMemo::*run)()) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this,
            [this, run] { runGuarded(window(), [this, run] { (this->*run)(); }); });
    addAction(action);
    return action;
}

QString TapeMemo::textToCopy() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return toPlainText();
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void TapeMemo::copyTape() {
    // Plain text alone: a long tape offered also as rich text would be worked out again for each
    // of the formats another program asks for.
    auto* text = new QMimeData;
    text->setText(textToCopy());
    QGuiApplication::clipboard()->setMimeData(text);
}

void TapeMemo::saveTapeAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8("Farklı Kaydet"),
        QDir::home().filePath(QString::fromUtf8(kSuggestedFileName)),
        QString::fromUtf8("Metin dosyaları (*.txt);;Tüm dosyalar (*)"));
    if (!path.isEmpty()) writeFile(path, tapeFileBytes(*document()));
}

void TapeMemo::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyTape();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    // The list window has already handed every key on before the box sees it, so a key the box
    // has no use for stops here instead of travelling on to the window, where it would be handed
    // on a second time.
    event->accept();
}

void TapeMemo::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions());
    menu->popup(event->globalPos());
}
