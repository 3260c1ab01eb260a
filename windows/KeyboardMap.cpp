#include "KeyboardMap.h"

#include <QKeyEvent>

namespace {

bool ctrlHeld(const QKeyEvent& event) { return event.modifiers().testFlag(Qt::ControlModifier); }

// Some platforms leave the text of these keys empty; the character they stand for is fixed.
std::optional<char> characterOfKey(int key) {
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

// Ctrl with a digit key, on the main row or the keypad, types nothing on a desktop, and Ctrl+Enter
// a line feed, which no row names; X11 makes an escape of Ctrl+3 and keeps Enter's return.
bool typesNothingWithCtrl(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool rowMatches(const KeyCodeRow& row, const QKeyEvent& event) {
    if (event.key() != row.qtKey) return false;
    if (row.place == KeyPlace::Keypad && !event.modifiers().testFlag(Qt::KeypadModifier))
        return false;
    switch (row.ctrl) {
        case CtrlRule::NotLookedAt:
            return true;
        case CtrlRule::Held:
            return ctrlHeld(event);
    }
    return false;
}

}  // namespace

std::optional<char> keyCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    std::optional<char> character;
    if (text.isEmpty()) {
        character = characterOfKey(event.key());
    } else if (text.size() == 1 && text.front().unicode() < 0x80) {
        character = static_cast<char>(text.front().unicode());
    }
    // With Ctrl (and without Alt, which together with Ctrl is AltGr) a keyboard types only the
    // control characters of letters and punctuation: Ctrl+H is a backspace. X11 hands on more:
    // the printable characters (Ctrl with the keypad's plus or 0 must not also type "+" or "0"),
    // and those of the digit keys and Enter. Drop them here.
    const bool ctrlOnly = ctrlHeld(event) && !event.modifiers().testFlag(Qt::AltModifier);
    if (!ctrlOnly || !character) return character;
    if (static_cast<unsigned char>(*character) >= 0x20 || typesNothingWithCtrl(event.key()))
        return std::nullopt;
    return character;
}

std::optional<KeyId> keyCodeMapKey(const QKeyEvent& event) {
    for (const KeyCodeRow& row : kKeyCodeMap) {
        if (rowMatches(row, event)) return row.key;
    }
    return std::nullopt;
}

std::optional<KeyId> characterMapKey(const QKeyEvent& event) {
    const std::optional<char> character = keyCharacter(event);
    if (!character) return std::nullopt;
    for (const CharacterRow& row : kCharacterMap) {
        if (row.character == *character) return row.key;
    }
    return std::nullopt;
}

bool isPasteKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    for (const PasteKeyRow& row : kPasteKeys) {
        if (event.key() == row.qtKey && held == row.modifiers) return true;
    }
    return false;
}
