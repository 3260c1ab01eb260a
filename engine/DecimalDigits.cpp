#include "DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// An unsigned integer in base 10^9, least significant limb first.
using BigInt = std::vector<std::uint32_t>;
constexpr std::uint64_t kLimbBase = 1000000000;

void MultiplySmall(BigInt& n, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : n) {
        const std::uint64_t v = limb * factor + carry;
        limb = static_cast<std::uint32_t>(v % kLimbBase);
        carry = v / kLimbBase;
    }
    while (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        carry /= kLimbBase;
    }
}

// Factors stay below 2^32 so that a limb times a factor fits 64 bits.
void MultiplyByPowerOfTwo(BigInt& n, int power) {
    for (; power >= 31; power -= 31) MultiplySmall(n, std::uint64_t{1} << 31);
    if (power > 0) MultiplySmall(n, std::uint64_t{1} << power);
}

void MultiplyByPowerOfFive(BigInt& n, int power) {
    constexpr std::uint64_t kFiveTo13 = 1220703125;
    for (; power >= 13; power -= 13) MultiplySmall(n, kFiveTo13);
    std::uint64_t rest = 1;
    for (; power > 0; --power) rest *= 5;
    MultiplySmall(n, rest);
}

std::string ToDecimal(const BigInt& n) {
    std::string text = std::to_string(n.back());
    for (auto it = n.rbegin() + 1; it != n.rend(); ++it) {
        const std::string limb = std::to_string(*it);
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

void StripTrailingZeros(DecimalDigits& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty()) d.exponent = 0;
}

}  // namespace

DecimalDigits ExactDigits(Number x) {
    DecimalDigits d;
    if (x == 0) return d;
    // |x| = m x 2^e with a 64-bit integer m.
    int binaryExponent = 0;
    const Number fraction = std::frexp(std::fabs(x), &binaryExponent);
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int e = binaryExponent - 64;
    while (e < 0 && (m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    BigInt n{static_cast<std::uint32_t>(m % kLimbBase),
             static_cast<std::uint32_t>(m / kLimbBase % kLimbBase),
             static_cast<std::uint32_t>(m / kLimbBase / kLimbBase)};
    while (n.back() == 0) n.pop_back();
    // m x 2^-k = m x 5^k / 10^k: the digits of m x 5^k with the point k places from the right.
    int pointShift = 0;
    if (e >= 0) {
        MultiplyByPowerOfTwo(n, e);
    } else {
        MultiplyByPowerOfFive(n, -e);
        pointShift = -e;
    }
    d.digits = ToDecimal(n);
    d.exponent = static_cast<int>(d.digits.size()) - pointShift;
    StripTrailingZeros(d);
    return d;
}

void RoundDigits(DecimalDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
    if (keep <= 0) {
        // Nothing is kept; rounding up leaves one unit of the place just above the first digit.
        d.exponent = up ? d.exponent - keep + 1 : 0;
        d.digits.assign(up ? 1 : 0, '1');
        return;
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}
