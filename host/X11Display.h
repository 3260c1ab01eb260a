#pragma once

#include <chrono>
#include <string>

// Whether an X display opens, asked before Qt is. Qt cannot report a display it fails to open
// other than by aborting, and xcb, which it connects with, waits without end for a server that
// takes the connection and never finishes greeting the client.
enum class X11Opening {
    Opens,
    NotADisplayName,  // the name is not of the form [host]:display[.screen]
    Refused,          // no server there, or it refused the connection
    NoSuchScreen,     // the server has no screen of the name's number
    Silent,           // the server took the connection and did not finish the greeting in time
};

// Opens the display `name` and closes it again, waiting at most `patience` for the server. The
// connection is made in a child process, which is ended when the server keeps it waiting: called
// before the process has started a thread.
X11Opening openX11Display(const std::string& name, std::chrono::milliseconds patience);
