#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "KeyReplay.h"

// Helpers for tests that press whole key sequences written as "1 2 + 3 =".

inline std::vector<std::string> SplitKeys(std::string_view keys) {
    std::istringstream in{std::string(keys)};
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// A line of the replay format with its tabs shown as "|", so expectations read on one line.
inline std::string Bars(std::string line) {
    for (char& c : line)
        if (c == '\t') c = '|';
    return line;
}

inline std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += separator;
        text += Bars(line);
    }
    return text;
}

// Presses every key; returns the message of the last error raised, or "".
inline std::string PressAll(KeyReplayer& replayer, std::string_view keys) {
    std::string error;
    for (const std::string& token : SplitKeys(keys)) {
        const auto lines = replayer.Press(token);
        if (!lines) return "unknown key " + token;
        for (const std::string& line : *lines)
            if (line.rfind("error\t", 0) == 0) error = line.substr(6);
    }
    return error;
}
