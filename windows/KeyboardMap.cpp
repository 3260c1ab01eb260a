#include "KeyboardMap.h"

#include <QKeyEvent>

QString KeyHandlerName(KeyHandler handler) {
    switch (handler) {
        case KeyHandler::DFW0:
            return QStringLiteral("DFW0Click");
        case KeyHandler::DFW1:
            return QStringLiteral("DFW1Click");
        case KeyHandler::DFW2:
            return QStringLiteral("DFW2Click");
        case KeyHandler::DFW3:
            return QStringLiteral("DFW3Click");
        case KeyHandler::DFW4:
            return QStringLiteral("DFW4Click");
        case KeyHandler::DFW5:
            return QStringLiteral("DFW5Click");
        case KeyHandler::DFW6:
            return QStringLiteral("DFW6Click");
        case KeyHandler::DFW7:
            return QStringLiteral("DFW7Click");
        case KeyHandler::DFW8:
            return QStringLiteral("DFW8Click");
        case KeyHandler::DFW9:
            return QStringLiteral("DFW9Click");
        case KeyHandler::DFWNOKTA:
            return QStringLiteral("DFWNOKTAClick");
        case KeyHandler::DFWSIL:
            return QStringLiteral("DFWSILClick");
        case KeyHandler::DFWC:
            return QStringLiteral("DFWCClick");
        case KeyHandler::DFWYUZDE:
            return QStringLiteral("DFWYUZDEClick");
        case KeyHandler::DFWEKSI:
            return QStringLiteral("DFWEKSIClick");
        case KeyHandler::DFWAARTI:
            return QStringLiteral("DFWAARTIClick");
        case KeyHandler::DFWBOLU:
            return QStringLiteral("DFWBOLUClick");
        case KeyHandler::DFWCARPI:
            return QStringLiteral("DFWCARPIClick");
        case KeyHandler::DFWTOP:
            return QStringLiteral("DFWTOPClick");
        case KeyHandler::DFWKARE:
            return QStringLiteral("DFWKAREClick");
        case KeyHandler::DFWCE:
            return QStringLiteral("DFWCEClick");
        case KeyHandler::DFWM1:
            return QStringLiteral("DFWM1Click");
        case KeyHandler::DFWM2:
            return QStringLiteral("DFWM2Click");
        case KeyHandler::DFWMR:
            return QStringLiteral("DFWMRClick");
        case KeyHandler::DFWMC:
            return QStringLiteral("DFWMCClick");
        case KeyHandler::DFWCIFT0:
            return QStringLiteral("DFWCIFT0Click");
        case KeyHandler::DFWHISTORY:
            return QStringLiteral("DFWHISTORYClick");
    }
    return {};
}

namespace {

bool CtrlHeld(const QKeyEvent& event) { return event.modifiers().testFlag(Qt::ControlModifier); }

// Some platforms leave the text of these keys empty; the character they stand for is fixed.
std::optional<char> CharacterOfKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return '\b';
        case Qt::Key_Escape:
            return '\x1b';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        default:
            return std::nullopt;
    }
}

bool RowMatches(const KeyCodeRow& row, const QKeyEvent& event) {
    if (event.key() != row.key) return false;
    if (row.place == KeyPlace::Keypad && !event.modifiers().testFlag(Qt::KeypadModifier))
        return false;
    switch (row.ctrl) {
        case CtrlRule::NotLookedAt:
            return true;
        case CtrlRule::Held:
            return CtrlHeld(event);
    }
    return false;
}

}  // namespace

std::optional<char> KeyCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    std::optional<char> character;
    if (text.isEmpty()) {
        character = CharacterOfKey(event.key());
    } else if (text.size() == 1 && text.front().unicode() < 0x80) {
        character = static_cast<char>(text.front().unicode());
    }
    // With Ctrl (and without Alt, which together with Ctrl is AltGr) a keyboard produces only
    // control characters: Ctrl+H is a backspace, but Ctrl with the keypad's plus or 0 must not
    // also type "+" or "0". X11 would hand those printable characters on; drop them here.
    const bool ctrlOnly = CtrlHeld(event) && !event.modifiers().testFlag(Qt::AltModifier);
    if (character && ctrlOnly && static_cast<unsigned char>(*character) >= 0x20)
        return std::nullopt;
    return character;
}

void RunKeyCodeMap(const QKeyEvent& event, const RunKeyHandler& run) {
    for (const KeyCodeRow& row : KeyCodeMap) {
        if (RowMatches(row, event)) run(row.handler);
    }
}

void RunCharacterMap(const QKeyEvent& event, const RunKeyHandler& run) {
    const std::optional<char> character = KeyCharacter(event);
    if (!character) return;
    for (const CharacterRow& row : CharacterMap) {
        if (row.character == *character) run(row.handler);
    }
}
