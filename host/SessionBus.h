#pragma once

#include <chrono>

// Qt's accessibility bridge comes up with the calculator's first control and first connects to
// the session bus, on the GUI thread. The bus library then connects, authenticates and waits for
// the bus's greeting with no limit of its own worth the name: a tcp connection may wait for
// minutes, the greeting 25 seconds, and meanwhile the calculator is not on the screen.
//
// So the program makes that same connection itself first, with a limit on all of it, whatever
// the kind of address and at whichever address of a list the library settles on. A bus that
// answers in time is connected once, and the bridge finds the connection made.
//
// A connection under way cannot be abandoned: the library waits on Qt's bus thread, which holds
// the lock every later connection waits for. Past the limit the program therefore starts afresh
// from its own executable, with the same arguments and environment, but with the session bus
// named by an address of no kind the library knows, so that the bridge's connection fails at
// once, as on a desktop without a session bus; and says so in one line on stderr.
//
// Called once the application object exists, before the event loop runs.
void connectSessionBus(std::chrono::milliseconds limit);
