/*
 * Plays the bus's side of a Unix socket. The constructor binds and listens before it starts the
 * serving thread, so a connection can queue before that thread accepts it. The thread takes
 * callers in order and reports the second through a promise; the atomic descriptor of that
 * connection is shared with the test's thread.
 */
#include "TestBus.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

TestBus::TestBus(Manner manner, bool abstract) {
    static std::atomic<int> count;
    socket_.abstract = abstract;
    socket_.name =
        abstract ? "verdikon-test-bus-" + std::to_string(::getpid()) + "-" + std::to_string(++count)
                 : dir_.filePath(QStringLiteral("bus")).toStdString();
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name follows a zero byte and ends where the length says; a path starts at once
    // and counts its closing zero instead. Ten characters give 11 bytes either way.
    const std::size_t start = abstract ? 1 : 0;
    std::memcpy(address.sun_path + start, socket_.name.data(), socket_.name.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + start + socket_.name.size() +
                                  (abstract ? 0 : 1));
    bound_ = ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
             ::listen(listener_, 4) == 0;
    // The socket stays, with nobody listening on it.
    if (manner == Manner::Gone) ::close(std::exchange(listener_, -1));
    // A connection left in the backlog has been taken, as far as the caller can tell.
    if (manner != Manner::Gone && manner != Manner::StaysSilent)
        peer_ = std::thread([this, manner] { serve(manner); });
}

TestBus::~TestBus() {
    // Joined first, because the thread still uses the listener and may yet store a held connection
    // for hangUp to close.
    if (peer_.joinable()) peer_.join();
    hangUp();
    if (listener_ >= 0) ::close(listener_);
}

std::string TestBus::address() const {
    return (socket_.abstract ? "unix:abstract=" : "unix:path=") + socket_.name;
}

// Ready alone is not enough: the promise is also fulfilled when the second accept fails, leaving
// -1.
bool TestBus::holding(std::chrono::milliseconds patience) {
    return holdingFuture_.wait_for(patience) == std::future_status::ready && held_ >= 0;
}

void TestBus::hangUp() {
    // The exchange lets a repeated call find -1 and close nothing twice.
    const int held = held_.exchange(-1);
    if (held >= 0) ::close(held);
}

int TestBus::accept() const {
    const timeval limit{5, 0};  // a caller that never comes does not hang the test
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
}

void TestBus::serve(Manner manner) {
    if (const int peer = accept(); peer >= 0) {
        char hello[64];
        if (manner != Manner::HangsUp && ::recv(peer, hello, sizeof hello, 0) > 0) {
            static constexpr char kOk[] = "OK 0123456789abcdef\r\n";
            static_cast<void>(::send(peer, kOk, sizeof kOk - 1, MSG_NOSIGNAL));
        }
        ::close(peer);
    }
    if (manner == Manner::AnswersThenHolds) {
        held_ = accept();
        holdingPromise_.set_value();
    }
}
