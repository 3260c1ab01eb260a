#pragma once

#include <QString>

#include <array>
#include <optional>

#include "KeyLayout.h"

class QKeyEvent;

// The keyboard map: which of the calculator's keys a key press runs. Two independent tables,
// tested row by row in their order: the key-code map (a key, with Ctrl for all rows but Delete)
// and the character map (the character a key produces). It only names keys; the calculator
// window runs them through the same path as a click.
struct CharacterRow {
    char character;
    KeyId key;
};

inline constexpr std::array<CharacterRow, 20> kCharacterMap{{
    {'1', KeyId::DFW1},    {'2', KeyId::DFW2},     {'3', KeyId::DFW3},     {'4', KeyId::DFW4},
    {'5', KeyId::DFW5},    {'6', KeyId::DFW6},     {'7', KeyId::DFW7},     {'8', KeyId::DFW8},
    {'9', KeyId::DFW9},    {'0', KeyId::DFW0},     {',', KeyId::DFWNOKTA}, {'\b', KeyId::DFWSIL},
    {'\x1b', KeyId::DFWC}, {'%', KeyId::DFWYUZDE}, {'-', KeyId::DFWEKSI},  {'+', KeyId::DFWAARTI},
    {'/', KeyId::DFWBOLU}, {'*', KeyId::DFWCARPI}, {'\r', KeyId::DFWTOP},  {'@', KeyId::DFWKARE},
}};

// Where the key must sit: the keypad's plus, minus and 0 are told from the main row's by Qt's
// keypad modifier.
enum class KeyPlace { Anywhere, Keypad };
enum class CtrlRule { NotLookedAt, Held };

struct KeyCodeRow {
    int qtKey;  // Qt::Key
    KeyPlace place;
    CtrlRule ctrl;
    KeyId key;
};

inline constexpr std::array<KeyCodeRow, 7> kKeyCodeMap{{
    {Qt::Key_Delete, KeyPlace::Anywhere, CtrlRule::NotLookedAt, KeyId::DFWCE},
    {Qt::Key_Plus, KeyPlace::Keypad, CtrlRule::Held, KeyId::DFWM1},
    {Qt::Key_Minus, KeyPlace::Keypad, CtrlRule::Held, KeyId::DFWM2},
    {Qt::Key_G, KeyPlace::Anywhere, CtrlRule::Held, KeyId::DFWMR},
    {Qt::Key_D, KeyPlace::Anywhere, CtrlRule::Held, KeyId::DFWMC},
    {Qt::Key_0, KeyPlace::Keypad, CtrlRule::Held, KeyId::DFWCIFT0},
    {Qt::Key_T, KeyPlace::Anywhere, CtrlRule::Held, KeyId::DFWHISTORY},
}};

// The keys that paste the clipboard's number as the entry. No row of either map above names them:
// Ctrl+V types a control character no row has, and Shift+Insert types nothing.
struct PasteKeyRow {
    int qtKey;  // Qt::Key, on the main block or the keypad
    Qt::KeyboardModifiers modifiers;
};

inline constexpr std::array<PasteKeyRow, 2> kPasteKeys{{
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
}};

// The one 8-bit character a key press produces for the character map, if any.
std::optional<char> keyCharacter(const QKeyEvent& event);

// The key the first matching row names, if any: no two rows of a table match one key press.
std::optional<KeyId> keyCodeMapKey(const QKeyEvent& event);
std::optional<KeyId> characterMapKey(const QKeyEvent& event);

// True when the press is one of kPasteKeys, with exactly its modifiers.
bool isPasteKey(const QKeyEvent& event);
