#pragma once

#include <future>
#include <thread>

// The accessibility bridge comes up as the event loop starts, on the GUI thread, and first
// connects to the session bus. Connected on a helper thread while the application object is made
// (Qt's bus connections are shared, may be opened from any thread and, in Qt 6, before the
// application object exists), the bridge finds the connection made. Qt's own connection waits for
// the bus without end, so the bus is asked first, over a socket of the program's own, with a time
// limit; a silent bus is left alone. Where no bus is known, the bridge's own search is left alone:
// it may try to start one.
struct SessionBusStart {
    std::future<bool> silent;  // the bus took the connection and did not answer in time
    std::jthread helper;
};

// Starts the connection. Called on the thread that goes on to make the application object, before
// that object exists.
SessionBusStart connectSessionBus();

// Names the session bus by an address of no kind the bus library knows, so that Qt's connection
// to it fails at once instead of waiting: the accessibility bridge then stays off, as on a desktop
// without a session bus.
void startWithoutSessionBus();
