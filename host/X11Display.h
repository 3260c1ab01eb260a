#pragma once

#include <chrono>
#include <string>
#include <string_view>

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

// Opens the display `name` and closes it again, waiting at most `patience` for the server. A
// server that keeps it waiting longer ends the program: `silentMessage` goes to standard error
// and the exit status is 1. Uses the real-time timer and SIGALRM while it waits.
X11Opening openX11Display(const std::string& name, std::chrono::milliseconds patience,
                          std::string_view silentMessage);
