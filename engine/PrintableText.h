#pragma once

#include <string>
#include <string_view>

// Bytes from outside (a name from the environment, a token of an input file) as a message on a
// terminal shows them: printable ASCII as it is, "\" as "\\" and any other byte as \xNN, so that
// a terminal's control sequences among them reach the terminal as text, not as commands. Cutting
// a long text is the caller's: each message says in its own way what was left off.
std::string PrintableText(std::string_view bytes);
