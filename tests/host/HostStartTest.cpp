// What the program decides before its application object exists: the X11 platform under Wayland,
// the display it will open, and whether the session bus answers.
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <utility>

#include "SessionBus.h"
#include "StartPlatform.h"
#include "TestBus.h"

Q_DECLARE_METATYPE(StartDisplay::Kind)
Q_DECLARE_METATYPE(BusAnswer)

namespace {

// An environment and a command line as a row gives them; a null QByteArray is an unset variable.
class StartCase {
public:
    StartCase(QByteArray wayland, QByteArray display, QByteArray qpa, QByteArrayList args)
        : wayland_(std::move(wayland)),
          display_(std::move(display)),
          qpa_(std::move(qpa)),
          args_(std::move(args)) {
        argv_.append("VDCalculator");
        for (const QByteArray& arg : args_) argv_.append(arg.constData());
    }
    StartCase(const StartCase&) = delete;
    StartCase& operator=(const StartCase&) = delete;

    PlatformEnvironment env() const { return {value(wayland_), value(display_), value(qpa_)}; }
    int argc() const { return int(argv_.size()); }
    const char* const* argv() const { return argv_.constData(); }

private:
    static const char* value(const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); }

    const QByteArray wayland_, display_, qpa_;
    const QByteArrayList args_;
    QList<const char*> argv_;
};

}  // namespace

Q_DECLARE_METATYPE(TestBus::Manner)

class HostStartTest : public QObject {
    Q_OBJECT

private slots:
    void xwaylandChoice_data();
    void xwaylandChoice();
    void displayToOpen_data();
    void displayToOpen();
    void busSocketOfAddress_data();
    void busSocketOfAddress();
    void busAnswer_data();
    void busAnswer();
    void noBusAtTheSocket();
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

    const StartCase start(wayland, display, qpa, args);
    QCOMPARE(shouldUseXWayland(start.env(), start.argc(), start.argv()), useXWayland);
}

void HostStartTest::displayToOpen_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<StartDisplay::Kind>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("namedBy");
    // When the display cannot be opened; empty where Qt is left to open it.
    QTest::addColumn<QByteArray>("message");

    using enum StartDisplay::Kind;
    const QByteArray unset;
    const QByteArray notSet = "cannot open the display: DISPLAY is not set";
    const QByteArray refused = " cannot be reached or refused the connection";
    QTest::newRow("x11-session") << unset << QByteArray(":0") << unset << QByteArrayList{} << X11
                                 << QByteArray(":0") << QByteArray("DISPLAY")
                                 << "cannot open the display: the X server at DISPLAY=:0" + refused;
    QTest::newRow("no-display-at-all")
        << unset << unset << unset << QByteArrayList{} << Missing << unset << unset << notSet;
    QTest::newRow("empty-display-is-unset") << unset << QByteArray("") << unset << QByteArrayList{}
                                            << Missing << unset << unset << notSet;
    QTest::newRow("other-arguments")
        << unset << unset << unset << QByteArrayList{"-style", "fusion"} << Missing << unset
        << unset << notSet;
    QTest::newRow("display-argument")
        << unset << unset << unset << QByteArrayList{"-display", ":1"} << X11 << QByteArray(":1")
        << QByteArray("-display")
        << "cannot open the display: the X server at -display :1" + refused;
    QTest::newRow("double-dash-display-argument")
        << unset << unset << unset << QByteArrayList{"--display", ":1"} << X11 << QByteArray(":1")
        << QByteArray("-display")
        << "cannot open the display: the X server at -display :1" + refused;
    QTest::newRow("display-argument-before-DISPLAY")
        << unset << QByteArray(":0") << unset << QByteArrayList{"-display", "host:2.0"} << X11
        << QByteArray("host:2.0") << QByteArray("-display")
        << "cannot open the display: the X server at -display host:2.0" + refused;
    QTest::newRow("last-display-argument")
        << unset << unset << unset << QByteArrayList{"-display", ":1", "-display", ":2"} << X11
        << QByteArray(":2") << QByteArray("-display")
        << "cannot open the display: the X server at -display :2" + refused;
    QTest::newRow("display-argument-without-a-value")
        << unset << unset << unset << QByteArrayList{"-display"} << Missing << unset << unset
        << notSet;
    QTest::newRow("wayland-with-xwayland")
        << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArrayList{} << X11
        << QByteArray(":0") << QByteArray("DISPLAY")
        << "cannot open the display: the X server at DISPLAY=:0" + refused;
    QTest::newRow("wayland-without-xwayland")
        << QByteArray("wayland-0") << unset << unset << QByteArrayList{} << LeftToQt << unset
        << unset << unset;
    QTest::newRow("platform-chosen-in-environment")
        << unset << unset << QByteArray("offscreen") << QByteArrayList{} << LeftToQt << unset
        << unset << unset;
    QTest::newRow("platform-argument")
        << unset << unset << unset << QByteArrayList{"-platform", "offscreen"} << LeftToQt << unset
        << unset << unset;
    QTest::newRow("x11-platform-chosen-without-display")
        << unset << unset << QByteArray("xcb") << QByteArrayList{} << LeftToQt << unset << unset
        << unset;
    QTest::newRow("empty-platform-variable-is-unset")
        << unset << unset << QByteArray("") << QByteArrayList{} << Missing << unset << unset
        << notSet;
}

void HostStartTest::displayToOpen() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArrayList, args);
    QFETCH(StartDisplay::Kind, kind);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, namedBy);
    QFETCH(QByteArray, message);

    const StartCase start(wayland, display, qpa, args);
    const StartDisplay decided = startDisplay(start.env(), start.argc(), start.argv());
    QCOMPARE(decided.kind, kind);
    QCOMPARE(QByteArray::fromStdString(decided.name), name);
    QCOMPARE(QByteArray::fromStdString(decided.namedBy), namedBy);
    if (kind != StartDisplay::Kind::LeftToQt)
        QCOMPARE(QByteArray::fromStdString(cannotOpenMessage(decided)), message);
}

void HostStartTest::busSocketOfAddress_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("abstract");

    QTest::newRow("user-bus") << QByteArray("unix:path=/run/user/1000/bus") << true
                              << QByteArray("/run/user/1000/bus") << false;
    QTest::newRow("abstract-with-guid")
        << QByteArray("unix:abstract=/tmp/dbus-Xa1b2C3,guid=0123456789abcdef") << true
        << QByteArray("/tmp/dbus-Xa1b2C3") << true;
    QTest::newRow("guid-first") << QByteArray("unix:guid=0123,path=/tmp/bus") << true
                                << QByteArray("/tmp/bus") << false;
    QTest::newRow("escaped-value")
        << QByteArray("unix:path=/tmp/a%20b%2cc") << true << QByteArray("/tmp/a b,c") << false;
    QTest::newRow("first-of-a-list") << QByteArray("unix:path=/tmp/one;unix:path=/tmp/two") << true
                                     << QByteArray("/tmp/one") << false;
    QTest::newRow("tcp") << QByteArray("tcp:host=localhost,port=4711") << false << QByteArray()
                         << false;
    QTest::newRow("tcp-first-in-a-list") << QByteArray("tcp:host=localhost,port=4711;unix:path=/b")
                                         << false << QByteArray() << false;
    QTest::newRow("autolaunch") << QByteArray("autolaunch:") << false << QByteArray() << false;
    QTest::newRow("listening-only-key")
        << QByteArray("unix:tmpdir=/tmp") << false << QByteArray() << false;
    QTest::newRow("broken-escape")
        << QByteArray("unix:path=/tmp/a%2") << false << QByteArray() << false;
    QTest::newRow("empty-path") << QByteArray("unix:path=") << false << QByteArray() << false;
    QTest::newRow("no-method") << QByteArray("/run/user/1000/bus") << false << QByteArray()
                               << false;
    QTest::newRow("empty") << QByteArray("") << false << QByteArray() << false;
}

void HostStartTest::busSocketOfAddress() {
    QFETCH(QByteArray, address);
    QFETCH(bool, found);
    QFETCH(QByteArray, name);
    QFETCH(bool, abstract);

    const std::optional<BusSocket> socket = firstBusSocket(address.toStdString());
    QCOMPARE(socket.has_value(), found);
    if (found) QCOMPARE(*socket, (BusSocket{name.toStdString(), abstract}));
}

void HostStartTest::busAnswer_data() {
    QTest::addColumn<TestBus::Manner>("manner");
    QTest::addColumn<bool>("abstract");
    QTest::addColumn<BusAnswer>("answer");

    using enum TestBus::Manner;
    QTest::newRow("answers") << Answers << false << BusAnswer::Answered;
    QTest::newRow("answers-in-the-abstract-namespace") << Answers << true << BusAnswer::Answered;
    QTest::newRow("takes-the-connection-and-is-silent")
        << StaysSilent << false << BusAnswer::Silent;
    QTest::newRow("silent-in-the-abstract-namespace") << StaysSilent << true << BusAnswer::Silent;
    QTest::newRow("hangs-up") << HangsUp << false << BusAnswer::Unreachable;
    QTest::newRow("nobody-listening") << Gone << false << BusAnswer::Unreachable;
}

void HostStartTest::busAnswer() {
    QFETCH(TestBus::Manner, manner);
    QFETCH(bool, abstract);
    QFETCH(BusAnswer, answer);

    const TestBus bus(manner, abstract);
    QVERIFY(bus.bound());
    QCOMPARE(askBus(bus.socket(), std::chrono::milliseconds(300)), answer);
}

void HostStartTest::noBusAtTheSocket() {
    QTemporaryDir dir;
    const BusSocket nowhere{dir.filePath(QStringLiteral("no-bus")).toStdString(), false};
    QCOMPARE(askBus(nowhere, std::chrono::milliseconds(300)), BusAnswer::Unreachable);
}

QTEST_MAIN(HostStartTest)
#include "HostStartTest.moc"
