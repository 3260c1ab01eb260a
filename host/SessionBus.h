#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Qt's accessibility bridge comes up with the calculator's first control and first waits on the
// session bus, on the GUI thread and without a time limit: a bus that takes the connection but
// never answers would keep the calculator off the screen for good. The program therefore asks the
// bus itself first, with a time limit, over a plain socket of its own.

// The local socket a session bus listens on.
struct BusSocket {
    std::string name;
    bool abstract = false;  // in the abstract socket namespace rather than the file system

    friend bool operator==(const BusSocket&, const BusSocket&) = default;
};

// The socket of the first address in a D-Bus address list ("unix:path=/run/user/1000/bus;..."),
// where the bus library goes first. None when that address is not a local socket the program can
// ask (tcp, autolaunch, ...) or the list is not well formed.
std::optional<BusSocket> firstBusSocket(std::string_view addresses);

enum class BusAnswer {
    Answered,     // the bus answered the first word of its handshake
    Silent,       // it took the connection, or kept it waiting, and said nothing in time
    Unreachable,  // no bus there, or it hung up: a connection to it fails at once
};

// Opens a connection to `socket`, begins the handshake and waits at most `patience` for the bus's
// first answer, then hangs up.
BusAnswer askBus(const BusSocket& socket, std::chrono::milliseconds patience);
