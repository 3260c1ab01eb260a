#pragma once

#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include "KeyboardMap.h"

// One table of key presses and the click handlers they must run, key-code map first. The texts
// are what X11 delivers for each press; a few rows leave the text empty, as some platforms do for
// Backspace, Escape and Return.
namespace keytable {

inline void AddColumns() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("handlers");
}

// Row names start with `prefix`, so the table can be added more than once to one test.
inline void AddRows(const QByteArray& prefix = {}) {
    const auto Row = [&prefix](const char* name, int key, Qt::KeyboardModifiers modifiers,
                               const QString& text, const QStringList& handlers) {
        QTest::newRow((prefix + name).constData()) << key << modifiers << text << handlers;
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
            {QStringLiteral("DFW%1Click").arg(digit)});
    }
    Row("digit 0", Qt::Key_0, none, "0", {"DFW0Click"});
    Row("comma", Qt::Key_Comma, none, ",", {"DFWNOKTAClick"});
    Row("backspace", Qt::Key_Backspace, none, "\b", {"DFWSILClick"});
    Row("escape", Qt::Key_Escape, none, "\x1b", {"DFWCClick"});
    Row("percent", Qt::Key_Percent, shift, "%", {"DFWYUZDEClick"});
    Row("minus", Qt::Key_Minus, none, "-", {"DFWEKSIClick"});
    Row("plus", Qt::Key_Plus, shift, "+", {"DFWAARTIClick"});
    Row("slash", Qt::Key_Slash, shift, "/", {"DFWBOLUClick"});
    Row("asterisk", Qt::Key_Asterisk, shift, "*", {"DFWCARPIClick"});
    Row("return", Qt::Key_Return, none, "\r", {"DFWTOPClick"});
    Row("at sign", Qt::Key_At, shift, "@", {"DFWKAREClick"});

    // Key-code map, in its order.
    Row("delete", Qt::Key_Delete, none, "\x7f", {"DFWCEClick"});
    Row("ctrl+keypad plus", Qt::Key_Plus, ctrl | pad, "+", {"DFWM1Click"});
    Row("ctrl+keypad minus", Qt::Key_Minus, ctrl | pad, "-", {"DFWM2Click"});
    Row("ctrl+g", Qt::Key_G, ctrl, "\x07", {"DFWMRClick"});
    Row("ctrl+d", Qt::Key_D, ctrl, "\x04", {"DFWMCClick"});
    Row("ctrl+keypad 0", Qt::Key_0, ctrl | pad, "0", {"DFWCIFT0Click"});
    Row("ctrl+t", Qt::Key_T, ctrl, "\x14", {"DFWHISTORYClick"});

    // Keys that no row names.
    Row("full stop", Qt::Key_Period, none, ".", {});
    Row("ctrl+main-row 0", Qt::Key_0, ctrl, "0", {});
    Row("t without ctrl", Qt::Key_T, none, "t", {});
    Row("ctrl+main-row plus", Qt::Key_Plus, ctrl | shift, "+", {});
    Row("ctrl+main-row minus", Qt::Key_Minus, ctrl, "-", {});
    Row("arrow down", Qt::Key_Down, none, "", {});
    Row("page down", Qt::Key_PageDown, none, "", {});

    // Modifiers the rows do not look at, and keys that act through their characters.
    Row("shift+delete", Qt::Key_Delete, shift, "\x7f", {"DFWCEClick"});
    Row("ctrl+delete", Qt::Key_Delete, ctrl, "\x7f", {"DFWCEClick"});
    Row("alt+delete", Qt::Key_Delete, alt, "\x7f", {"DFWCEClick"});
    Row("keypad delete", Qt::Key_Delete, pad, "\x7f", {"DFWCEClick"});
    Row("ctrl+shift+t", Qt::Key_T, ctrl | shift, "\x14", {"DFWHISTORYClick"});
    Row("ctrl+alt+t", Qt::Key_T, ctrl | alt, "\x14", {"DFWHISTORYClick"});
    Row("keypad 0", Qt::Key_0, pad, "0", {"DFW0Click"});
    Row("keypad 7", Qt::Key_7, pad, "7", {"DFW7Click"});
    Row("keypad plus", Qt::Key_Plus, pad, "+", {"DFWAARTIClick"});
    Row("keypad minus", Qt::Key_Minus, pad, "-", {"DFWEKSIClick"});
    Row("keypad slash", Qt::Key_Slash, pad, "/", {"DFWBOLUClick"});
    Row("keypad asterisk", Qt::Key_Asterisk, pad, "*", {"DFWCARPIClick"});
    Row("keypad enter", Qt::Key_Enter, pad, "\r", {"DFWTOPClick"});
    Row("ctrl+h is a backspace", Qt::Key_H, ctrl, "\b", {"DFWSILClick"});
    Row("ctrl+return", Qt::Key_Return, ctrl, "\r", {"DFWTOPClick"});
    Row("altgr at sign", Qt::Key_At, ctrl | alt, "@", {"DFWKAREClick"});
    Row("backspace without text", Qt::Key_Backspace, none, "", {"DFWSILClick"});
    Row("escape without text", Qt::Key_Escape, none, "", {"DFWCClick"});
    Row("return without text", Qt::Key_Return, none, "", {"DFWTOPClick"});
}

}  // namespace keytable
