#pragma once

#include <string_view>

// The number being typed is edited as text. Reading a text as a number drops a trailing "," and
// trailing decimal zeros; that tail waits in PendingDecimal until a later digit needs it.

// The tail of w: nothing if w has no ","; else, with d the part after the ",", the "," and d when
// d is empty or all zeros, otherwise the run of zeros at the end of d.
std::string_view TypedTail(std::string_view w);

// w without its tail: the part that reads as the number.
std::string_view TypedNumberText(std::string_view w);
