#pragma once

#include <string_view>

// True for every text a typed tail can be: "", ",", ",0", ",00", ..., "0", "00", ... The engine
// never needs to ask; the tests check with it that the tail kept between keys has that shape.
inline bool isTypedTail(std::string_view text) {
    if (!text.empty() && text.front() == ',') text.remove_prefix(1);
    return text.find_first_not_of('0') == std::string_view::npos;
}
