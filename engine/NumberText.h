#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Number.h"

// The calculator's number texts. They always use "," for decimals and "." between groups of
// thousands, whatever the process locale says: the entry rules join a literal "," into texts.

// Patterns of FormatNumber: an optional leading "," (group the integer digits in threes), "0",
// "." and one "#" per decimal kept at most.
inline constexpr std::string_view PlainPattern = "0.##########";
inline constexpr std::string_view DisplayPattern = ",0.###########";
inline constexpr std::string_view FormattedPattern = ",0.############";

// |x| is rounded to 18 significant digits, then to the pattern's decimals, half away from zero;
// trailing decimal zeros are dropped. From 10^18 on, the text is EntryText(x).
// Throws std::invalid_argument for a text that is not such a pattern.
std::string FormatNumber(std::string_view pattern, Number x);

// The general format: 15 significant digits, fixed notation from 0,0001 up to below 10^15,
// scientific ("1,5E-7", "1E15") outside it; no grouping.
std::string EntryText(Number x);

// The text the 12-cell display shows: FormatNumber(DisplayPattern, x) when it fits, else the
// same with fewer decimals, else scientific notation with as many digits as fit. Every character
// but "." and "," takes one cell.
std::string DisplayText(Number x);
int DisplayCells(std::string_view text);
inline constexpr int kDisplayCells = 12;

// Reads "[spaces][+|-][digits][,digits][E|e[+|-][digits]][spaces]" with at least one digit or the
// comma, to the nearest number. A magnitude beyond the number range fails; one too small to
// represent becomes a denormal or 0.
std::optional<Number> TryParseNumber(std::string_view text);

// TryParseNumber with the default 0 for every text that fails: the engine's only reader.
inline Number ParseNumber(std::string_view text) {
    return TryParseNumber(text).value_or(Number{0});
}
