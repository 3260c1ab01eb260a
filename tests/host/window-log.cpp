// Logs what the X server tells of every window on the screen from the moment it starts, for the
// scenarios to read what was shown: each notification of the screen's top-level windows, and of
// the windows a window manager puts inside them (a client in its frame), one line each on stdout:
//   ready                          listening: everything from here on is logged
//   MS create WINDOW PARENT X Y W H
//   MS reparent WINDOW PARENT X Y
//   MS configure WINDOW X Y W H     (relative to the window's parent)
//   MS map WINDOW
//   MS unmap WINDOW
//   MS destroy WINDOW
// MS are the milliseconds since the log started; windows are in decimal. It runs until it is
// killed or the X server goes away.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

class WindowLog {
public:
    WindowLog(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection), root_(root) {}

    void run() {
        const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootMask);
        sync();
        std::puts("ready");
        std::fflush(stdout);
        while (auto* event = xcb_wait_for_event(connection_)) {
            handle(*event);
            std::free(event);
            std::fflush(stdout);
        }
    }

private:
    void sync() {
        ReplyPtr<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr),
            &std::free);
    }

    double now() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

    // A top-level window's own notifications tell of it once it is inside a frame, where the
    // root's no longer do, and its children's of a client inside it.
    void follow(xcb_window_t window) {
        const std::uint32_t mask =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }

    // A notification comes once to each window that asked for it: the root's copy for its own
    // children, the window's own copy or its parent's for the others, logged once.
    bool logged(xcb_window_t receiver, xcb_window_t window) {
        const auto parent = parents_.find(window);
        const bool topLevel = parent == parents_.end() || parent->second == root_;
        if (topLevel) return receiver == root_;
        if (receiver == window) return true;
        return receiver == parent->second && !followed(parent->second);
    }
    bool followed(xcb_window_t window) const { return parents_.count(window) > 0; }

    void handle(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
                parents_[e.window] = e.parent;
                follow(e.window);
                std::printf("%.1f create %u %u %d %d %u %u\n", now(), e.window, e.parent, e.x, e.y,
                            e.width, e.height);
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
                if (parents_[e.window] == e.parent) break;  // a second copy
                parents_[e.window] = e.parent;
                std::printf("%.1f reparent %u %u %d %d\n", now(), e.window, e.parent, e.x, e.y);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
                if (logged(e.event, e.window))
                    std::printf("%.1f configure %u %d %d %u %u\n", now(), e.window, e.x, e.y,
                                e.width, e.height);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
                if (logged(e.event, e.window)) std::printf("%.1f map %u\n", now(), e.window);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
                if (logged(e.event, e.window)) std::printf("%.1f unmap %u\n", now(), e.window);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
                if (!logged(e.event, e.window)) break;
                std::printf("%.1f destroy %u\n", now(), e.window);
                parents_.erase(e.window);
                break;
            }
            default:
                break;
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    const Clock::time_point start_ = Clock::now();
    // Every window seen made, by its parent of the moment.
    std::unordered_map<xcb_window_t, xcb_window_t> parents_;
};

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fputs("window-log: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = screenNumber; skip > 0 && screens.rem > 1; --skip) xcb_screen_next(&screens);
    WindowLog(connection, screens.data->root).run();
    xcb_disconnect(connection);
    return 0;
}
