// Starts a program and prints, from the X server's own notifications, how long it takes until
//   - one of its top-level windows is on the screen (viewable): the map;
//   - its windows are completely drawn: the last drawing into any of its windows (XDamage) before
//     they stay unchanged for the quiet time. Drawing put off until after the map still counts,
//     as long as it comes within the quiet time of the drawing before it.
//
//   start-watch [--title TEXT] [--quiet MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints "map_ms=<ms> frame_ms=<ms> rss_kb=<VmRSS at the end of the quiet time>" and ends the
// program. A window counts as the program's when its _NET_WM_PID is the program's process id; for
// the map, with --title, its _NET_WM_NAME or WM_NAME must be TEXT too. Under a window manager the
// client is reparented into a frame, so the watcher follows every window created on the root
// (frames and clients); the frames' own drawing is not the program's and is not counted.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Options {
    std::string title;
    int quietMs = 1000;
    int timeoutMs = 20000;
    std::vector<char*> command;
};

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: start-watch [--title TEXT] [--quiet MS] [--timeout MS] -- PROGRAM "
                 "[ARGS...]\n");
    std::exit(2);
}

Options parseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) usage();
        if (arg == "--title") {
            options.title = argv[++i];
        } else if (arg == "--quiet") {
            options.quietMs = std::atoi(argv[++i]);
        } else if (arg == "--timeout") {
            options.timeoutMs = std::atoi(argv[++i]);
        } else {
            usage();
        }
    }
    for (; i < argc; ++i) options.command.push_back(argv[i]);
    if (options.command.empty()) usage();
    options.command.push_back(nullptr);
    return options;
}

// Whose a window is: unknown until asked while it is on the screen (a client window gets its
// _NET_WM_PID before it is mapped).
enum class Owner { Unknown, Program, Other };

struct Watched {
    Owner owner = Owner::Unknown;
    std::optional<Clock::time_point> lastDrawn;
};

class StartWatcher {
public:
    StartWatcher(xcb_connection_t* conn, xcb_window_t root, std::string title)
        : conn_(conn), root_(root), title_(std::move(title)) {
        pidAtom_ = atom("_NET_WM_PID");
        netNameAtom_ = atom("_NET_WM_NAME");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            std::fprintf(stderr, "start-watch: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            conn_,
            xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    void setProgram(pid_t pid) { pid_ = pid; }

    // Handles the events that have arrived, each timed as it is taken.
    void drainEvents() {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(conn_)) {
            const Reply<xcb_generic_event_t> event(raw);
            const auto seen = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == damageEvent_) {
                drawn(reinterpret_cast<xcb_damage_notify_event_t*>(raw)->drawable, seen);
            } else if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(raw);
                if (create->parent == root_) watch(create->window);
            } else if (!mapped_ && (type == XCB_MAP_NOTIFY || type == XCB_REPARENT_NOTIFY ||
                                    type == XCB_PROPERTY_NOTIFY)) {
                if (targetViewable()) mapped_ = seen;
            }
        }
    }

    std::optional<Clock::time_point> mapped() const { return mapped_; }

    // The last drawing into any of the program's windows.
    std::optional<Clock::time_point> lastDrawn() const {
        std::optional<Clock::time_point> last;
        for (const auto& [window, watched] : watched_) {
            if (watched.owner == Owner::Program && watched.lastDrawn &&
                (!last || *watched.lastDrawn > *last))
                last = watched.lastDrawn;
        }
        return last;
    }

    // A map can race the event selection of a new window: asks the server again now and then.
    void recheckMap() {
        if (!mapped_ && targetViewable()) mapped_ = Clock::now();
    }

    int fd() const { return xcb_get_file_descriptor(conn_); }

private:
    xcb_atom_t atom(const char* name) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void sync() {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

    // Follows a new top-level (a client, or a frame the window manager puts a client in), and
    // every drawing into it, rectangle by rectangle.
    void watch(xcb_window_t window) {
        watched_.emplace(window, Watched{});
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                              XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(conn_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(conn_, xcb_generate_id(conn_), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(conn_);
    }

    void drawn(xcb_window_t window, Clock::time_point seen) {
        const auto found = watched_.find(window);
        if (found == watched_.end()) return;
        Watched& watched = found->second;
        if (watched.owner == Owner::Unknown && isViewable(window))
            watched.owner = ownedBy(window) ? Owner::Program : Owner::Other;
        watched.lastDrawn = seen;
    }

    bool targetViewable() {
        for (const auto& [window, watched] : watched_) {
            if (watched.owner != Owner::Other && isViewable(window) && ownedBy(window) &&
                (title_.empty() || nameOf(window) == title_))
                return true;
        }
        return false;
    }

    bool isViewable(xcb_window_t window) {
        const Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
            conn_, xcb_get_window_attributes(conn_, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, window, name, type, 0, 1024), nullptr));
        if (!reply || reply->format == 0) return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    }

    bool ownedBy(xcb_window_t window) {
        const std::string value = property(window, pidAtom_, XCB_ATOM_CARDINAL);
        uint32_t owner = 0;
        if (value.size() < sizeof owner) return false;
        std::memcpy(&owner, value.data(), sizeof owner);
        return static_cast<pid_t>(owner) == pid_;
    }

    std::string nameOf(xcb_window_t window) {
        std::string name = property(window, netNameAtom_, XCB_GET_PROPERTY_TYPE_ANY);
        if (name.empty()) name = property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        return name;
    }

    xcb_connection_t* conn_;
    xcb_window_t root_;
    std::string title_;
    pid_t pid_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t netNameAtom_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, Watched> watched_;
    std::optional<Clock::time_point> mapped_;
};

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

struct Moments {
    Clock::time_point mapped;
    Clock::time_point drawn;
};

// Watches until the program's window is mapped and its windows have then stayed undrawn for the
// quiet time.
std::optional<Moments> watchStart(StartWatcher& watcher, pid_t pid, const Options& options,
                                  Clock::time_point start) {
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
    const auto quiet = std::chrono::milliseconds(options.quietMs);
    pollfd pfd{watcher.fd(), POLLIN, 0};
    while (Clock::now() < deadline) {
        // Replies can bring events along into the client's queue, so drain before sleeping.
        watcher.drainEvents();
        const auto mapped = watcher.mapped();
        const auto drawn = watcher.lastDrawn();
        if (mapped && drawn && Clock::now() - *drawn >= quiet) return Moments{*mapped, *drawn};
        if (exited(pid)) return std::nullopt;
        poll(&pfd, 1, 5);
        watcher.drainEvents();
        watcher.recheckMap();
    }
    return std::nullopt;
}

double msSince(Clock::time_point start, Clock::time_point moment) {
    return std::chrono::duration<double, std::milli>(moment - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "start-watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    StartWatcher watcher(conn, root, options.title);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, options.command[0], nullptr, nullptr, options.command.data(), environ) !=
        0) {
        std::fprintf(stderr, "start-watch: cannot start %s\n", options.command[0]);
        return 2;
    }
    watcher.setProgram(pid);
    const auto moments = watchStart(watcher, pid, options, start);
    if (!moments) {
        std::fprintf(stderr, "start-watch: %s did not put up a window and draw it\n",
                     options.command[0]);
        endProgram(pid);
        return 1;
    }
    const long rss = residentKb(pid);
    std::printf("map_ms=%.1f frame_ms=%.1f rss_kb=%ld\n", msSince(start, moments->mapped),
                msSince(start, moments->drawn), rss);
    endProgram(pid);
    xcb_disconnect(conn);
    return 0;
}
