// calc-replay: carries out key tokens read from stdin on a calculation engine and prints, per
// key, everything the engine hands out and the state it leaves. See KeyReplay.h for the tokens.
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "KeyReplay.h"
#include "PrintableText.h"

namespace {

struct Options {
    bool copy = true;
    bool clipboardBusy = false;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--no-copy") {
            options.copy = false;
        } else if (arg == "--clipboard-busy") {
            options.clipboardBusy = true;
        } else {
            std::cerr << "calc-replay: unknown option '" << arg << "'\n"
                      << "usage: calc-replay [--no-copy] [--clipboard-busy] < keys\n";
            return false;
        }
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The most of an unknown token its error shows: the input may be anything, megabytes on one line.
constexpr std::size_t kShownTokenBytes = 32;

// An unknown token as its error shows it: quoted, cut to its first bytes with its length after
// it, as printable text.
std::string ShownToken(std::string_view token) {
    const std::string_view shown = token.substr(0, kShownTokenBytes);
    std::string text = "'";
    text += PrintableText(shown);
    if (shown.size() < token.size())
        return text + "...' (" + std::to_string(token.size()) + " bytes)";
    return text + '\'';
}

// Presses every token of one line; false at the first token that names no key.
bool ReplayLine(KeyReplayer& replayer, std::string_view line, int lineNumber) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) return true;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        const std::string_view token = line.substr(start, i - start);
        const auto lines = replayer.Press(token);
        if (!lines) {
            std::cout.flush();
            std::cerr << "calc-replay: unknown key " << ShownToken(token) << " on line "
                      << lineNumber << "\n";
            return false;
        }
        for (const std::string& out : *lines) std::cout << out << '\n';
    }
}

bool IsComment(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    return i < line.size() && line[i] == '#';
}

}  // namespace

int main(int argc, char** argv) {
    // Like the calculator window, take the locale from the environment: the number texts must
    // not change with it.
    std::setlocale(LC_ALL, "");
    Options options;
    if (!ReadOptions(argc, argv, options)) return 2;
    KeyReplayer replayer(options.copy);
    replayer.Output().SetClipboardBusy(options.clipboardBusy);
    std::string line;
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        if (IsComment(line)) continue;
        if (!ReplayLine(replayer, line, lineNumber)) return 2;
    }
    return 0;
}
