#pragma once

// The calculator centres itself and docks its list beside it, which a Wayland session does not
// let a window do. Under Wayland it therefore runs through XWayland, unless the user chose a
// platform. This is decided before the application object exists.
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
