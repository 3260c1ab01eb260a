#pragma once

#include <limits>

// Every number of the calculator is the 80-bit extended type: a 64-bit significand carries
// 19 decimal digits, so a 12-digit entry times a 12-digit entry keeps its digits, and the
// texts rounded to 18 significant digits are still exact.
using Number = long double;

static_assert(std::numeric_limits<Number>::digits == 64,
              "the calculator needs the 80-bit extended type with a 64-bit significand");
static_assert(std::numeric_limits<Number>::max_exponent10 == 4932,
              "the calculator needs the extended exponent range");
