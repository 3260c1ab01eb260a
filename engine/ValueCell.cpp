/*
 * Passes a number through its plain text to round it.
 */
#include "ValueCell.h"

#include "NumberText.h"

void ValueCell::Store(Number x) {
    held_ = x;
    plain_ = x == 0 ? std::string() : FormatNumber(PlainPattern, x);
}

Number ValueCell::Read() {
    held_ = ParseNumber(plain_);
    return held_;
}

// Before Read, decimals 11 and 12 can still show.
std::string ValueCell::FormattedText() const { return FormatNumber(FormattedPattern, held_); }
