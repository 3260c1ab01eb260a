/*
 * Turns numbers into text with a decimal comma and reads such text back. Writing settles NaN and
 * infinity first, then rounds the exact decimal digits to 18 and lays out sign, grouping and
 * notation from that held value. The display text comes from trying layouts with fewer and fewer
 * digits until one fits the cells. Reading checks the whole grammar by hand, rewrites the text
 * with a point and leaves the conversion to strtold_l under a private "C" locale.
 */
#include "NumberText.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "DecimalDigits.h"

namespace {

constexpr int kHeldDigits = 18;      // every text starts from the 18-digit decimal
constexpr int kEntryDigits = 15;     // significant digits of the general format
constexpr int kFixedBelow = 15;      // general format is fixed below 10^15 ...
// 0,0001 is 0.1 x 10^-3, hence -3 and not -4.
constexpr int kFixedFrom = -3;       // ... and from 0,0001 on
constexpr int kScientificFrom = 19;  // an exponent of 19 is a magnitude of 10^18

struct Pattern {
    bool grouping = false;
    int decimals = 0;
};

Pattern ReadPattern(std::string_view text) {
    Pattern p;
    if (!text.empty() && text.front() == ',') {
        p.grouping = true;
        text.remove_prefix(1);
    }
    const bool shaped = text.size() >= 2 && text.substr(0, 2) == "0." &&
                        text.find_first_not_of('#', 2) == std::string_view::npos;
    if (!shaped) throw std::invalid_argument("not a number pattern: " + std::string(text));
    // "0.##" has 4 characters and gives 2 decimals; "0." alone is valid and gives none.
    p.decimals = static_cast<int>(text.size()) - 2;
    return p;
}

std::optional<std::string> NonFiniteText(Number x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    return std::nullopt;
}

// ExactDigits needs a finite x, so callers try NonFiniteText first. The binary number nearest 0,1
// has a long tail of digits; held to 18 it is just "1" with exponent 0, so later roundings see the
// decimal and not the tail.
DecimalDigits HeldDigits(Number x) {
    DecimalDigits d = ExactDigits(x);
    RoundToSignificant(d, kHeldDigits);
    return d;
}

// d1,d2...dkE[-]n for 0.d1d2...dk x 10^exponent.
std::string ScientificText(bool negative, const DecimalDigits& d) {
    std::string text = negative ? "-" : "";
    // Needs at least one digit, so zero has to be handled before this call.
    text += d.digits.front();
    if (d.digits.size() > 1) {
        text += ',';
        text.append(d.digits, 1);
    }
    text += 'E';
    text += std::to_string(d.exponent - 1);
    return text;
}

std::string EntryTextOf(bool negative, DecimalDigits d) {
    if (d.digits.empty()) return "0";
    RoundToSignificant(d, kEntryDigits);
    // Read after rounding, because a carry can raise it: 999999999999999,9 rounds to "1" with
    // exponent 16 and becomes "1E15".
    const int e = d.exponent;
    if (e < kFixedFrom || e > kFixedBelow) return ScientificText(negative, d);
    std::string text = negative ? "-" : "";
    if (e <= 0) {
        text += "0,";
        text.append(static_cast<std::size_t>(-e), '0');
        return text + d.digits;
    }
    const auto intDigits = static_cast<std::size_t>(e);
    text.append(d.digits, 0, intDigits);
    if (d.digits.size() > intDigits) {
        text += ',';
        text.append(d.digits, intDigits);
    } else {
        text.append(intDigits - d.digits.size(), '0');
    }
    return text;
}

std::string GroupThousands(const std::string& intDigits) {
    std::string text;
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        // A point goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 and one before the 5. The i > 0 test keeps "123" from starting with a point.
        if (i > 0 && (intDigits.size() - i) % 3 == 0) text += '.';
        text += intDigits[i];
    }
    return text;
}

std::string PatternText(bool negative, const DecimalDigits& held, Pattern p) {
    DecimalDigits d = held;
    RoundToDecimals(d, p.decimals);
    // With 19 or more integer digits, fixed notation would have to fill places beyond the 18 held
    // digits with zeros.
    if (d.exponent >= kScientificFrom) return EntryTextOf(negative, held);
    std::string intDigits = "0";
    std::string decimals;
    if (d.exponent > 0) {
        const auto count = static_cast<std::size_t>(d.exponent);
        intDigits = d.digits.substr(0, count);
        // Trailing zeros are not stored: 1200 is "12" with exponent 4, so two are put back.
        intDigits.append(count - intDigits.size(), '0');
        if (d.digits.size() > count) decimals = d.digits.substr(count);
    } else if (!d.digits.empty()) {
        decimals = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
    // The sign is decided after rounding, so a negative number that rounds to nothing shows "0",
    // not "-0".
    std::string text = negative && !d.digits.empty() ? "-" : "";
    text += p.grouping ? GroupThousands(intDigits) : intDigits;
    if (!decimals.empty()) text += ',' + decimals;
    return text;
}

// Scientific notation with the most mantissa digits, at most 15, that fit the display.
std::string FittedScientificText(bool negative, const DecimalDigits& held) {
    for (int digits = kEntryDigits; digits > 1; --digits) {
        // Each try rounds a fresh copy of the held digits; rounding the previous try again could
        // push a digit up wrongly.
        DecimalDigits d = held;
        RoundToSignificant(d, digits);
        std::string text = ScientificText(negative, d);
        if (DisplayCells(text) <= kDisplayCells) return text;
    }
    DecimalDigits d = held;
    RoundToSignificant(d, 1);
    return ScientificText(negative, d);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
}

void SkipSpaces(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

char TakeSign(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++];
    return '+';
}

// strtold reads its decimal point from the locale; this one is always "C".
class CLocale {
public:
    CLocale() : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})) {}
    ~CLocale() { freelocale(locale_); }
    // The object owns its locale handle; a copy would free it twice.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};

}  // namespace

std::string FormatNumber(std::string_view pattern, Number x) {
    const Pattern p = ReadPattern(pattern);
    if (auto text = NonFiniteText(x)) return *text;
    return PatternText(std::signbit(x), HeldDigits(x), p);
}

std::string EntryText(Number x) {
    if (auto text = NonFiniteText(x)) return *text;
    return EntryTextOf(std::signbit(x), HeldDigits(x));
}

std::string DisplayText(Number x) {
    if (auto text = NonFiniteText(x)) return *text;
    const DecimalDigits held = HeldDigits(x);
    // 1234,56789012345 first fits at 8 decimals, as "1.234,56789012". A tiny number rounds to "0",
    // which fits at once, so only large magnitudes reach the scientific fallback.
    for (int decimals = ReadPattern(DisplayPattern).decimals; decimals >= 0; --decimals) {
        std::string text = PatternText(std::signbit(x), held, Pattern{true, decimals});
        if (DisplayCells(text) <= kDisplayCells) return text;
    }
    return FittedScientificText(std::signbit(x), held);
}

int DisplayCells(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != '.' && c != ','; }));
}

std::optional<Number> TryParseNumber(std::string_view text) {
    std::size_t i = 0;
    SkipSpaces(text, i);
    const char sign = TakeSign(text, i);
    const std::string_view intDigits = TakeDigits(text, i);
    const bool comma = i < text.size() && text[i] == ',';
    std::string_view decimals;
    if (comma) decimals = TakeDigits(text, ++i);
    // A lone comma passes and reads as 0, while a lone "-" fails.
    if (intDigits.empty() && !comma) return std::nullopt;
    char expSign = '+';
    std::string_view expDigits;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        expSign = TakeSign(text, ++i);
        expDigits = TakeDigits(text, i);
    }
    SkipSpaces(text, i);
    // Leftover characters fail the whole text, so a grouped "1.234" is refused at its point.
    if (i != text.size()) return std::nullopt;

    // The grammar is checked; strtold only converts, correctly rounded, a text it cannot misread.
    std::string c(1, sign);
    // Empty parts become 0 to give strtold_l a complete number: "-,5E3" turns into "-0.5e+3".
    c += intDigits.empty() ? "0" : intDigits;
    c += '.';
    c += decimals.empty() ? "0" : decimals;
    c += 'e';
    c += expSign;
    c += expDigits.empty() ? "0" : expDigits;
    static const CLocale cLocale;
    // strtold_l sets errno only on failure, so an old ERANGE must be cleared first.
    errno = 0;
    const Number value = strtold_l(c.c_str(), nullptr, cLocale.Get());
    // ERANGE is also reported for results too small to represent; only an infinite value is
    // refused.
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}
