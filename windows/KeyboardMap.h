#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QKeyEvent;

// The keyboard map: which of the calculator's click handlers a key runs. Two independent tables,
// tested row by row in their order: the key-code map (a key, with Ctrl for all rows but Delete)
// and the character map (the character a key produces). It only names handlers; the calculator
// window runs them through the same path as a click.
enum class KeyHandler {
    DFW0,
    DFW1,
    DFW2,
    DFW3,
    DFW4,
    DFW5,
    DFW6,
    DFW7,
    DFW8,
    DFW9,
    DFWNOKTA,
    DFWSIL,
    DFWC,
    DFWYUZDE,
    DFWEKSI,
    DFWAARTI,
    DFWBOLU,
    DFWCARPI,
    DFWTOP,
    DFWKARE,
    DFWCE,
    DFWM1,
    DFWM2,
    DFWMR,
    DFWMC,
    DFWCIFT0,
    DFWHISTORY,
};

// The click handler's name, "DFW1Click" and so on.
QString KeyHandlerName(KeyHandler handler);

struct CharacterRow {
    char character;
    KeyHandler handler;
};

inline constexpr std::array<CharacterRow, 20> CharacterMap{{
    {'1', KeyHandler::DFW1},     {'2', KeyHandler::DFW2},     {'3', KeyHandler::DFW3},
    {'4', KeyHandler::DFW4},     {'5', KeyHandler::DFW5},     {'6', KeyHandler::DFW6},
    {'7', KeyHandler::DFW7},     {'8', KeyHandler::DFW8},     {'9', KeyHandler::DFW9},
    {'0', KeyHandler::DFW0},     {',', KeyHandler::DFWNOKTA}, {'\b', KeyHandler::DFWSIL},
    {'\x1b', KeyHandler::DFWC},  {'%', KeyHandler::DFWYUZDE}, {'-', KeyHandler::DFWEKSI},
    {'+', KeyHandler::DFWAARTI}, {'/', KeyHandler::DFWBOLU},  {'*', KeyHandler::DFWCARPI},
    {'\r', KeyHandler::DFWTOP},  {'@', KeyHandler::DFWKARE},
}};

// Where the key must sit: the keypad's plus, minus and 0 are told from the main row's by Qt's
// keypad modifier.
enum class KeyPlace { Anywhere, Keypad };
enum class CtrlRule { NotLookedAt, Held };

struct KeyCodeRow {
    int key;  // Qt::Key
    KeyPlace place;
    CtrlRule ctrl;
    KeyHandler handler;
};

inline constexpr std::array<KeyCodeRow, 7> KeyCodeMap{{
    {Qt::Key_Delete, KeyPlace::Anywhere, CtrlRule::NotLookedAt, KeyHandler::DFWCE},
    {Qt::Key_Plus, KeyPlace::Keypad, CtrlRule::Held, KeyHandler::DFWM1},
    {Qt::Key_Minus, KeyPlace::Keypad, CtrlRule::Held, KeyHandler::DFWM2},
    {Qt::Key_G, KeyPlace::Anywhere, CtrlRule::Held, KeyHandler::DFWMR},
    {Qt::Key_D, KeyPlace::Anywhere, CtrlRule::Held, KeyHandler::DFWMC},
    {Qt::Key_0, KeyPlace::Keypad, CtrlRule::Held, KeyHandler::DFWCIFT0},
    {Qt::Key_T, KeyPlace::Anywhere, CtrlRule::Held, KeyHandler::DFWHISTORY},
}};

// The one 8-bit character a key press produces for the character map, if any.
std::optional<char> KeyCharacter(const QKeyEvent& event);

using RunKeyHandler = std::function<void(KeyHandler)>;

// Calls `run` once for every row that matches, in the table's order.
void RunKeyCodeMap(const QKeyEvent& event, const RunKeyHandler& run);
void RunCharacterMap(const QKeyEvent& event, const RunKeyHandler& run);
