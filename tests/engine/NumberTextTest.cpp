/*
 * Checks the conversion of numbers to text with a decimal comma, the reading of such text back
 * into numbers, and the decimal digit functions ExactDigits and RoundDigits. Most tests are
 * tables: a case struct holds a name, an input and the expected result, and a short TEST_P body
 * makes the call and compares. Numbers are compared exactly, without a tolerance, so a rounding
 * that is off in the last bit fails. The locale tests change state of the whole process and put it
 * back after each run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "CaseName.h"
#include "DecimalDigits.h"
#include "NumberText.h"

namespace {

// The expected texts made from these limits, such as 1,18973149535723E4932 and
// 3,64519953188247E-4951, are those of the 80-bit extended long double. The tables hold only where
// Number has that range and precision.
constexpr Number kMax = std::numeric_limits<Number>::max();
// The smallest positive value, 2^-16445. It lies far below LDBL_MIN, the smallest normal number,
// which has a row of its own further down.
constexpr Number kTrueMin = std::numeric_limits<Number>::denorm_min();

// Fractional values for x are written with the suffix L. Without it a literal such as 0.1 would
// first be rounded to double, and the row would test a different number.
struct FormatCase {
    const char* name;
    std::string_view pattern;
    Number x;
    const char* text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesText) {
    EXPECT_EQ(FormatNumber(GetParam().pattern, GetParam().x), GetParam().text);
}

// 2^-11 = 0,00048828125 and 2^-12 = 0,000244140625 are exact binary numbers whose last kept
// decimal is followed by exactly 5: ties that round away from zero, never to even.
const Number kTwoToMinus11 = std::ldexp(Number{1}, -11);
// The display pattern keeps eleven decimals, so here it drops exactly a 5 and 0,00024414062|5
// becomes 0,00024414063. The plain pattern keeps ten, finds a 2 as the first dropped digit and
// leaves 0,0002441406.
const Number kTwoToMinus12 = std::ldexp(Number{1}, -12);

// One third shows the limits: ten decimals for the plain pattern and twelve for the formatted one.
// From 10^18 on the pattern gives way to scientific notation with at most 15 digits, and this is
// settled after rounding, as the carry row shows. The minus sign also depends on the rounded
// value: -0,00000000004 becomes "0", while -0,00000000006 becomes "-0,0000000001". In ",0." the
// comma asks for grouping, yet the text gets points: "1.235".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    testing::Values(
        FormatCase{"DisplayZero", DisplayPattern, 0, "0"},
        FormatCase{"DisplayNegativeZero", DisplayPattern, -0.0L, "0"},
        FormatCase{"DisplayGrouped", DisplayPattern, 1234567.5L, "1.234.567,5"},
        FormatCase{"DisplayNegativeFraction", DisplayPattern, -0.25L, "-0,25"},
        FormatCase{"Display17Digits", DisplayPattern, 12345678901234567.0L,
                   "12.345.678.901.234.567"},
        FormatCase{"DisplayNegativeRoundsToZero", DisplayPattern, -0.000000000001L, "0"},
        FormatCase{"DisplayThreeDigitsNoLeadingPoint", DisplayPattern, 123, "123"},
        FormatCase{"DisplaySixDigits", DisplayPattern, -123456, "-123.456"},
        FormatCase{"PlainUngrouped", PlainPattern, 1234567.5L, "1234567,5"},
        FormatCase{"PlainThird", PlainPattern, 1.0L / 3, "0,3333333333"},
        FormatCase{"FormattedThird", FormattedPattern, 1.0L / 3, "0,333333333333"},
        FormatCase{"FormattedTwoThirds", FormattedPattern, 2.0L / 3, "0,666666666667"},
        FormatCase{"PlainTinyNegativeDropsSign", PlainPattern, -0.00000000004L, "0"},
        FormatCase{"PlainTinyNegativeRoundsAway", PlainPattern, -0.00000000006L, "-0,0000000001"},
        FormatCase{"Plain18Digits", PlainPattern, 123456789012345678.0L, "123456789012345678"},
        FormatCase{"Display18Digits", DisplayPattern, 123456789012345678.0L,
                   "123.456.789.012.345.678"},
        FormatCase{"PlainTenToThe18", PlainPattern, 1e18L, "1E18"},
        FormatCase{"FormattedTenToThe18", FormattedPattern, 1e18L, "1E18"},
        FormatCase{"DisplayTenToThe18", DisplayPattern, 1e18L, "1E18"},
        FormatCase{"PlainNegativeTenToThe18", PlainPattern, -1e18L, "-1E18"},
        FormatCase{"PlainLargestBelowTenToThe18", PlainPattern, 999999999999999999.0L,
                   "999999999999999999"},
        // 999999999999999999,5 is exact; its 19th digit 5 carries it to 10^18.
        FormatCase{"PlainCarryTo18DigitsGoesGeneral", PlainPattern, 999999999999999999.5L, "1E18"},
        FormatCase{"PlainTieAwayFromZero", PlainPattern, kTwoToMinus11, "0,0004882813"},
        FormatCase{"PlainNegativeTieAwayFromZero", PlainPattern, -kTwoToMinus11, "-0,0004882813"},
        FormatCase{"DisplayTieAwayFromZero", DisplayPattern, kTwoToMinus12, "0,00024414063"},
        FormatCase{"PlainBelowTieRoundsDown", PlainPattern, kTwoToMinus12, "0,0002441406"},
        FormatCase{"PlainCarryThroughNines", PlainPattern, 9.99999999999L, "10"},
        FormatCase{"PlainCarryToOneFromZero", PlainPattern, 0.99999999999L, "1"},
        FormatCase{"PlainSmallestKeptDecimal", PlainPattern, 0.00000000005L, "0,0000000001"},
        // 0,1 is not exact in binary; 18 significant digits make it exactly 0,1 again.
        FormatCase{"FormattedTenthIsClean", FormattedPattern, 0.1L, "0,1"},
        FormatCase{"PlainDenormalIsZero", PlainPattern, kTrueMin, "0"},
        FormatCase{"PlainLargest", PlainPattern, kMax, "1,18973149535723E4932"},
        FormatCase{"GroupedNoDecimalsTieUp", ",0.", 1234.5L, "1.235"},
        FormatCase{"NoDecimalsHalfIsOne", "0.", 0.5L, "1"}),
    CaseName());

// A pattern marks its decimals with a point although the text it produces has a comma. So "0,##"
// is refused with an exception instead of being read as two optional decimals.
TEST(FormatNumberPatternTest, RejectsTextThatIsNoPattern) {
    EXPECT_THROW(FormatNumber("#.0", 1), std::invalid_argument);
    EXPECT_THROW(FormatNumber("0,##", 1), std::invalid_argument);
}

// Shared by the entry and the display tables, so the same number can be compared in both: one
// third has 15 decimals as entry text but 11 on the display.
struct TextCase {
    const char* name;
    Number x;
    const char* text;
};

class EntryTextTest : public testing::TestWithParam<TextCase> {};

// EntryText keeps at most 15 significant digits. It writes fixed notation from 0,0001 up to below
// 10^15 and scientific notation outside that range, with no plus sign or padding in the exponent.
TEST_P(EntryTextTest, WritesGeneralFormat) { EXPECT_EQ(EntryText(GetParam().x), GetParam().text); }

// The number is rounded before the notation is chosen: 999999999999999,9 rounds to 10^15 and so is
// written "1E15", not as 16 fixed digits. Leading zeros do not count as significant, so
// 0,1234567890123456 still keeps 15 decimals and ends in 346.
INSTANTIATE_TEST_SUITE_P(
    GeneralFormat, EntryTextTest,
    testing::Values(TextCase{"Zero", 0, "0"}, TextCase{"NegativeZero", -0.0L, "0"},
                    TextCase{"Integer", 12, "12"}, TextCase{"Half", 0.5L, "0,5"},
                    TextCase{"Decimals", 1234567.25L, "1234567,25"},
                    TextCase{"Negative", -2.5L, "-2,5"},
                    TextCase{"SmallestFixed", 0.0001L, "0,0001"},
                    TextCase{"BelowFixed", 0.00009L, "9E-5"},
                    TextCase{"TenToMinus5", 0.00001L, "1E-5"},
                    TextCase{"NegativeExponent", 0.00000015L, "1,5E-7"},
                    TextCase{"LargestFixed", 999999999999999.0L, "999999999999999"},
                    TextCase{"TenToThe15", 1e15L, "1E15"},
                    TextCase{"SixteenDigitsRounded", 1234567890123456.0L, "1,23456789012346E15"},
                    TextCase{"EighteenDigitsRounded", 123456789012345678.0L, "1,23456789012346E17"},
                    TextCase{"FixedRoundsTo15Digits", 0.1234567890123456L, "0,123456789012346"},
                    TextCase{"ThirdHas15Digits", 1.0L / 3, "0,333333333333333"},
                    TextCase{"CarryAddsDigit", 9999999999999999.0L, "1E16"},
                    TextCase{"CarryIntoFixed", 999999999999999.9L, "1E15"},
                    TextCase{"NegativeScientific", -1.5e20L, "-1,5E20"},
                    TextCase{"Largest", kMax, "1,18973149535723E4932"},
                    TextCase{"SmallestDenormal", kTrueMin, "3,64519953188247E-4951"},
                    TextCase{"SmallestNormal", LDBL_MIN, "3,36210314311209E-4932"}),
    CaseName());

class DisplayTextTest : public testing::TestWithParam<TextCase> {};

// The second check guards the limit itself, so a row whose expected text was written too long
// fails as well.
TEST_P(DisplayTextTest, FitsTwelveCells) {
    const std::string text = DisplayText(GetParam().x);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_LE(DisplayCells(text), kDisplayCells);
}

INSTANTIATE_TEST_SUITE_P(
    TwelveCells, DisplayTextTest,
    testing::Values(TextCase{"Zero", 0, "0"}, TextCase{"Grouped", 1234567.5L, "1.234.567,5"},
                    TextCase{"TwelveDigits", 123456789012.0L, "123.456.789.012"},
                    TextCase{"ElevenDecimals", 0.12345678901L, "0,12345678901"},
                    TextCase{"TenToThe12", 1e12L, "1E12"},
                    TextCase{"ThousandThirds", 1000.0L / 3, "333,333333333"},
                    TextCase{"Third", 1.0L / 3, "0,33333333333"},
                    TextCase{"NegativeTwelveDigits", -123456789012.0L, "-1,2345679E11"},
                    TextCase{"NegativeElevenDigits", -12345678901.0L, "-12.345.678.901"},
                    TextCase{"CarryToTenToThe12", 999999999999.5L, "1E12"},
                    TextCase{"EighteenDigits", 123456789012345678.0L, "1,23456789E17"},
                    TextCase{"TenToThe18", 1e18L, "1E18"},
                    TextCase{"Canary", 12345678987654321.0L, "1,2345679E16"},
                    TextCase{"NegativeFractionDropsDecimals", -0.12345678901L, "-0,123456789"},
                    TextCase{"NegativeTinyIsZero", -0.00000000001L, "0"},
                    TextCase{"HugeWithLongExponent", 1.5e4000L, "1,5E4000"},
                    TextCase{"LargestNumber", kMax, "1,189731E4932"},
                    TextCase{"Denormal", kTrueMin, "0"}),
    CaseName());

// Also used by BadTextTest, whose body takes only the text and compares with 0 itself.
struct ParseCase {
    const char* name;
    const char* text;
    Number value;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

// The ASSERT has to come first: it leaves the test when the optional is empty, and dereferencing
// an empty optional is undefined.
TEST_P(ParseNumberTest, ReadsNearestNumber) {
    const auto value = TryParseNumber(GetParam().text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, GetParam().value);
}

// Missing parts read as zero: "," is 0 and "1E-" is 1. The exponent may have more digits than an
// integer type holds, so "1E0000000000000000000003" is 1000. A result too small for Number is a
// success with value 0, unlike one too large, which is among the bad texts.
INSTANTIATE_TEST_SUITE_P(
    GoodTexts, ParseNumberTest,
    testing::Values(
        ParseCase{"LeadingZero", "05", 5}, ParseCase{"Half", "0,5", 0.5L},
        ParseCase{"TrailingComma", "12,", 12}, ParseCase{"LoneComma", ",", 0},
        ParseCase{"OnlyDecimals", ",25", 0.25L}, ParseCase{"EmptyExponent", "1E", 1},
        ParseCase{"SignedEmptyExponent", "1E-", 1}, ParseCase{"LowerCaseExponent", "1e3", 1000},
        ParseCase{"PlusSigns", "+1,5E+2", 150}, ParseCase{"Exponent153", "1E153", 1e153L},
        ParseCase{"Spaces", "  12  ", 12}, ParseCase{"Negative", "-2,5", -2.5L},
        ParseCase{"Third", "0,3333333333", 0.3333333333L},
        ParseCase{"NineteenDigitsRounded", "12345678901234567891", 12345678901234567891.0L},
        ParseCase{"LongExponentDigits", "1E0000000000000000000003", 1000},
        ParseCase{"JustBelowRangeLimit", "1,189731495357231765E4932", kMax},
        ParseCase{"DenormalKept", "3,6451995318824746E-4951", kTrueMin},
        ParseCase{"UnderflowIsZero", "1E-5000", 0},
        ParseCase{"HugeNegativeExponentIsZero", "5E-99999999999999999999", 0}),
    CaseName());

class BadTextTest : public testing::TestWithParam<ParseCase> {};

// ParseNumber answers 0 for a text it cannot read, the same as for "0". A caller who must tell the
// two apart needs TryParseNumber.
TEST_P(BadTextTest, FailsAndReadsAsZero) {
    EXPECT_FALSE(TryParseNumber(GetParam().text).has_value());
    EXPECT_EQ(ParseNumber(GetParam().text), 0);
}

// Points are refused even as grouping, so a grouped display text such as "1.000" cannot be read
// back. Outer spaces are accepted elsewhere, but a tab is not. The range limit is sharp:
// 1,18973149535723177E4932 fails, while 1,189731495357231765E4932 still reads as the largest
// number.
INSTANTIATE_TEST_SUITE_P(
    BadTexts, BadTextTest,
    testing::Values(ParseCase{"Empty", "", 0}, ParseCase{"OnlySpaces", "   ", 0},
                    ParseCase{"LoneMinus", "-", 0}, ParseCase{"TwoCommas", "1,5,2", 0},
                    ParseCase{"InnerSpace", "1 2", 0}, ParseCase{"DecimalPoint", "1.5", 0},
                    ParseCase{"TwoSigns", "--1", 0}, ParseCase{"ExponentOnly", "E5", 0},
                    ParseCase{"TrailingLetter", "12a", 0}, ParseCase{"Tab", "\t1", 0},
                    ParseCase{"Hexadecimal", "0x10", 0}, ParseCase{"Infinity", "inf", 0},
                    ParseCase{"NotANumber", "nan", 0}, ParseCase{"Grouped", "1.000", 0},
                    ParseCase{"BeyondRange", "1E99999", 0},
                    ParseCase{"NegativeBeyondRange", "-1E99999", 0},
                    ParseCase{"JustBeyondRangeLimit", "1,18973149535723177E4932", 0},
                    ParseCase{"DottedI", "1\xC4\xB0", 0}),
    CaseName());

// 1E-4940 lies between zero and LDBL_MIN, about 3,36E-4932, so it must neither be flushed to zero
// nor raised to the smallest normal number.
TEST(ParseNumberTest, UnderflowKeepsDenormalMagnitude) {
    const Number x = ParseNumber("1E-4940");
    EXPECT_GT(x, 0);
    EXPECT_LT(x, LDBL_MIN);
}

// The round trip compares texts, not numbers, because 15 digits do not hold a full Number: one
// third reads back as 0,333333333333333, a different number with the same text. The largest number
// stays in range because its 15 digits are rounded down.
TEST(ParseNumberTest, EveryWrittenNumberReadsBack) {
    for (Number x : {1.0L / 3, -2.5L, 1e-300L, 123456789012345678.0L, kMax, kTrueMin}) {
        const std::string text = EntryText(x);
        EXPECT_EQ(EntryText(ParseNumber(text)), text) << text;
    }
}

// The number texts use their own separators whatever the process locale's decimal point is.
class NumberTextLocaleTest : public testing::TestWithParam<const char*> {
protected:
    // setlocale returns null and changes nothing when the locale is not installed. Skipping here
    // also keeps the test body from running under the wrong locale and passing for no reason.
    void SetUp() override {
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
    }
    // The locale belongs to the whole process, so it would otherwise carry over into the tests
    // that run next.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// In the Turkish and German locales the C library reads and writes a decimal comma, in "C" a
// decimal point. Code that leaned on it would give different results from row to row.
TEST_P(NumberTextLocaleTest, TextsIgnoreProcessLocale) {
    EXPECT_EQ(FormatNumber(DisplayPattern, 1234567.5L), "1.234.567,5");
    EXPECT_EQ(EntryText(0.00000015L), "1,5E-7");
    EXPECT_EQ(ParseNumber("1234,5e1"), 12345);
    EXPECT_EQ(ParseNumber("1,5E3"), 1500);
    EXPECT_FALSE(TryParseNumber("1.5").has_value());
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberTextLocaleTest,
                         testing::Values("C", "tr_TR.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             // Test names may hold only letters, digits and underscores, so
                             // "tr_TR.UTF-8" becomes "tr_TR_UTF_8".
                             std::string name = row.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The digits stand behind a decimal comma and are scaled by a power of ten: "25" with exponent 3
// is 0,25 * 10^3 = 250. The sign is not part of them.
struct DigitsCase {
    const char* name;
    Number x;
    const char* digits;
    int exponent;
};

class ExactDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(ExactDigitsTest, GivesEveryDigit) {
    const DecimalDigits d = ExactDigits(GetParam().x);
    EXPECT_EQ(d.digits, GetParam().digits);
    EXPECT_EQ(d.exponent, GetParam().exponent);
}

// Trailing zeros are dropped, and zero has no digits at all, with exponent 0. For 2^-11 =
// 0,00048828125 the three zeros after the comma go into the exponent, -3. The 0,1 row shows the
// binary value really stored, a little above one tenth.
INSTANTIATE_TEST_SUITE_P(
    Exact, ExactDigitsTest,
    testing::Values(
        DigitsCase{"Zero", 0, "", 0}, DigitsCase{"One", 1, "1", 1},
        DigitsCase{"Negative", -250, "25", 3},
        DigitsCase{"TwoToMinus11", kTwoToMinus11, "48828125", -3},
        DigitsCase{"TenthIsNotExact", 0.1L,
                   "1000000000000000000013552527156068805425093160010874271392822265625", 0},
        DigitsCase{"TwoToThe64", std::ldexp(Number{1}, 64), "18446744073709551616", 20}),
    CaseName());

// 2^-16445 has 16445 decimals, of which 4950 are leading zeros. That leaves 11495 digits, so the
// test looks only at both ends.
TEST(ExactDigitsTest, DenormalHasAllItsDigits) {
    const DecimalDigits d = ExactDigits(kTrueMin);
    EXPECT_EQ(d.exponent, -4950);
    EXPECT_EQ(d.digits.substr(0, 20), "36451995318824746025");
    EXPECT_EQ(d.digits.back(), '5');  // 2^-16445 ends in 5 like every negative power of two
}

// keep counts digits from the front, not decimals, and may be zero or negative.
struct RoundCase {
    const char* name;
    const char* digits;
    int exponent;
    int keep;
    const char* roundedDigits;
    int roundedExponent;
};

class RoundDigitsTest : public testing::TestWithParam<RoundCase> {};

// RoundDigits changes its argument in place, both the digits and, after a carry, the exponent.
TEST_P(RoundDigitsTest, RoundsHalfAwayFromZero) {
    DecimalDigits d{GetParam().digits, GetParam().exponent};
    RoundDigits(d, GetParam().keep);
    EXPECT_EQ(d.digits, GetParam().roundedDigits);
    EXPECT_EQ(d.exponent, GetParam().roundedExponent);
}

// Only the first dropped digit decides: 123|49 stays 123, where rounding twice, through 1235,
// would give 124. A carry out of the front raises the exponent: 0,999 * 10^1 kept to two digits
// becomes 0,1 * 10^2, which is 10. With keep 0 the first digit itself decides, and with keep -1 a
// zero in front of it does, so even 9 vanishes.
INSTANTIATE_TEST_SUITE_P(Rounding, RoundDigitsTest,
                         testing::Values(RoundCase{"Down", "1234", 1, 3, "123", 1},
                                         RoundCase{"TieUp", "1235", 1, 3, "124", 1},
                                         RoundCase{"OnlyFirstDroppedDigitCounts", "12349", 1, 3,
                                                   "123", 1},
                                         RoundCase{"CarryAddsDigit", "999", 1, 2, "1", 2},
                                         RoundCase{"CarryDropsZeros", "1996", 2, 3, "2", 2},
                                         RoundCase{"KeepNothingUp", "6", -10, 0, "1", -9},
                                         RoundCase{"KeepNothingDown", "4", -10, 0, "", 0},
                                         RoundCase{"KeepLessThanNothing", "9", -10, -1, "", 0},
                                         RoundCase{"KeepAll", "12", 0, 5, "12", 0}),
                         CaseName());

}  // namespace
