#pragma once

#include <string>

#include "Number.h"

// One of the engine's four cells. Store keeps the number as given and writes its plain text
// (at most 10 decimals, empty for zero); Read replaces the held number by the number of that text,
// so every number the engine computes with is rounded to 10 decimals.
class ValueCell {
public:
    void Store(Number x);
    Number Read();
    const std::string& PlainText() const { return plain_; }
    std::string FormattedText() const;  // grouped, at most 12 decimals, of the held number

private:
    Number held_ = 0;
    std::string plain_;
};
