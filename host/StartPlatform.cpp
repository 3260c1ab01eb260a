#include "StartPlatform.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

bool platformArgumentGiven(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") return true;
    }
    return false;
}

bool platformChosen(const PlatformEnvironment& env, int argc, const char* const* argv) {
    return isSet(env.qpaPlatform) || platformArgumentGiven(argc, argv);
}

// The display named with -display (or --display), read as Qt's X11 platform reads it: the last
// one that has a value.
const char* displayArgument(int argc, const char* const* argv) {
    const char* name = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-display" || arg == "--display") name = argv[++i];
    }
    return name;
}

PlatformEnvironment processEnvironment() {
    return {std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM")};
}

bool x11DisplayOpens(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

}  // namespace

bool shouldUseXWayland(const PlatformEnvironment& env, int argc, const char* const* argv) {
    return isSet(env.waylandDisplay) && isSet(env.display) && !platformChosen(env, argc, argv);
}

void preferXWayland(int argc, const char* const* argv) {
    if (shouldUseXWayland(processEnvironment(), argc, argv)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

StartDisplay startDisplay(const PlatformEnvironment& env, int argc, const char* const* argv) {
    using enum StartDisplay::Kind;
    // Under Wayland without XWayland, Qt may still find a Wayland platform of its own.
    if (platformChosen(env, argc, argv) || (isSet(env.waylandDisplay) && !isSet(env.display)))
        return {LeftToQt, {}, {}};
    if (const char* name = displayArgument(argc, argv)) return {X11, name, "-display"};
    if (isSet(env.display)) return {X11, env.display, "DISPLAY"};
    return {Missing, {}, {}};
}

std::string cannotOpenMessage(const StartDisplay& display) {
    std::string message = "cannot open the display: ";
    if (display.kind == StartDisplay::Kind::X11) {
        const char* const between = display.namedBy == "DISPLAY" ? "=" : " ";
        message += "the X server at " + display.namedBy + between + display.name +
                   " cannot be reached or refused the connection";
    } else {
        message += "DISPLAY is not set";
    }
    return message;
}

std::optional<std::string> displayProblem(int argc, const char* const* argv) {
    const StartDisplay display = startDisplay(processEnvironment(), argc, argv);
    switch (display.kind) {
        case StartDisplay::Kind::LeftToQt:
            return std::nullopt;
        case StartDisplay::Kind::X11:
            if (x11DisplayOpens(display.name)) return std::nullopt;
            break;
        case StartDisplay::Kind::Missing:
            break;
    }
    return cannotOpenMessage(display);
}
