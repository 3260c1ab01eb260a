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
    // With Ctrl (and without Alt, which together with Ctrl is AltGr) a keyboard produces only
    // control characters: Ctrl+H is a backspace, but Ctrl with the keypad's plus or 0 must not
    // also type "+" or "0". X11 would hand those printable characters on; drop them here.
    const bool ctrlOnly = ctrlHeld(event) && !event.modifiers().testFlag(Qt::AltModifier);
    if (character && ctrlOnly && static_cast<unsigned char>(*character) >= 0x20)
        return std::nullopt;
    return character;
}

void runKeyCodeMap(const QKeyEvent& event, const RunKey& run) {
    for (const KeyCodeRow& row : kKeyCodeMap) {
        if (rowMatches(row, event)) run(row.key);
    }
}

void runCharacterMap(const QKeyEvent& event, const RunKey& run) {
    const std::optional<char> character = keyCharacter(event);
    if (!character) return;
    for (const CharacterRow& row : kCharacterMap) {
        if (row.character == *character) run(row.key);
    }
}
