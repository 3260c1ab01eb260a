#pragma once

#include <optional>
#include <string>

// The calculator centres itself and docks its list beside it, which a Wayland session does not
// let a window do; most Wayland compositors let an X11 window do so through XWayland. Under
// Wayland it therefore runs through XWayland, unless the user chose a platform. This is decided
// before the application object exists.
struct PlatformEnvironment {
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* display = nullptr;         // DISPLAY
    const char* qpaPlatform = nullptr;     // QT_QPA_PLATFORM
};

// True when a Wayland session with XWayland is running and no platform was chosen, neither in
// the environment nor with a -platform argument.
bool shouldUseXWayland(const PlatformEnvironment& env, int argc, const char* const* argv);

// Reads the process environment and sets QT_QPA_PLATFORM=xcb when shouldUseXWayland says so.
void preferXWayland(int argc, const char* const* argv);

// The display the calculator's window goes to. Qt cannot report a display it fails to open other
// than by aborting with advice to reinstall it, so the program looks first, before the
// application object exists, and says in its own words what is missing.
struct StartDisplay {
    enum class Kind {
        LeftToQt,  // a platform the user chose, or a Wayland session without XWayland
        X11,       // the X display `name`, as named by `namedBy`
        Missing,   // neither DISPLAY nor WAYLAND_DISPLAY: nowhere to show a window
    };
    Kind kind = Kind::LeftToQt;
    std::string name;     // for X11: the display's name
    std::string namedBy;  // for X11: "DISPLAY" or "-display"

    friend bool operator==(const StartDisplay&, const StartDisplay&) = default;
};

StartDisplay startDisplay(const PlatformEnvironment& env, int argc, const char* const* argv);

// What the program says when it cannot start on `display`: Missing, or an X display that would
// not open. Begins "cannot open the display: ", without the program's name.
std::string cannotOpenMessage(const StartDisplay& display);

// Reads the process environment and, for an X display, opens and closes it once. The message
// when there is nothing the calculator can be shown on, nothing when Qt may go ahead.
std::optional<std::string> displayProblem(int argc, const char* const* argv);
