#include "StartPlatform.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "PrintableText.h"

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

// A -platform (or --platform) argument with a value after it: Qt ignores one without.
bool platformArgumentGiven(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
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

// Whether Qt would find its Wayland platform plugin: in its own plugin folder, in the folders of
// QT_PLUGIN_PATH, or in QT_QPA_PLATFORM_PLUGIN_PATH.
bool waylandPlatformInstalled() {
    QStringList folders{
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"),
        qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders.append(path + QStringLiteral("/platforms"));
    const QStringList plugins{QStringLiteral("libqwayland*")};
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && !QDir(folder).entryList(plugins, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

PlatformEnvironment processEnvironment() {
    PlatformEnvironment env{std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                            std::getenv("QT_QPA_PLATFORM")};
    // Looked for only where it matters: a Wayland session without XWayland.
    env.waylandPlatformInstalled =
        isSet(env.waylandDisplay) && !isSet(env.display) && waylandPlatformInstalled();
    return env;
}

std::string x11Message(const StartDisplay& display, X11Opening opening) {
    const char* const between = display.namedBy == "DISPLAY" ? "=" : " ";
    const std::string named = display.namedBy + between + shownName(display.name);
    switch (opening) {
        case X11Opening::NotADisplayName:
            return named + " is not an X display name";
        case X11Opening::Opens:
        case X11Opening::Refused:
            break;
        case X11Opening::NoSuchScreen:
            return "the X server at " + named + " has no such screen";
        case X11Opening::Silent:
            return "the X server at " + named + " does not answer";
    }
    return "the X server at " + named + " cannot be reached or refused the connection";
}

// Long enough for any display a person names, short enough for one line.
constexpr std::size_t kShownNameBytes = 40;
// How long the X server has to greet the program before it is taken for one that never will.
constexpr std::chrono::milliseconds kX11Patience{1000};

std::optional<std::string> displayProblem(const PlatformEnvironment& env, int argc,
                                          const char* const* argv) {
    const StartDisplay display = startDisplay(env, argc, argv);
    X11Opening opening = X11Opening::Refused;
    switch (display.kind) {
        case StartDisplay::Kind::LeftToQt:
            return std::nullopt;
        case StartDisplay::Kind::X11:
            opening = openX11Display(
                display.name, kX11Patience,
                "VDCalculator: " + cannotOpenMessage(display, X11Opening::Silent) + "\n");
            if (opening == X11Opening::Opens) return std::nullopt;
            break;
        case StartDisplay::Kind::Missing:
        case StartDisplay::Kind::NoWaylandPlatform:
            break;
    }
    return cannotOpenMessage(display, opening);
}

QtMessageHandler qtMessageHandler = nullptr;

// Qt reports a platform it cannot load in a fatal message, which ends in an abort, and in a core
// where cores are on: for a start that failed, not a crash. Qt's message stays.
void endFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtMessageHandler(type, context, message);
    if (type == QtFatalMsg) std::_Exit(1);
}

}  // namespace

bool shouldUseXWayland(const PlatformEnvironment& env, int argc, const char* const* argv) {
    return isSet(env.waylandDisplay) && isSet(env.display) && !platformChosen(env, argc, argv);
}

StartDisplay startDisplay(const PlatformEnvironment& env, int argc, const char* const* argv) {
    using enum StartDisplay::Kind;
    if (platformChosen(env, argc, argv)) return {LeftToQt, {}, {}};
    // Under Wayland without XWayland, Qt shows on the Wayland display where it can; where it
    // cannot, it tries X11.
    if (isSet(env.waylandDisplay) && !isSet(env.display) && env.waylandPlatformInstalled)
        return {LeftToQt, {}, {}};
    if (const char* name = displayArgument(argc, argv)) return {X11, name, "-display"};
    if (isSet(env.display)) return {X11, env.display, "DISPLAY"};
    return {isSet(env.waylandDisplay) ? NoWaylandPlatform : Missing, {}, {}};
}

std::string shownName(std::string_view name) {
    const std::string_view shown = name.substr(0, kShownNameBytes);
    std::string text = PrintableText(shown);
    if (shown.size() < name.size()) text += "... (" + std::to_string(name.size()) + " bytes)";
    return text;
}

std::string cannotOpenMessage(const StartDisplay& display, X11Opening opening) {
    std::string message = "cannot open the display: ";
    switch (display.kind) {
        case StartDisplay::Kind::LeftToQt:
            return {};  // Qt opens the display, and says what it finds
        case StartDisplay::Kind::Missing:
            return message + "DISPLAY is not set";
        case StartDisplay::Kind::X11:
            return message + x11Message(display, opening);
        case StartDisplay::Kind::NoWaylandPlatform:
            return message +
                   "WAYLAND_DISPLAY is set, but Qt's Wayland platform is not installed and DISPLAY "
                   "is not set";
    }
    return message;
}

bool prepareProcess(int argc, const char* const* argv) {
    const PlatformEnvironment env = processEnvironment();
    if (const std::optional<std::string> problem = displayProblem(env, argc, argv)) {
        std::fprintf(stderr, "VDCalculator: %s\n", problem->c_str());
        return false;
    }
    if (shouldUseXWayland(env, argc, argv)) qputenv("QT_QPA_PLATFORM", "xcb");
    qtMessageHandler = qInstallMessageHandler(endFailedStart);
    return true;
}

void platformLoaded() { qInstallMessageHandler(qtMessageHandler); }
