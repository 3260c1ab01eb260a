#pragma once

#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include "KeyboardMap.h"

// One table of key presses and the keys they must run, key-code map first. The texts
// are what X11 delivers for each press; a few rows leave the text empty, as some platforms do for
// Backspace, Escape and Return.
namespace keytable {

inline void AddColumns() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
}

// Row names start with `prefix`, so the table can be added more than once to one test.
inline void AddRows(const QByteArray& prefix = {}) {
    const auto Row = [&prefix](const char* name, int key, Qt::KeyboardModifiers modifiers,
                               const QString& text, const QStringList& keys) {
        QTest::newRow((prefix + name).constData()) << key << modifiers << text << keys;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;

    // Character map, in its order.
    for (int digit = 1; digit <= 9; ++digit) {
        const QByteArray name = "digit " + QByteArray::number(digit);
        Row(name.constData(), Qt::Key_0 + digit, none, QString::number(digit),
            {QStringLiteral("DFW%1").arg(digit)});
    }
    Row("digit 0", Qt::Key_0, none, "0", {"DFW0"});
    Row("comma", Qt::Key_Comma, none, ",", {"DFWNOKTA"});
    Row("backspace", Qt::Key_Backspace, none, "\b", {"DFWSIL"});
    Row("escape", Qt::Key_Escape, none, "\x1b", {"DFWC"});
    Row("percent", Qt::Key_Percent, shift, "%", {"DFWYUZDE"});
    Row("minus", Qt::Key_Minus, none, "-", {"DFWEKSI"});
    Row("plus", Qt::Key_Plus, shift, "+", {"DFWAARTI"});
    Row("slash", Qt::Key_Slash, shift, "/", {"DFWBOLU"});
    Row("asterisk", Qt::Key_Asterisk, shift, "*", {"DFWCARPI"});
    Row("return", Qt::Key_Return, none, "\r", {"DFWTOP"});
    Row("at sign", Qt::Key_At, shift, "@", {"DFWKARE"});

    // Key-code map, in its order.
    Row("delete", Qt::Key_Delete, none, "\x7f", {"DFWCE"});
    Row("ctrl+keypad plus", Qt::Key_Plus, ctrl | pad, "+", {"DFWM1"});
    Row("ctrl+keypad minus", Qt::Key_Minus, ctrl | pad, "-", {"DFWM2"});
    Row("ctrl+g", Qt::Key_G, ctrl, "\x07", {"DFWMR"});
    Row("ctrl+d", Qt::Key_D, ctrl, "\x04", {"DFWMC"});
    Row("ctrl+keypad 0", Qt::Key_0, ctrl | pad, "0", {"DFWCIFT0"});
    Row("ctrl+t", Qt::Key_T, ctrl, "\x14", {"DFWHISTORY"});

    // Keys that no row names.
    Row("full stop", Qt::Key_Period, none, ".", {});
    Row("ctrl+main-row 0", Qt::Key_0, ctrl, "0", {});
    Row("t without ctrl", Qt::Key_T, none, "t", {});
    Row("ctrl+main-row plus", Qt::Key_Plus, ctrl | shift, "+", {});
    Row("ctrl+main-row minus", Qt::Key_Minus, ctrl, "-", {});
    Row("arrow down", Qt::Key_Down, none, "", {});
    Row("page down", Qt::Key_PageDown, none, "", {});

    // Modifiers the rows do not look at, and keys that act through their characters.
    Row("shift+delete", Qt::Key_Delete, shift, "\x7f", {"DFWCE"});
    Row("ctrl+delete", Qt::Key_Delete, ctrl, "\x7f", {"DFWCE"});
    Row("alt+delete", Qt::Key_Delete, alt, "\x7f", {"DFWCE"});
    Row("keypad delete", Qt::Key_Delete, pad, "\x7f", {"DFWCE"});
    Row("ctrl+shift+t", Qt::Key_T, ctrl | shift, "\x14", {"DFWHISTORY"});
    Row("ctrl+alt+t", Qt::Key_T, ctrl | alt, "\x14", {"DFWHISTORY"});
    Row("keypad 0", Qt::Key_0, pad, "0", {"DFW0"});
    Row("keypad 7", Qt::Key_7, pad, "7", {"DFW7"});
    Row("keypad plus", Qt::Key_Plus, pad, "+", {"DFWAARTI"});
    Row("keypad minus", Qt::Key_Minus, pad, "-", {"DFWEKSI"});
    Row("keypad slash", Qt::Key_Slash, pad, "/", {"DFWBOLU"});
    Row("keypad asterisk", Qt::Key_Asterisk, pad, "*", {"DFWCARPI"});
    Row("keypad enter", Qt::Key_Enter, pad, "\r", {"DFWTOP"});
    Row("keypad decimal comma", Qt::Key_Comma, pad, ",", {"DFWNOKTA"});
    Row("ctrl+h is a backspace", Qt::Key_H, ctrl, "\b", {"DFWSIL"});
    Row("ctrl+bracket is an escape", Qt::Key_BracketLeft, ctrl, "\x1b", {"DFWC"});
    Row("altgr at sign", Qt::Key_At, ctrl | alt, "@", {"DFWKARE"});
    Row("backspace without text", Qt::Key_Backspace, none, "", {"DFWSIL"});
    Row("escape without text", Qt::Key_Escape, none, "", {"DFWC"});
    Row("return without text", Qt::Key_Return, none, "", {"DFWTOP"});

    // Ctrl with a digit or Enter types nothing on a desktop, though X11 turns the digit row into
    // control characters (Ctrl+3 is an escape) and keeps Enter a carriage return.
    const QString nul(QChar(0));
    Row("ctrl+2 (nul)", Qt::Key_2, ctrl, nul, {});
    Row("ctrl+3 (escape)", Qt::Key_3, ctrl, "\x1b", {});
    Row("ctrl+4 (fs)", Qt::Key_4, ctrl, "\x1c", {});
    Row("ctrl+5 (gs)", Qt::Key_5, ctrl, "\x1d", {});
    Row("ctrl+6 (rs)", Qt::Key_6, ctrl, "\x1e", {});
    Row("ctrl+7 (us)", Qt::Key_7, ctrl, "\x1f", {});
    Row("ctrl+8 (del)", Qt::Key_8, ctrl, "\x7f", {});
    Row("ctrl+keypad 3 (escape)", Qt::Key_3, ctrl | pad, "\x1b", {});
    Row("ctrl+return", Qt::Key_Return, ctrl, "\r", {});
    Row("ctrl+return without text", Qt::Key_Return, ctrl, "", {});
    Row("ctrl+shift+return", Qt::Key_Return, ctrl | shift, "\r", {});
    Row("ctrl+keypad enter", Qt::Key_Enter, ctrl | pad, "\r", {});
}

}  // namespace keytable
