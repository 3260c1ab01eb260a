#include "ClipboardNumber.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "CalculatorError.h"
#include "NumberText.h"
#include "TypedEntry.h"
#include "ValueCell.h"

namespace {

constexpr long kCellDecimals = 10;              // a cell keeps 10 decimals
constexpr long kMostIntegerDigits = 4933;       // the number range ends below 10^4933
constexpr std::size_t kMostExponentDigits = 5;  // a longer exponent is far outside the range

// The number as written: its digits without separators, and where the comma falls among them.
struct Written {
    bool negative = false;
    std::string digits;  // integer digits, then decimals
    long point = 0;      // digits before the comma, the exponent added
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TakeDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
}

bool Take(std::string_view text, std::size_t& i, char c) {
    if (i < text.size() && text[i] == c) {
        ++i;
        return true;
    }
    return false;
}

// Reads the integer digits at i: plain ("1234567") or grouped ("1.234.567"), whose first group
// has one to three digits and no leading zero and every later group exactly three. "1.23" is
// neither: it could be a decimal written with a point. False for no number.
bool TakeInteger(std::string_view text, std::size_t& i, std::string& digits, bool& grouped) {
    const std::string_view first = TakeDigits(text, i);
    if (first.empty()) return false;
    digits = first;
    grouped = i < text.size() && text[i] == '.';
    if (grouped && (first.size() > 3 || first.front() == '0')) return false;
    while (Take(text, i, '.')) {
        const std::string_view group = TakeDigits(text, i);
        if (group.size() != 3) return false;
        digits += group;
    }
    return true;
}

// The exponent's value, its leading zeros dropped; nullopt when it is too long to be in range.
std::optional<long> ExponentValue(bool negative, std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > kMostExponentDigits) return std::nullopt;
    const long value = std::stol(std::string(digits));
    return negative ? -value : value;
}

// "[-]integer[,decimals]" or, the form a copy takes from 10^18 on, "[-]digits[,digits]E[+|-]n".
// nullopt for no such number; throws for an exponent far outside the range.
std::optional<Written> ReadWritten(std::string_view text) {
    Written w;
    std::size_t i = 0;
    w.negative = Take(text, i, '-');
    bool grouped = false;
    if (!TakeInteger(text, i, w.digits, grouped)) return std::nullopt;
    w.point = static_cast<long>(w.digits.size());
    if (Take(text, i, ',')) {
        const std::string_view decimals = TakeDigits(text, i);
        if (decimals.empty()) return std::nullopt;
        w.digits += decimals;
    }
    if (!grouped && (Take(text, i, 'E') || Take(text, i, 'e'))) {
        const bool negativeExponent = Take(text, i, '-');
        if (!negativeExponent) Take(text, i, '+');
        const std::string_view exponent = TakeDigits(text, i);
        if (exponent.empty()) return std::nullopt;
        const auto value = ExponentValue(negativeExponent, exponent);
        if (!value) throw CalculatorError(ErrorText::PasteTooLong);
        // Zero stays zero whatever its exponent: there is no digit to move the comma past.
        if (w.digits.find_first_not_of('0') != std::string::npos) w.point += *value;
    }
    if (i != text.size()) return std::nullopt;
    return w;
}

// The written number in fixed notation, the comma moved by the exponent. Throws when it has more
// decimals or integer digits than the entry holds, before building a text of that length.
std::string FixedText(Written w) {
    // Leading zeros of the integer part go; those after the comma stay in place.
    const auto zeros =
        static_cast<long>(std::min(w.digits.find_first_not_of('0'), w.digits.size()));
    const long dropped = std::clamp(w.point, 0L, zeros);
    w.digits.erase(0, static_cast<std::size_t>(dropped));
    w.point -= dropped;
    const auto count = static_cast<long>(w.digits.size());
    if (count - w.point > kCellDecimals || w.point > kMostIntegerDigits)
        throw CalculatorError(ErrorText::PasteTooLong);

    std::string integer = "0";
    std::string fraction;
    if (w.point <= 0) {
        fraction = std::string(static_cast<std::size_t>(-w.point), '0') + w.digits;
    } else if (w.point >= count) {
        integer = w.digits + std::string(static_cast<std::size_t>(w.point - count), '0');
    } else {
        integer = w.digits.substr(0, static_cast<std::size_t>(w.point));
        fraction = w.digits.substr(static_cast<std::size_t>(w.point));
    }
    const bool zero = w.digits.find_first_not_of('0') == std::string::npos;
    std::string text = w.negative && !zero ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += ',' + fraction;
    return text;
}

// True when the entry's cell, given the number of `typed`, writes exactly its digits: no digit
// rounded away and no magnitude lost.
bool CellKeepsEveryDigit(const std::string& typed) {
    const std::string_view number = TypedNumberText(typed);
    const auto value = TryParseNumber(number);
    if (!value) return false;
    ValueCell cell;
    cell.Store(*value);
    // A cell writes 10^18 and more in scientific notation, which reads back here as well.
    const auto kept = ReadWritten(cell.PlainText().empty() ? "0" : cell.PlainText());
    return kept && FixedText(*kept) == number;
}

}  // namespace

std::string ReadClipboardNumber(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) throw CalculatorError(ErrorText::PasteEmpty);
    const auto written = ReadWritten(trimmed);
    if (!written) throw CalculatorError(ErrorText::PasteNotNumber);
    std::string typed = FixedText(*written);
    if (!CellKeepsEveryDigit(typed)) throw CalculatorError(ErrorText::PasteTooLong);
    return typed;
}
