#include "X11Display.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The line said when the server keeps the program waiting, ready before the wait begins: the
// signal handler that says it may not allocate.
char silentLine[512];
std::size_t silentLineLength = 0;

extern "C" void endSilentStart(int /*signal*/) {
    static_cast<void>(::write(STDERR_FILENO, silentLine, silentLineLength));
    ::_exit(1);
}

void setTimer(std::chrono::milliseconds after) {
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(after.count() / 1000);
    timer.it_value.tv_usec = static_cast<suseconds_t>((after.count() % 1000) * 1000);
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

bool isDisplayName(const std::string& name) {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(name.c_str(), &host, &display, &screen) != 0;
    std::free(host);  // xcb hands it out with malloc
    return parsed;
}

}  // namespace

X11Opening openX11Display(const std::string& name, std::chrono::milliseconds patience,
                          std::string_view silentMessage) {
    if (!isDisplayName(name)) return X11Opening::NotADisplayName;
    silentLineLength = std::min(silentMessage.size(), sizeof silentLine);
    std::copy_n(silentMessage.data(), silentLineLength, silentLine);

    // xcb waits without end for a server that never finishes greeting it; past the limit the
    // program ends from the timer's signal. Asked in this process, not a child: a child of its
    // own cost the start more than a millisecond.
    struct sigaction action {};
    struct sigaction before {};
    action.sa_handler = endSilentStart;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &before);
    setTimer(patience);

    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);

    setTimer({});
    ::sigaction(SIGALRM, &before, nullptr);
    xcb_disconnect(connection);
    if (error == 0) return X11Opening::Opens;
    return error == XCB_CONN_CLOSED_INVALID_SCREEN ? X11Opening::NoSuchScreen : X11Opening::Refused;
}
