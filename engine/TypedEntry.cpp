/*
 * Splits a typed number by position, so TypedNumberText and TypedTail joined give w back.
 */
#include "TypedEntry.h"

std::string_view TypedTail(std::string_view w) {
    const auto comma = w.find(',');
    if (comma == std::string_view::npos) return {};
    const std::string_view decimals = w.substr(comma + 1);
    if (decimals.find_first_not_of('0') == std::string_view::npos) return w.substr(comma);
    // In "1,500" the last non-zero is at 2, leaving "00".
    return w.substr(w.find_last_not_of('0') + 1);
}

std::string_view TypedNumberText(std::string_view w) {
    return w.substr(0, w.size() - TypedTail(w).size());
}
