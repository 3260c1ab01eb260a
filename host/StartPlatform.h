#pragma once

#include <optional>
#include <string>

#include "X11Display.h"

// The calculator centres itself and docks its list beside it, which a Wayland session does not
// let a window do; most Wayland compositors let an X11 window do so through XWayland. Under
// Wayland it therefore runs through XWayland, unless the user chose a platform. This is decided
// before the application object exists.
struct PlatformEnvironment {
    const char* waylandDisplay = nullptr;   // WAYLAND_DISPLAY
    const char* display = nullptr;          // DISPLAY
    const char* qpaPlatform = nullptr;      // QT_QPA_PLATFORM
    bool waylandPlatformInstalled = false;  // Qt has its Wayland platform plugin
};

// True when a Wayland session with XWayland is running and no platform was chosen, neither in
// the environment nor with a -platform argument.
bool shouldUseXWayland(const PlatformEnvironment& env, int argc, const char* const* argv);

// The display the calculator's window goes to. Qt cannot report a display it fails to open other
// than by aborting with advice to reinstall it, so the program looks first, before the
// application object exists, and says in its own words what is missing.
struct StartDisplay {
    enum class Kind {
        LeftToQt,           // a platform the user chose, or a Wayland session Qt can show on
        X11,                // the X display `name`, as named by `namedBy`
        Missing,            // neither DISPLAY nor WAYLAND_DISPLAY: nowhere to show a window
        NoWaylandPlatform,  // only WAYLAND_DISPLAY, and Qt has no Wayland platform to use it
    };
    Kind kind = Kind::LeftToQt;
    std::string name;     // for X11: the display's name
    std::string namedBy;  // for X11: "DISPLAY" or "-display"

    friend bool operator==(const StartDisplay&, const StartDisplay&) = default;
};

StartDisplay startDisplay(const PlatformEnvironment& env, int argc, const char* const* argv);

// A name from the environment or the command line as a message shows it: its first 40 bytes,
// printable ASCII as it is and any other byte as \xNN ("\" as "\\"), so that a terminal's control
// sequences reach the terminal as text; a longer name is cut, with its length after it.
std::string shownName(std::string_view name);

// What the program says when it cannot start on `display`: Missing, NoWaylandPlatform, or an X
// display that did not open as `opening` says. Begins "cannot open the display: ", without the
// program's name.
std::string cannotOpenMessage(const StartDisplay& display, X11Opening opening);

// Makes the process ready for its application object: the display is checked, XWayland chosen
// under Wayland, and Qt's fatal messages end the program with status 1 until platformLoaded().
// False, after one line on stderr, when there is nothing the calculator can be shown on.
[[nodiscard]] bool prepareProcess(int argc, const char* const* argv);

// Called once the application object exists: Qt's fatal messages abort again.
void platformLoaded();
