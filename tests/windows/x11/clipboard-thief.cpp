// Another X client that takes the CLIPBOARD selection from a program copying to it, for the
// clipboard scenario. It takes the clipboard when it starts and again on every SIGUSR1, then so
// that the copy in progress loses: it grabs the X server, waits while the program (stopped by the
// scenario for a click and continued once the grab is in force) handles the click and asks for
// the clipboard with the click's time, and takes the clipboard just before it lets the server go.
// The X server then takes up the program's request and ignores it, its time being earlier than
// the thief's. It hands out no data: every request for the clipboard's contents is refused. It
// says each step on a line of its own on stdout, for the scenario to wait on:
//   ready                 it owns the clipboard
//   holding the server    on SIGUSR1, once the grab is in force
//   took the clipboard    after taking it and letting the server go
//   lost the clipboard    another client's copy went through
// It runs until it is killed or the X server goes away.

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

// Long enough for the continued program to handle the click waiting for it and ask for the
// clipboard: on a busy two-core machine that took up to about a hundred milliseconds.
constexpr long kHoldMilliseconds = 1000;

volatile std::sig_atomic_t takeAgain = 0;

void onTakeAgain(int /*signal*/) { takeAgain = 1; }

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// A round trip: every request sent before it has been carried out when it returns.
void sync(xcb_connection_t* connection) {
    ReplyPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
}

xcb_atom_t clipboardAtom(xcb_connection_t* connection) {
    constexpr const char* kName = "CLIPBOARD";
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Answers a request for the clipboard's contents with "none", so that nobody waits on the thief.
void refuse(xcb_connection_t* connection, const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_NONE;
    // The X protocol's events are 32 bytes; the xcb structure is shorter.
    std::array<char, 32> event{};
    std::memcpy(event.data(), &notify, sizeof notify);
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.data());
    xcb_flush(connection);
}

void handleEvents(xcb_connection_t* connection) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        switch (event->response_type & 0x7F) {
            case XCB_SELECTION_REQUEST:
                refuse(connection, *reinterpret_cast<xcb_selection_request_event_t*>(event));
                break;
            case XCB_SELECTION_CLEAR:
                say("lost the clipboard");
                break;
            default:
                break;
        }
        std::free(event);
    }
}

void takeUnderGrab(xcb_connection_t* connection, xcb_window_t owner, xcb_atom_t clipboard) {
    xcb_grab_server(connection);
    sync(connection);
    say("holding the server");
    const timespec hold{kHoldMilliseconds / 1000, (kHoldMilliseconds % 1000) * 1000000};
    nanosleep(&hold, nullptr);
    xcb_set_selection_owner(connection, owner, clipboard, XCB_CURRENT_TIME);
    xcb_ungrab_server(connection);
    sync(connection);
    say("took the clipboard");
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("clipboard-thief: cannot connect to the X display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t owner = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = clipboardAtom(connection);

    // SIGUSR1 is let through only while the thief waits for events, so that it ends the wait and
    // is never lost between a look at the flag and the wait.
    sigset_t takeSignal;
    sigset_t waiting;
    sigemptyset(&takeSignal);
    sigaddset(&takeSignal, SIGUSR1);
    sigprocmask(SIG_BLOCK, &takeSignal, &waiting);
    struct sigaction action {};
    action.sa_handler = onTakeAgain;
    sigaction(SIGUSR1, &action, nullptr);

    xcb_set_selection_owner(connection, owner, clipboard, XCB_CURRENT_TIME);
    sync(connection);
    say("ready");

    while (xcb_connection_has_error(connection) == 0) {
        handleEvents(connection);
        if (takeAgain != 0) {
            takeAgain = 0;
            takeUnderGrab(connection, owner, clipboard);
            continue;
        }
        pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
        ppoll(&x, 1, nullptr, &waiting);
    }
    xcb_disconnect(connection);
    return 0;
}
