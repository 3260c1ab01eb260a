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
        for (const std::optional<KeyId> id : {keyCodeMapKey(event), characterMapKey(event)})
            if (id) ran << keyRow(*id).objectName;
        QCOMPARE(ran, keys);
    }

    // Every key but the close key is on the keyboard, each through one row of one map.
    void everyKeyButCloseHasExactlyOneRow() {
        QStringList named;
        for (const CharacterRow& row : kCharacterMap) named << keyRow(row.key).objectName;
        for (const KeyCodeRow& row : kKeyCodeMap) named << keyRow(row.key).objectName;
        QStringList expected;
        for (const KeyRow& key : kKeyLayout)
            if (key.id != KeyId::DFWAOLButton1) expected << key.objectName;
        named.sort();
        expected.sort();
        QCOMPARE(named, expected);
    }
};

QTEST_GUILESS_MAIN(KeyboardMapTest)
#include "KeyboardMapTest.moc"
