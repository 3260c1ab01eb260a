#pragma once

#include <QPlainTextEdit>

class QAction;

// The tape's text box. Read-only: keys and the mouse scroll and select, never edit. The tape is
// the user's to take away: Ctrl+C copies the selection, or the whole tape when nothing is
// selected; Ctrl+A selects all; the context menu also saves it as a UTF-8 text file.
class TapeMemo final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TapeMemo(QWidget* parent);

    // The selection's lines, or the whole tape's when nothing is selected, joined by line feeds.
    QString textToCopy() const;
    void copyTape();
    // Asks for a file through the desktop's file dialog and writes the tape to it, one line of
    // UTF-8 text each. A file that cannot be written is left as it was and the reason shown.
    void saveTapeAs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* addMenuAction(const char* objectName, const char* text, void (TapeMemo::*run)());
};
