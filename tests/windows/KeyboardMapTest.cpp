#include <QKeyEvent>
#include <QTest>

#include "KeyboardMap.h"
#include "KeyboardMapCases.h"

// The keyboard map on its own: which handlers a key press names, key-code rows first.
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
        QFETCH(QStringList, handlers);

        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QStringList ran;
        const auto record = [&ran](KeyHandler handler) { ran << KeyHandlerName(handler); };
        RunKeyCodeMap(event, record);
        RunCharacterMap(event, record);
        QCOMPARE(ran, handlers);
    }

    void everyHandlerHasItsOwnRow() {
        QStringList names;
        for (const CharacterRow& row : CharacterMap) names << KeyHandlerName(row.handler);
        for (const KeyCodeRow& row : KeyCodeMap) names << KeyHandlerName(row.handler);
        QCOMPARE(names.size(), 27);
        names.removeDuplicates();
        QCOMPARE(names.size(), 27);
    }
};

QTEST_GUILESS_MAIN(KeyboardMapTest)
#include "KeyboardMapTest.moc"
