#include "X11Display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// In the child process: the display opened, and what became of it.
X11Opening openHere(const std::string& name) {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0) return X11Opening::Opens;
    return error == XCB_CONN_CLOSED_INVALID_SCREEN ? X11Opening::NoSuchScreen : X11Opening::Refused;
}

bool isDisplayName(const std::string& name) {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(name.c_str(), &host, &display, &screen) != 0;
    std::free(host);  // xcb hands it out with malloc
    return parsed;
}

// Waits until `fd` can be read or `deadline` has passed.
bool readableBy(int fd, Clock::time_point deadline) {
    pollfd wait{fd, POLLIN, 0};
    while (true) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

}  // namespace

X11Opening openX11Display(const std::string& name, std::chrono::milliseconds patience) {
    if (!isDisplayName(name)) return X11Opening::NotADisplayName;
    const Clock::time_point deadline = Clock::now() + patience;
    int answer[2];
    // Without a child to ask, Qt is left to open the display, and to say what it finds.
    if (::pipe2(answer, O_CLOEXEC) != 0) return X11Opening::Opens;
    const pid_t child = ::fork();
    if (child == 0) {
        const auto found = static_cast<char>(openHere(name));
        static_cast<void>(::write(answer[1], &found, 1));
        ::_exit(0);
    }
    ::close(answer[1]);
    if (child < 0) {
        ::close(answer[0]);
        return X11Opening::Opens;
    }
    auto found = static_cast<char>(X11Opening::Silent);
    if (readableBy(answer[0], deadline)) {
        if (::read(answer[0], &found, 1) != 1) found = static_cast<char>(X11Opening::Refused);
    } else {
        ::kill(child, SIGKILL);
    }
    ::close(answer[0]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return static_cast<X11Opening>(found);
}
