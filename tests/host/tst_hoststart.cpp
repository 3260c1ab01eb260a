// The host's region algorithm and the choice of the X11 platform under Wayland.
#include <QTest>
#include <QWidget>

#include "HostRegion.h"
#include "StartPlatform.h"

using Points = QList<QPoint>;
using Rects = QList<QRect>;

// Checks the region arithmetic first on plain sizes, then on real widgets, and the platform choice
// on made-up environments and argument lists, so the process's own environment does not enter into
// that choice.
class HostStartTest : public QObject {
    Q_OBJECT

private slots:
    void windowRegionKeepsFrameAndVisibleControls_data();
    void windowRegionKeepsFrameAndVisibleControls();
    void borderlessHostWithoutControlsKeepsNothing();
    void liveWindowCountsOnlyVisibleChildControls();
    void xwaylandChoice_data();
    void xwaylandChoice();
};

// Each row gives the outer and client sizes, the controls in client coordinates, and points in
// outer coordinates that must lie inside or outside the region. The points sit on both sides of an
// edge where they can, to catch a shift by one pixel.
void HostStartTest::windowRegionKeepsFrameAndVisibleControls_data() {
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Rects>("controls");
    QTest::addColumn<Points>("kept");
    QTest::addColumn<Points>("cut");

    // The program's host: no border, no control.
    QTest::newRow("borderless-empty") << QSize(115, 82) << QSize(115, 82) << Rects{} << Points{}
                                      << Points{{0, 0}, {57, 40}, {114, 81}};
    // A 4-pixel border and a 19-pixel caption: B = 4, T = 23.
    QTest::newRow("bordered-frame-only")
        << QSize(123, 105) << QSize(115, 78) << Rects{}
        << Points{{0, 0}, {3, 50}, {119, 50}, {60, 22}, {60, 101}, {122, 104}}
        << Points{{4, 23}, {60, 60}, {118, 100}};
    // The control moves by the border and caption, (4, 23), so its corner (30, 30) becomes (34,
    // 53) and its last pixel (53, 57). The cut points (54, 53) and (34, 58) lie just past its
    // right and bottom edges, and (30, 30) shows that the untranslated place is not kept.
    QTest::newRow("bordered-control-in-client-coordinates")
        << QSize(123, 105) << QSize(115, 78) << Rects{QRect(30, 30, 20, 5)}
        << Points{{34, 53}, {53, 57}, {0, 0}} << Points{{30, 30}, {54, 53}, {34, 58}, {60, 60}};
    // An odd width difference: B = (121 - 115) div 2 = 3, the extra column stays on the right.
    QTest::newRow("odd-border-truncates")
        << QSize(121, 100) << QSize(115, 80) << Rects{} << Points{{2, 50}, {118, 50}, {60, 16}}
        << Points{{3, 17}, {117, 96}};
    // Borderless with a control: only the control's rectangle remains.
    QTest::newRow("borderless-with-control")
        << QSize(115, 82) << QSize(115, 82) << Rects{QRect(5, 6, 10, 10)}
        << Points{{5, 6}, {14, 15}} << Points{{4, 6}, {15, 15}, {0, 0}};
}

void HostStartTest::windowRegionKeepsFrameAndVisibleControls() {
    QFETCH(QSize, outer);
    QFETCH(QSize, client);
    QFETCH(Rects, controls);
    QFETCH(Points, kept);
    QFETCH(Points, cut);

    const QRegion region = windowRegion(outer, client, controls);
    for (const QPoint& p : kept) QVERIFY2(region.contains(p), qPrintable(QTest::toString(p)));
    for (const QPoint& p : cut) QVERIFY2(!region.contains(p), qPrintable(QTest::toString(p)));
}

// A frameless window's outer and client sizes are equal, so there is no frame to keep, and without
// children nothing else can add to the region.
void HostStartTest::borderlessHostWithoutControlsKeepsNothing() {
    QWidget host(nullptr, Qt::Window | Qt::FramelessWindowHint);
    host.setGeometry(371, 296, 115, 82);
    QVERIFY(hostRegion(&host).isEmpty());
}

void HostStartTest::liveWindowCountsOnlyVisibleChildControls() {
    QWidget window;
    window.resize(200, 100);
    QWidget visible(&window);
    visible.setGeometry(10, 10, 30, 20);
    QWidget hidden(&window);
    hidden.setGeometry(100, 50, 30, 20);
    // An explicit hide is needed: showing the window would otherwise show this child too.
    hidden.hide();
    QWidget grandchild(&visible);  // inside a control: not one of the window's own controls
    // In window coordinates this covers (35, 25) to (74, 64), while its parent ends at (39, 29),
    // so most of it reaches beyond the parent.
    grandchild.setGeometry(25, 15, 40, 40);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    // The region counts from the frame's corner, child geometry from the client's. Adding this
    // offset makes the checks hold whether or not the platform gives the window a frame.
    const QPoint client = window.geometry().topLeft() - frame.topLeft();
    const QRegion region = hostRegion(&window);

    QVERIFY(region.contains(QRect(visible.geometry().translated(client))));
    QVERIFY(!region.intersects(hidden.geometry().translated(client)));
    // Inside the grandchild's own rectangle but outside its parent, so it would be kept if
    // grandchildren were counted by their full geometry.
    QVERIFY(!region.contains(QPoint(60, 50) + client));
    QVERIFY(!region.contains(QPoint(45, 32) + client));  // the grandchild's part outside its parent
}

void HostStartTest::xwaylandChoice_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<bool>("useXWayland");

    // A null array stands for a variable that is not set, an empty one for a variable set to
    // nothing; the rows below need both.
    const QByteArray unset;
    QTest::newRow("wayland-with-xwayland")
        << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArrayList{} << true;
    QTest::newRow("x11-session") << unset << QByteArray(":0") << unset << QByteArrayList{} << false;
    QTest::newRow("wayland-without-xwayland")
        << QByteArray("wayland-0") << unset << unset << QByteArrayList{} << false;
    QTest::newRow("empty-display-is-unset")
        << QByteArray("wayland-0") << QByteArray("") << unset << QByteArrayList{} << false;
    // A platform already named in the environment wins, even with both displays present.
    QTest::newRow("platform-chosen-in-environment")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArrayList{}
        << false;
    QTest::newRow("empty-platform-variable-is-unset") << QByteArray("wayland-0") << QByteArray(":0")
                                                      << QByteArray("") << QByteArrayList{} << true;
    QTest::newRow("platform-argument") << QByteArray("wayland-0") << QByteArray(":0") << unset
                                       << QByteArrayList{"-platform", "wayland"} << false;
    QTest::newRow("double-dash-platform-argument")
        << QByteArray("wayland-0") << QByteArray(":0") << unset
        << QByteArrayList{"--platform", "wayland"} << false;
    // Arguments that do not name a platform leave the choice as it was.
    QTest::newRow("other-arguments") << QByteArray("wayland-0") << QByteArray(":0") << unset
                                     << QByteArrayList{"-style", "fusion"} << true;
}

void HostStartTest::xwaylandChoice() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArrayList, args);
    QFETCH(bool, useXWayland);

    // constData() of a null array still points to an empty string, so null has to be passed on
    // explicitly to keep unset apart from empty.
    const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
    // The first entry is the program's name, as in a real argv. The list only borrows the arrays'
    // characters, so args must outlive the call.
    QList<const char*> argv{"VDCalculator"};
    for (const QByteArray& arg : args) argv.append(arg.constData());
    const PlatformEnvironment env{value(wayland), value(display), value(qpa)};
    QCOMPARE(shouldUseXWayland(env, int(argv.size()), argv.constData()), useXWayland);
}

// The widget tests need the application object this main creates before it runs them. The moc file
// is included here because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(HostStartTest)
#include "tst_hoststart.moc"
