#include "SessionBus.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDBusConnection>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;  // NOLINT(readability-identifier-naming): the C library's name

namespace {

// The connection either is made in time or the program starts afresh; never both.
enum class BusWait { Waiting, Connected, Restarting };
std::atomic<BusWait> busWait{BusWait::Waiting};
static_assert(std::atomic<BusWait>::is_always_lock_free, "read in a signal handler");

// The new start's arguments and environment, ready before the limit can pass: a signal handler
// may not allocate.
char** restartArguments = nullptr;
char** restartEnvironment = nullptr;

constexpr std::string_view kNotice =
    "VDCalculator: the session bus does not answer; starting without accessibility\n";
constexpr std::string_view kNoRestart = "VDCalculator: cannot start again\n";
// Of no kind the bus library knows: a connection to it fails at once.
constexpr std::string_view kNoBus = "DBUS_SESSION_BUS_ADDRESS=unanswered:";

// The program's arguments as it was started, before the application object took its own.
std::vector<std::string> startArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        arguments.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return arguments;
}

// The environment, with the session bus named by kNoBus.
std::vector<std::string> environmentWithoutBus() {
    std::vector<std::string> variables{std::string(kNoBus)};
    constexpr std::string_view kName = kNoBus.substr(0, kNoBus.find('=') + 1);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with(kName)) variables.emplace_back(*variable);
    }
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void say(std::string_view line) {
    static_cast<void>(::write(STDERR_FILENO, line.data(), line.size()));
}

extern "C" void restartWithoutBus(int /*signal*/) {
    BusWait waiting = BusWait::Waiting;
    if (!busWait.compare_exchange_strong(waiting, BusWait::Restarting)) return;
    // The new start must not inherit this handler's blocked signal.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    say(kNotice);
    ::execve("/proc/self/exe", restartArguments, restartEnvironment);
    say(kNoRestart);
    ::_exit(1);
}

void setTimer(std::chrono::microseconds after) {
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(after.count() / 1000000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(after.count() % 1000000);
    setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

void connectSessionBus(std::chrono::milliseconds limit) {
    std::vector<std::string> arguments = startArguments();
    std::vector<std::string> environment = environmentWithoutBus();
    std::vector<char*> argumentPointers = pointersTo(arguments);
    std::vector<char*> environmentPointers = pointersTo(environment);
    restartArguments = argumentPointers.data();
    restartEnvironment = environmentPointers.data();

    // The handler stays: once the connection is made it does nothing, and a signal of a timer
    // that ran out just then finds it rather than ending the program.
    struct sigaction action {};
    action.sa_handler = restartWithoutBus;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    setTimer(limit);

    static_cast<void>(QDBusConnection::sessionBus().isConnected());

    BusWait waiting = BusWait::Waiting;
    if (!busWait.compare_exchange_strong(waiting, BusWait::Connected)) {
        while (true) ::pause();  // the handler is starting the program afresh
    }
    setTimer({});
    restartArguments = nullptr;
    restartEnvironment = nullptr;
}
