// Where the calculator opens: centred on the primary screen, whatever the other screens are. The
// test runs on an offscreen desktop of two screens side by side, the primary on the right
// (two-screens.json).
#include <QScreen>
#include <QTest>

#include "CalculatorFixture.h"
#include "Placement.h"

// Checks the placement at two levels: a table feeds made-up desktops to centredPlace, and a last
// test shows the real window on the test's own desktop. Each ScreenLayout pairs the screens'
// rectangles with the index of the primary one, and the metatype lets it travel through the QTest
// table from the _data slot to its test.
Q_DECLARE_METATYPE(ScreenLayout)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centredOnThePrimaryScreen_data();
    void centredOnThePrimaryScreen();
    void noScreenNoPlace();
    void calculatorOpensOnThePrimaryScreen();
};

void PlacementTest::centredOnThePrimaryScreen_data() {
    QTest::addColumn<ScreenLayout>("layout");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("place");

    const QSize calculator(299, 344);
    const QRect hd(0, 0, 1920, 1080);
    // The leftover space is halved and rounded down: (1280 - 299) / 2 gives 490, (1024 - 344) / 2
    // gives 340.
    QTest::newRow("one screen") << ScreenLayout{{QRect(0, 0, 1280, 1024)}, 0} << calculator
                                << QPoint(490, 340);
    QTest::newRow("two side by side, primary left")
        << ScreenLayout{{hd, hd.translated(1920, 0)}, 0} << calculator << QPoint(810, 368);
    QTest::newRow("two side by side, primary right")
        << ScreenLayout{{hd, hd.translated(1920, 0)}, 1} << calculator << QPoint(2730, 368);
    // Index 0 is the right-hand screen here, so list order must not be taken for position; y is
    // -200 + (1200 - 344) / 2 = 228.
    QTest::newRow("primary right, listed first, of another size")
        << ScreenLayout{{QRect(1280, -200, 1920, 1200), QRect(0, 0, 1280, 1024)}, 0} << calculator
        << QPoint(2090, 228);
    QTest::newRow("two stacked, primary above")
        << ScreenLayout{{hd, hd.translated(0, 1080)}, 0} << calculator << QPoint(810, 368);
    QTest::newRow("two stacked, primary below")
        << ScreenLayout{{hd, hd.translated(0, 1080)}, 1} << calculator << QPoint(810, 1448);
    // Halving comes before the origin is added: -1280 + 490 = -790, whereas truncating -789.5
    // would give -789.
    QTest::newRow("primary left of the desktop's origin")
        << ScreenLayout{{QRect(-1280, 0, 1280, 1024), hd}, 0} << calculator << QPoint(-790, 340);
    // Centring would give negative offsets here; the place stays at the screen's top left corner
    // instead.
    QTest::newRow("screen smaller than the window")
        << ScreenLayout{{QRect(0, 0, 200, 300)}, 0} << calculator << QPoint(0, 0);
    // Each axis is held on its own: x is still centred at 362, y stops at 0.
    QTest::newRow("screen lower than the window")
        << ScreenLayout{{QRect(0, 0, 1024, 300)}, 0} << calculator << QPoint(362, 0);
    // The limit is the primary screen's own corner, not the desktop's origin.
    QTest::newRow("small primary beside a large screen")
        << ScreenLayout{{hd, QRect(1920, 100, 200, 300)}, 1} << calculator << QPoint(1920, 100);
}

void PlacementTest::centredOnThePrimaryScreen() {
    QFETCH(ScreenLayout, layout);
    QFETCH(QSize, window);
    QFETCH(QPoint, place);
    // The optional around the expected point makes a missing place fail the row too.
    QCOMPARE(centredPlace(layout, window), std::optional<QPoint>(place));
}

void PlacementTest::noScreenNoPlace() {
    QCOMPARE(centredPlace(ScreenLayout{}, QSize(299, 344)), std::nullopt);
}

void PlacementTest::calculatorOpensOnThePrimaryScreen() {
    // The expected position below holds only on this desktop, so a different setup fails here
    // first.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(primary, QRect(1280, 0, 1920, 1080));
    testkit::CalculatorFixture fixture;
    fixture.show();
    // Works out to (2090, 368).
    QCOMPARE(fixture.window->pos(), QPoint(1280 + (1920 - 299) / 2, (1080 - 344) / 2));
    QVERIFY(primary.contains(fixture.window->geometry()));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
