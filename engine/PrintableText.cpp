/*
 * Builds the text in one pass, each byte becoming one, two or four characters.
 */
#include "PrintableText.h"

std::string PrintableText(std::string_view bytes) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Unsigned, so that 0xe9 gives the digits e and 9, not a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            text += "\\x";
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xf];
        }
    }
    return text;
}
