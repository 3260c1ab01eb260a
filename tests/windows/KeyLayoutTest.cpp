// The key layout's invariants: each key named once, no two keys on top of each other, every key
// on the calculator's body, and the few facts of the design that a row could get wrong alone.

#include <QSet>
#include <QTest>

#include "KeyLayout.h"

class KeyLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void namesAreUnique() {
        QSet<QString> names;
        for (const KeyRow& row : kKeyLayout) names.insert(QString::fromLatin1(row.objectName));
        QCOMPARE(names.size(), static_cast<qsizetype>(kKeyCount));
    }

    void noTwoKeysOverlap() {
        for (const KeyRow& a : kKeyLayout) {
            for (const KeyRow& b : kKeyLayout) {
                if (a.id != b.id && a.geometry.intersects(b.geometry))
                    QFAIL(qPrintable(
                        QStringLiteral("%1 overlaps %2").arg(a.objectName, b.objectName)));
            }
        }
    }

    // Not one pixel of a key lies over the white around the body, where the window is cut away.
    void everyKeyLiesOnTheBody() {
        const QImage skin = QImage(QStringLiteral(VERDIKON_RESOURCE_DIR "/skin.bmp"));
        QVERIFY(!skin.isNull());
        for (const KeyRow& row : kKeyLayout) {
            QVERIFY2(skin.rect().contains(row.geometry), row.objectName);
            for (int y = row.geometry.top(); y <= row.geometry.bottom(); ++y) {
                for (int x = row.geometry.left(); x <= row.geometry.right(); ++x) {
                    if (skin.pixelColor(x, y) == Qt::white)
                        QFAIL(qPrintable(QStringLiteral("%1 leaves the body at %2, %3")
                                             .arg(row.objectName)
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    }

    void onlyTheMinusKeyIsRed() {
        for (const KeyRow& row : kKeyLayout) {
            const bool minus = row.id == KeyId::DFWEKSI;
            QCOMPARE(row.color, minus ? keycolors::kRed : keycolors::kBlue);
            QCOMPARE(row.raiseColor, minus ? keycolors::kPalePink : keycolors::kLightBlue);
        }
    }

    // Screen readers and UI tests find a key by its hint, or by its caption where it has none;
    // the square-root and decimal-comma keys' captions are signs, so they are spoken by their
    // names.
    void everyKeyHasASpokenName() {
        for (const KeyRow& row : kKeyLayout) {
            const QString spoken = QString::fromUtf8(row.accessibleName);
            QVERIFY2(!spoken.isEmpty(), row.objectName);
            if (row.id == KeyId::DFWKARE || row.id == KeyId::DFWNOKTA) continue;
            const char* expected = row.hint[0] != '\0' ? row.hint : row.caption;
            QCOMPARE(spoken, QString::fromUtf8(expected));
        }
    }
};

QTEST_GUILESS_MAIN(KeyLayoutTest)
#include "KeyLayoutTest.moc"
