#pragma once

#include <string>

#include "Number.h"

// The decimal digits of a number's magnitude: value = 0.d1d2...dk x 10^exponent. Only the number
// texts use it; it knows no pattern, sign or separator.
struct DecimalDigits {
    std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;
};

// Every digit of |x|, exactly: a binary fraction always has a finite decimal expansion, so the
// roundings below are decided on the true value and never on an earlier rounding. x is finite.
DecimalDigits ExactDigits(Number x);

// Keeps the first `keep` digits. A first dropped digit of 5 or more rounds the kept digits up,
// away from zero; a carry past the first digit adds a digit in front. keep <= 0 drops every digit
// (keep == 0 can still round up to one unit of the place just above the first digit).
void RoundDigits(DecimalDigits& d, int keep);

inline void RoundToSignificant(DecimalDigits& d, int significant) { RoundDigits(d, significant); }

inline void RoundToDecimals(DecimalDigits& d, int decimals) {
    if (!d.digits.empty()) RoundDigits(d, d.exponent + decimals);
}
