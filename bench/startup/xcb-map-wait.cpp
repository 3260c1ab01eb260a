// Starts a program and prints how long it takes until one of its top-level windows is on the
// screen (viewable), timed from the X server's own notifications rather than by polling.
//
//   xcb-map-wait [--title TEXT] [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints "map_ms=<milliseconds> rss_kb=<VmRSS after the settle time>" and ends the program.
// A window counts as the program's when its _NET_WM_PID is the program's process id and, with
// --title, its _NET_WM_NAME or WM_NAME is TEXT. Under a window manager the client is reparented
// into a frame, so the waiter follows every window created on the root (frames and clients) and
// asks the server whether the client has become viewable, that is mapped with all its ancestors.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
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
    int settleMs = 500;
    int timeoutMs = 20000;
    std::vector<char*> command;
};

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: xcb-map-wait [--title TEXT] [--settle MS] [--timeout MS] -- PROGRAM "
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
        } else if (arg == "--settle") {
            options.settleMs = std::atoi(argv[++i]);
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

class MapWatcher {
public:
    MapWatcher(xcb_connection_t* conn, xcb_window_t root) : conn_(conn), root_(root) {
        pidAtom_ = atom("_NET_WM_PID");
        netNameAtom_ = atom("_NET_WM_NAME");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    // Events seen since the last call; true when one of them may have made the target viewable.
    bool drainEvents() {
        bool relevant = false;
        while (xcb_generic_event_t* raw = xcb_poll_for_event(conn_)) {
            const Reply<xcb_generic_event_t> event(raw);
            switch (event->response_type & 0x7f) {
                case XCB_CREATE_NOTIFY: {
                    const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(raw);
                    if (create->parent == root_) watch(create->window);
                    relevant = true;
                    break;
                }
                case XCB_MAP_NOTIFY:
                case XCB_REPARENT_NOTIFY:
                case XCB_PROPERTY_NOTIFY:
                    relevant = true;
                    break;
                default:
                    break;
            }
        }
        return relevant;
    }

    bool targetViewable(pid_t pid, const std::string& title) {
        for (const xcb_window_t window : watched_) {
            if (isViewable(window) && ownedBy(window, pid) &&
                (title.empty() || nameOf(window) == title))
                return true;
        }
        return false;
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

    // Follows a new top-level (a client, or a frame the window manager puts a client in).
    void watch(xcb_window_t window) {
        watched_.insert(window);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                              XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(conn_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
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

    bool ownedBy(xcb_window_t window, pid_t pid) {
        const std::string value = property(window, pidAtom_, XCB_ATOM_CARDINAL);
        uint32_t owner = 0;
        if (value.size() < sizeof owner) return false;
        std::memcpy(&owner, value.data(), sizeof owner);
        return static_cast<pid_t>(owner) == pid;
    }

    std::string nameOf(xcb_window_t window) {
        std::string name = property(window, netNameAtom_, XCB_GET_PROPERTY_TYPE_ANY);
        if (name.empty()) name = property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        return name;
    }

    xcb_connection_t* conn_;
    xcb_window_t root_;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t netNameAtom_ = XCB_ATOM_NONE;
    std::set<xcb_window_t> watched_;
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

// Waits until the target is viewable; the time is taken when the deciding event arrives.
std::optional<Clock::time_point> waitForMap(MapWatcher& watcher, pid_t pid, const Options& options,
                                            Clock::time_point start) {
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
    pollfd pfd{watcher.fd(), POLLIN, 0};
    while (Clock::now() < deadline) {
        // Replies can bring events along into the client's queue, so drain before sleeping; the
        // short poll also rechecks now and then, in case a map raced the event selection.
        if (!watcher.drainEvents()) {
            poll(&pfd, 1, 5);
            watcher.drainEvents();
        }
        const auto seen = Clock::now();
        if (watcher.targetViewable(pid, options.title)) return seen;
        if (exited(pid)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "xcb-map-wait: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    MapWatcher watcher(conn, root);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, options.command[0], nullptr, nullptr, options.command.data(), environ) !=
        0) {
        std::fprintf(stderr, "xcb-map-wait: cannot start %s\n", options.command[0]);
        return 2;
    }
    const auto mapped = waitForMap(watcher, pid, options, start);
    if (!mapped) {
        std::fprintf(stderr, "xcb-map-wait: no window of %s was mapped\n", options.command[0]);
        endProgram(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long rss = residentKb(pid);
    const double ms = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::printf("map_ms=%.1f rss_kb=%ld\n", ms, rss);
    endProgram(pid);
    xcb_disconnect(conn);
    return 0;
}
