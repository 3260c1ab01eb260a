#pragma once

#include <string>
#include <string_view>

// Reads the number a clipboard text holds, for the entry. It takes what the calculator copies
// ("1234567,5", "-0,3333333333", "1,5E20") and the number as written in Turkish, with a point
// between groups of three ("1.234.567,89"), with spaces, tabs and line ends around it.
//
// Returns the number as the entry is typed: "[-]digits[,digits]" in fixed notation, leading zeros
// dropped, trailing decimal zeros kept as written ("12,50"), no minus on zero.
// Throws CalculatorError with the user's message for an empty text, for anything that is not one
// such number, and for a number the entry cannot hold digit for digit: more than 10 decimals, more
// significant digits than a cell keeps, or beyond the number range.
std::string ReadClipboardNumber(std::string_view text);
