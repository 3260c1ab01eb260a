#include "SessionBus.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An address value with its %XX escapes undone; none when an escape is broken.
std::optional<std::string> unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return std::nullopt;
        const int high = hexValue(value[i + 1]);
        const int low = hexValue(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

// Closes the socket on the way out.
class SocketHolder {
public:
    explicit SocketHolder(int fd) : fd_(fd) {}
    SocketHolder(const SocketHolder&) = delete;
    SocketHolder& operator=(const SocketHolder&) = delete;
    ~SocketHolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Limits the socket's next blocking calls to what is left until `deadline`.
bool limitWaitsUntil(int fd, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(left / 1000000);
    limit.tv_usec = static_cast<suseconds_t>(left % 1000000);
    return ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
           ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0;
}

// A blocking call that gave up at its time limit.
bool timedOut(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS; }

// The first word of the handshake, as the bus library says it: a zero byte, then authentication
// as the user the process runs as, the user's number written out in hexadecimal pairs.
std::string handshakeStart() {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string line(1, '\0');
    line += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        const auto byte = static_cast<unsigned char>(digit);
        line += kHexDigits[byte / 16];
        line += kHexDigits[byte % 16];
    }
    line += "\r\n";
    return line;
}

}  // namespace

std::optional<BusSocket> firstBusSocket(std::string_view addresses) {
    const std::string_view address = addresses.substr(0, addresses.find(';'));
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || address.substr(0, colon) != "unix") return std::nullopt;
    std::string_view keys = address.substr(colon + 1);
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract") continue;
        std::optional<std::string> name = unescaped(pair.substr(equals + 1));
        if (!name || name->empty()) return std::nullopt;
        return BusSocket{std::move(*name), key == "abstract"};
    }
    return std::nullopt;
}

BusAnswer askBus(const BusSocket& socket, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name begins with a zero byte and is not ended by one.
    const std::size_t start = socket.abstract ? 1 : 0;
    if (start + socket.name.size() >= sizeof address.sun_path) return BusAnswer::Unreachable;
    std::memcpy(address.sun_path + start, socket.name.data(), socket.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               socket.name.size() + (socket.abstract ? 0 : 1));

    const SocketHolder bus(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (bus.fd() < 0 || !limitWaitsUntil(bus.fd(), deadline)) return BusAnswer::Unreachable;
    // A bus that does not take connections keeps the caller waiting in connect.
    if (::connect(bus.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return timedOut(errno) ? BusAnswer::Silent : BusAnswer::Unreachable;

    const std::string hello = handshakeStart();
    const ssize_t sent = ::send(bus.fd(), hello.data(), hello.size(), MSG_NOSIGNAL);
    if (sent != static_cast<ssize_t>(hello.size()))
        return sent < 0 && timedOut(errno) ? BusAnswer::Silent : BusAnswer::Unreachable;
    if (!limitWaitsUntil(bus.fd(), deadline)) return BusAnswer::Silent;
    char answer = 0;
    const ssize_t received = ::recv(bus.fd(), &answer, 1, 0);
    if (received > 0) return BusAnswer::Answered;
    return received < 0 && timedOut(errno) ? BusAnswer::Silent : BusAnswer::Unreachable;
}
