// The choice of the X11 platform under Wayland.
#include <QTest>

#include "StartPlatform.h"

class HostStartTest : public QObject {
    Q_OBJECT

private slots:
    void xwaylandChoice_data();
    void xwaylandChoice();
};

void HostStartTest::xwaylandChoice_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<bool>("useXWayland");

    const QByteArray unset;
    QTest::newRow("wayland-with-xwayland")
        << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArrayList{} << true;
    QTest::newRow("x11-session") << unset << QByteArray(":0") << unset << QByteArrayList{} << false;
    QTest::newRow("wayland-without-xwayland")
        << QByteArray("wayland-0") << unset << unset << QByteArrayList{} << false;
    QTest::newRow("empty-display-is-unset")
        << QByteArray("wayland-0") << QByteArray("") << unset << QByteArrayList{} << false;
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
    QTest::newRow("other-arguments") << QByteArray("wayland-0") << QByteArray(":0") << unset
                                     << QByteArrayList{"-style", "fusion"} << true;
}

void HostStartTest::xwaylandChoice() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArrayList, args);
    QFETCH(bool, useXWayland);

    const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
    QList<const char*> argv{"VDCalculator"};
    for (const QByteArray& arg : args) argv.append(arg.constData());
    const PlatformEnvironment env{value(wayland), value(display), value(qpa)};
    QCOMPARE(shouldUseXWayland(env, int(argv.size()), argv.constData()), useXWayland);
}

QTEST_MAIN(HostStartTest)
#include "HostStartTest.moc"
