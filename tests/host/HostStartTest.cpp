// What the program decides before its application object exists: the X11 platform under Wayland,
// the display it will open, and how a display's name is shown in a message.
#include <QTest>

#include <utility>

#include "StartPlatform.h"

// Lets a test row hold the enum as a column and QFETCH take it out again. The macro specialises a
// Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(StartDisplay::Kind)

namespace {

// An environment and a command line as a row gives them; a null QByteArray is an unset variable.
class StartCase {
public:
    // The byte arrays are taken by value and moved into the members, so the pointers handed out
    // later point into data this object owns. waylandPlatform says whether Qt's Wayland platform
    // counts as installed.
    StartCase(QByteArray wayland, QByteArray display, QByteArray qpa, QByteArrayList args,
              bool waylandPlatform = false)
        : wayland_(std::move(wayland)),
          display_(std::move(display)),
          qpa_(std::move(qpa)),
          args_(std::move(args)),
          waylandPlatform_(waylandPlatform) {
        // The program name fills index 0, as in main, so the options start at index 1. The loop
        // reads the member args_, because the parameter args has already been moved from. The list
        // gets no closing null pointer, so a reader must stop at argc().
        argv_.append("VDCalculator");
        for (const QByteArray& arg : args_) argv_.append(arg.constData());
    }
    // argv_ holds raw pointers into the byte arrays of args_, and a memberwise copy would carry
    // along pointers made for another object.
    StartCase(const StartCase&) = delete;
    StartCase& operator=(const StartCase&) = delete;

    // Built from pointers into this object, which therefore has to outlive the use of the result.
    // The tests keep it in a local variable for that reason.
    PlatformEnvironment env() const {
        return {value(wayland_), value(display_), value(qpa_), waylandPlatform_};
    }
    // Counts the program name too, so a row without arguments gives 1.
    int argc() const { return int(argv_.size()); }
    const char* const* argv() const { return argv_.constData(); }

private:
    // Gives what getenv gives: a null pointer for an unset variable and "" for an empty one. The
    // test for null is needed because constData() of a null QByteArray points to an empty string.
    static const char* value(const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); }

    // Being const, these arrays cannot be changed after construction, which keeps the pointers
    // into them valid. args_ is also declared before argv_, which is filled from it.
    const QByteArray wayland_, display_, qpa_;
    const QByteArrayList args_;
    const bool waylandPlatform_;
    QList<const char*> argv_;
};

}  // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// the ending _data adds.
class HostStartTest : public QObject {
    Q_OBJECT

private slots:
    void xwaylandChoice_data();
    void xwaylandChoice();
    void displayToOpen_data();
    void displayToOpen();
    void waylandWithQtWayland_data();
    void waylandWithQtWayland();
    void shownNames_data();
    void shownNames();
};

// The answer is true only with a Wayland session, a DISPLAY that is not empty, and no platform
// chosen by variable or argument. The rows take away one of these conditions at a time, or add
// something that must not matter.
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
    // An empty QByteArray is not null, so this row reaches the code as a variable set to "", a
    // different input from unset with the same answer.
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
    // With nothing after it, the option names no platform, so the decision rests on the
    // environment alone.
    QTest::newRow("platform-argument-without-a-value")
        << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArrayList{"-platform"}
        << true;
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

// The order of precedence shows in the rows. A platform chosen by variable or argument leaves
// everything to Qt; otherwise a -display argument wins over DISPLAY; with neither, the kind is
// NoWaylandPlatform in a Wayland session and Missing outside one. In this table Qt's Wayland
// platform counts as not installed.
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
    // Starts with a space because it follows the display's name in the message.
    const QByteArray refused = " cannot be reached or refused the connection";
    const QByteArray noWayland =
        "cannot open the display: WAYLAND_DISPLAY is set, but Qt's Wayland platform is not "
        "installed and DISPLAY is not set";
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
    // Both spellings are accepted, but namedBy and the message give the one with a single dash.
    QTest::newRow("double-dash-display-argument")
        << unset << unset << unset << QByteArrayList{"--display", ":1"} << X11 << QByteArray(":1")
        << QByteArray("-display")
        << "cannot open the display: the X server at -display :1" + refused;
    QTest::newRow("display-argument-before-DISPLAY")
        << unset << QByteArray(":0") << unset << QByteArrayList{"-display", "host:2.0"} << X11
        << QByteArray("host:2.0") << QByteArray("-display")
        << "cannot open the display: the X server at -display host:2.0" + refused;
    // When the option is repeated, the last value counts: ":2", not ":1".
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
    QTest::newRow("wayland-without-xwayland-or-qt-wayland")
        << QByteArray("wayland-0") << unset << unset << QByteArrayList{} << NoWaylandPlatform
        << unset << unset << noWayland;
    // The argument names an X server, so the missing Wayland platform no longer matters and the
    // kind is X11.
    QTest::newRow("display-argument-under-wayland-without-qt-wayland")
        << QByteArray("wayland-0") << unset << unset << QByteArrayList{"-display", ":1"} << X11
        << QByteArray(":1") << QByteArray("-display")
        << "cannot open the display: the X server at -display :1" + refused;
    QTest::newRow("platform-chosen-in-environment")
        << unset << unset << QByteArray("offscreen") << QByteArrayList{} << LeftToQt << unset
        << unset << unset;
    QTest::newRow("platform-argument")
        << unset << unset << unset << QByteArrayList{"-platform", "offscreen"} << LeftToQt << unset
        << unset << unset;
    QTest::newRow("platform-argument-without-a-value")
        << unset << unset << unset << QByteArrayList{"-platform"} << Missing << unset << unset
        << notSet;
    // Even the X11 platform, once chosen explicitly, is left to Qt, although no display is named
    // and the same environment without that choice would be Missing.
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
    // QByteArray compares null and empty as equal, so the rows can write unset where the decided
    // name or namedBy is an empty string.
    QCOMPARE(QByteArray::fromStdString(decided.name), name);
    QCOMPARE(QByteArray::fromStdString(decided.namedBy), namedBy);
    // With LeftToQt there is no display decided here to report on, so no message is asked for.
    // Refused is passed for the other kinds as well, and the rows for Missing and
    // NoWaylandPlatform expect texts that do not mention a refusal.
    if (kind != StartDisplay::Kind::LeftToQt)
        QCOMPARE(QByteArray::fromStdString(cannotOpenMessage(decided, X11Opening::Refused)),
                 message);
}

// The test body fixes the Wayland session and the installed Wayland platform, so the rows vary
// only DISPLAY and the arguments.
void HostStartTest::waylandWithQtWayland_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<StartDisplay::Kind>("kind");

    using enum StartDisplay::Kind;
    QTest::newRow("without-xwayland") << QByteArray() << QByteArrayList{} << LeftToQt;
    QTest::newRow("with-xwayland") << QByteArray(":0") << QByteArrayList{} << X11;
    // The same input gives X11 in displayToOpen, where Qt's Wayland platform is not installed.
    // With it installed, the argument alone does not turn the start towards X11; a set DISPLAY
    // does.
    QTest::newRow("display-argument-without-xwayland")
        << QByteArray() << QByteArrayList{"-display", ":1"} << LeftToQt;
}

// With Qt's Wayland platform installed, a Wayland session without XWayland is Qt's to open.
void HostStartTest::waylandWithQtWayland() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArrayList, args);
    QFETCH(StartDisplay::Kind, kind);

    const StartCase start("wayland-0", display, QByteArray(), args, true);
    QCOMPARE(startDisplay(start.env(), start.argc(), start.argv()).kind, kind);
}

// A name comes from outside the program and is printed in a message, so its control bytes, the
// delete byte and bytes beyond ASCII appear as \x and two hexadecimal digits. At most 40 bytes of
// the name are shown.
void HostStartTest::shownNames_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray forty(40, '7');
    QTest::newRow("plain") << QByteArray(":0.1") << QByteArray(":0.1");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // Printed raw, these bytes would make a terminal change its title and clear its screen.
    QTest::newRow("terminal-escapes")
        << QByteArray("\x1b]0;title\x07\x1b[2J:1") << QByteArray("\\x1b]0;title\\x07\\x1b[2J:1");
    // Backslashes are doubled, so a name that really contains the characters \x41 cannot be
    // mistaken for an escaped byte.
    QTest::newRow("backslash") << QByteArray("a\\x41") << QByteArray("a\\\\x41");
    QTest::newRow("line-break-and-delete") << QByteArray("a\nb\x7f") << QByteArray("a\\x0ab\\x7f");
    QTest::newRow("utf-8-bytes") << QByteArray("\xc4\xb1:0") << QByteArray("\\xc4\\xb1:0");
    QTest::newRow("forty-bytes-in-full") << forty << forty;
    // The cut text ends with the full length of the name, 41 bytes, not with the number of bytes
    // left out.
    QTest::newRow("forty-one-bytes-cut") << forty + "8" << forty + "... (41 bytes)";
    // The limit counts bytes of the name, not characters shown: 39 letters and one escape byte
    // make 40, though they print as 43 characters, and the second escape byte is cut.
    QTest::newRow("escapes-count-as-one-byte")
        << QByteArray(39, 'x') + "\x1b\x1b" << QByteArray(39, 'x') + "\\x1b... (41 bytes)";
}

void HostStartTest::shownNames() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);

    QCOMPARE(QByteArray::fromStdString(shownName(name.toStdString())), shown);
}

// Supplies main(), which makes the application object and runs the slots. The moc file is included
// below because a class with Q_OBJECT that is declared in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(HostStartTest)
#include "HostStartTest.moc"
