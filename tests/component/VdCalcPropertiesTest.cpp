// TVdCalc's published properties: their order, construction values and writes.
#include <QMetaProperty>
#include <QTest>

#include "FakeCharacter.h"
#include "VdCalc.h"

// Checks the component's properties without running the calculator. The meta-object supplies their
// order and flags, and reads and writes by name are set against the typed accessors. Every case
// builds its own TVdCalc, so the cases do not depend on each other's order. Several of them pin
// down ownership: the font is held by value, the agent character by counted reference, and the
// component itself belongs to its QObject parent.
class VdCalcPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void propertiesInTheirOrder();
    void constructionValues();
    void ownedByItsOwner();
    void writesThroughTheMetaObject_data();
    void writesThroughTheMetaObject();
    void fontWriteCopiesTheFont();
    void editsOfTheOwnFontStay();
    void agentCharIsACountedReference();
};

void VdCalcPropertiesTest::propertiesInTheirOrder() {
    const QMetaObject& meta = TVdCalc::staticMetaObject;
    const QStringList expected{"ProcessListShow", "ClipBoardCopy", "CalcCaption",
                               "CalcFont",        "AgentOkey",     "AgentChar"};
    QStringList names;
    // Counting from propertyOffset leaves out what TVdCalc inherits, such as QObject's objectName.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    QCOMPARE(names, expected);

    // Every property is stored, also at its construction value, except the live agent character.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVERIFY(property.isWritable());
        QCOMPARE(property.isStored(), QByteArray(property.name()) != "AgentChar");
    }
}

void VdCalcPropertiesTest::constructionValues() {
    const TVdCalc calc;
    // A name the component does not know reads as an invalid QVariant, which converts to false, so
    // expecting true also proves that the property exists.
    QCOMPARE(calc.property("ProcessListShow").toBool(), true);
    QCOMPARE(calc.property("ClipBoardCopy").toBool(), true);
    QCOMPARE(calc.property("CalcCaption").toString(), QStringLiteral("VERDIKON"));
    QCOMPARE(calc.property("AgentOkey").toBool(), false);
    QVERIFY(!calc.agentChar());

    const CaptionFont font = calc.property("CalcFont").value<CaptionFont>();
    QCOMPARE(font.font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.font.pixelSize(), 11);
    QVERIFY(font.font.bold());
    QVERIFY(!font.font.italic());
    QVERIFY(!font.font.underline());
    QCOMPARE(font.color, QColor(255, 255, 0));
}

void VdCalcPropertiesTest::ownedByItsOwner() {
    auto owner = std::make_unique<QObject>();
    // The parent deletes the component, so nothing here may delete it as well. QPointer turns null
    // at that moment, where a plain pointer would dangle.
    QPointer<TVdCalc> calc = new TVdCalc(owner.get());
    QCOMPARE(calc->parent(), owner.get());
    owner.reset();
    QVERIFY(calc.isNull());
}

// Each value differs from the construction value, so a write that had no effect would fail its
// row. AgentChar has a case of its own below.
void VdCalcPropertiesTest::writesThroughTheMetaObject_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    QFont courier(QStringLiteral("Liberation Mono"));
    courier.setPixelSize(16);
    courier.setItalic(true);
    QTest::newRow("ProcessListShow-off") << QByteArray("ProcessListShow") << QVariant(false);
    QTest::newRow("ClipBoardCopy-off") << QByteArray("ClipBoardCopy") << QVariant(false);
    QTest::newRow("CalcCaption-turkish")
        << QByteArray("CalcCaption") << QVariant(QStringLiteral("HESAP ŞİŞLİ"));
    QTest::newRow("CalcCaption-empty") << QByteArray("CalcCaption") << QVariant(QString());
    QTest::newRow("CalcFont-other")
        << QByteArray("CalcFont") << QVariant::fromValue(CaptionFont{courier, Qt::cyan});
    QTest::newRow("AgentOkey-on") << QByteArray("AgentOkey") << QVariant(true);
}

void VdCalcPropertiesTest::writesThroughTheMetaObject() {
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);

    TVdCalc calc;
    // For an undeclared name setProperty would add a dynamic property and return false, and the
    // read below would still give the value back. The returned true is what proves that a declared
    // property took the write.
    QVERIFY(calc.setProperty(name.constData(), value));
    QCOMPARE(calc.property(name.constData()), value);
}

void VdCalcPropertiesTest::fontWriteCopiesTheFont() {
    TVdCalc calc;
    CaptionFont mine = defaultCalcFont();
    mine.font.setFamily(QStringLiteral("Liberation Serif"));
    mine.color = Qt::red;
    calc.setCalcFont(mine);
    QCOMPARE(calc.calcFont(), mine);

    // Later changes to the caller's font do not reach the component.
    mine.font.setPixelSize(30);
    mine.color = Qt::green;
    // 11 is the size `mine` had when it was written: only its family and colour had been changed
    // by then.
    QCOMPARE(calc.calcFont().font.pixelSize(), 11);
    QCOMPARE(calc.calcFont().color, QColor(Qt::red));
}

void VdCalcPropertiesTest::editsOfTheOwnFontStay() {
    TVdCalc calc;
    // calcFont() gives access to the component's own font, so these edits need no setter call, and
    // the read by name sees them too.
    calc.calcFont().color = Qt::magenta;
    calc.calcFont().font.setItalic(true);
    QCOMPARE(calc.calcFont().color, QColor(Qt::magenta));
    QVERIFY(calc.property("CalcFont").value<CaptionFont>().font.italic());
}

void VdCalcPropertiesTest::agentCharIsACountedReference() {
    TVdCalc calc;
    auto first = std::make_shared<testkit::FakeCharacter>();
    calc.setAgentChar(first);
    QCOMPARE(first.use_count(), 2);

    auto second = std::make_shared<testkit::FakeCharacter>();
    // The variant must hold AgentCharacterRef, the property's type; a variant made straight from
    // `second` would hold a pointer to FakeCharacter, which is another type.
    calc.setProperty("AgentChar", QVariant::fromValue(AgentCharacterRef(second)));
    QCOMPARE(calc.agentChar().get(), second.get());
    QCOMPARE(first.use_count(), 1);  // the old one was released
}

QTEST_MAIN(VdCalcPropertiesTest)
#include "VdCalcPropertiesTest.moc"
