#include "StartPlatform.h"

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

}  // namespace

bool shouldUseXWayland(const PlatformEnvironment& env, int argc, const char* const* argv) {
    return isSet(env.waylandDisplay) && isSet(env.display) && !isSet(env.qpaPlatform) &&
           !platformArgumentGiven(argc, argv);
}

void preferXWayland(int argc, const char* const* argv) {
    const PlatformEnvironment env{std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                  std::getenv("QT_QPA_PLATFORM")};
    if (shouldUseXWayland(env, argc, argv)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}
