/*
 * Checks the two keyboard maps and the paste test by building key events directly and asking the
 * map functions about them, with no window and no GUI application. The shared table of presses
 * feeds one test, which asks the key-code map and then the character map and compares the keys
 * they name. A second table covers the paste presses, which must name no key in either map. The
 * last test compares the maps' own rows with the key layout.
 */
#include <QKeyEvent>
#include <QTest>

#include "KeyboardMap.h"
#include "KeyboardMapCases.h"

// The keyboard map on its own: which keys a key press names, key-code rows first.
class KeyboardMapTest : public QObject {
    Q_OBJECT

private slots:
    void keyRunsHandlers_data() {
        keytable::AddColumns();
        keytable::AddRows();
    }
    void keyRunsHandlers() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);

        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QStringList ran;
        // Both maps are asked even when the first one answers, so a press named by both gives two
        // entries and fails. Ctrl with keypad plus must give DFWM1 alone, although its text "+" is
        // also the character of DFWAARTI.
        for (const std::optional<KeyId> id : {keyCodeMapKey(event), characterMapKey(event)})
            if (id) ran << keyRow(*id).objectName;
        QCOMPARE(ran, keys);
        QVERIFY(!isPasteKey(event));
    }

    // The paste keys name no key of either map, and only the exact press pastes.
    void pasteKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pastes");
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << "\x16" << true;
        QTest::newRow("shift+insert")
            << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << true;
        // The keypad flag does not count as an extra modifier here, whereas Alt or Shift added to
        // Ctrl+V below stops the paste.
        QTest::newRow("shift+keypad insert")
            << int(Qt::Key_Insert) << (Qt::ShiftModifier | Qt::KeypadModifier) << "" << true;
        QTest::newRow("v") << int(Qt::Key_V) << Qt::KeyboardModifiers() << "v" << false;
        QTest::newRow("ctrl+shift+v")
            << int(Qt::Key_V) << (Qt::ControlModifier | Qt::ShiftModifier) << "\x16" << false;
        QTest::newRow("ctrl+alt+v")
            << int(Qt::Key_V) << (Qt::ControlModifier | Qt::AltModifier) << "\x16" << false;
        QTest::newRow("insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers() << "" << false;
        QTest::newRow("ctrl+insert")
            << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << false;
    }
    void pasteKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, pastes);
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCOMPARE(isPasteKey(event), pastes);
        QCOMPARE(keyCodeMapKey(event), std::nullopt);
        QCOMPARE(characterMapKey(event), std::nullopt);
    }

    // Every key but the close key is on the keyboard, each through one row of one map.
    void everyKeyButCloseHasExactlyOneRow() {
        QStringList named;
        for (const CharacterRow& row : kCharacterMap) named << keyRow(row.key).objectName;
        for (const KeyCodeRow& row : kKeyCodeMap) named << keyRow(row.key).objectName;
        QStringList expected;
        for (const KeyRow& key : kKeyLayout)
            if (key.id != KeyId::DFWAOLButton1) expected << key.objectName;
        // Sorting drops the order of the tables but keeps duplicates, so a key with two rows fails
        // the comparison just as a key with none does. A set would hide the second row.
        named.sort();
        expected.sort();
        QCOMPARE(named, expected);
    }
};

QTEST_GUILESS_MAIN(KeyboardMapTest)
#include "KeyboardMapTest.moc"
