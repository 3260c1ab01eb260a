/*
 * Checks both outcomes of ReadClipboardNumber: it returns the number as the entry would type it,
 * or throws CalculatorError. One table-driven test compares the returned text and the other the
 * error message, with refused rows grouped by the message they expect. The texts use a comma for
 * decimals and points between groups of three digits. Several limits are pinned from both sides,
 * the last accepted value in one table and the first refused one in another.
 */
#include <gtest/gtest.h>

#include <string>

#include "CalculatorError.h"
#include "CaseName.h"
#include "ClipboardNumber.h"

namespace {

// The texts are std::string because some rows build theirs with WithZeros, and a pointer into that
// temporary would dangle. CaseName makes name part of the test's name, so it must hold only
// letters and digits and be unique within its table.
struct GoodText {
    const char* name;
    std::string text;
    std::string typed;  // the number as the entry types it
};

class ClipboardGoodTest : public testing::TestWithParam<GoodText> {};

TEST_P(ClipboardGoodTest, ReadsNumberAsTyped) {
    // Compares text rather than value, so a lost trailing zero or a leftover group point fails the
    // row.
    EXPECT_EQ(ReadClipboardNumber(GetParam().text), GetParam().typed);
}

// "d" followed by n zeros: the fixed notation of a copy in scientific notation.
std::string WithZeros(const char* digits, std::size_t zeros) {
    // The count is the exponent less the decimals of the mantissa: 1,5E20 is 15 followed by 20 - 1
    // = 19 zeros.
    return digits + std::string(zeros, '0');
}

// Plain notation may have eighteen digits, decimals included: 12345678,1234567891 has 8 + 10. The
// limit counts the digits written, not the expanded result, so 1E18 passes although it becomes
// nineteen digits.
INSTANTIATE_TEST_SUITE_P(
    Copied, ClipboardGoodTest,
    testing::Values(
        GoodText{"Integer", "12", "12"}, GoodText{"Zero", "0", "0"},
        GoodText{"Negative", "-12,5", "-12,5"},
        GoodText{"TenDecimals", "0,3333333333", "0,3333333333"},
        GoodText{"LongerThanTyping", "-12345,1234567891", "-12345,1234567891"},
        GoodText{"SmallestDecimal", "0,0000000001", "0,0000000001"},
        GoodText{"EighteenDigits", "123456789012345678", "123456789012345678"},
        GoodText{"EighteenSignificantWithDecimals", "12345678,1234567891", "12345678,1234567891"},
        GoodText{"TenToThe18", "1E18", WithZeros("1", 18)},
        GoodText{"Scientific", "1,5E20", WithZeros("15", 19)},
        GoodText{"ScientificFifteenDigits", "-1,23456789012345E30",
                 WithZeros("-123456789012345", 16)},
        GoodText{"NearTheRangeEnd", "1,18973149535723E4932", WithZeros("118973149535723", 4918)}),
    CaseName());

// A point before three digits is grouping, so -1.234 is a whole number. Leading zeros go but
// written decimals stay, and a zero loses its minus: -0,0 gives 0,0.
INSTANTIATE_TEST_SUITE_P(Written, ClipboardGoodTest,
                         testing::Values(GoodText{"Grouped", "1.234.567,89", "1234567,89"},
                                         GoodText{"GroupedNegative", "-1.234", "-1234"},
                                         GoodText{"GroupedTwelveDigits", "999.999.999.999",
                                                  "999999999999"},
                                         GoodText{"GroupedZeros", "1.000.000", "1000000"},
                                         GoodText{"SpacesAround", "  42  ", "42"},
                                         GoodText{"LineEndsAround", "\t42\r\n", "42"},
                                         GoodText{"TrailingZerosKept", "12,50", "12,50"},
                                         GoodText{"ZeroDecimalsKept", "0,00", "0,00"},
                                         GoodText{"LeadingZerosDropped", "007,5", "7,5"},
                                         GoodText{"NegativeZeroIsZero", "-0,0", "0,0"},
                                         GoodText{"SmallExponent", "5E-3", "0,005"},
                                         GoodText{"ZeroWithExponent", "0E5", "0"},
                                         GoodText{"ExponentWithPlus", "2,5e+2", "250"}),
                         CaseName());

struct BadText {
    const char* name;
    std::string text;
    const char* message;
};

class ClipboardBadTest : public testing::TestWithParam<BadText> {};

// Catches the exception by hand instead of using EXPECT_THROW, because the message has to be
// checked as well as the type.
TEST_P(ClipboardBadTest, RaisesMessage) {
    try {
        const std::string typed = ReadClipboardNumber(GetParam().text);
        FAIL() << "read as " << typed;
    } catch (const CalculatorError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Blanks and line ends are trimmed before the text is judged, so a text of blanks alone counts as
// empty.
INSTANTIATE_TEST_SUITE_P(Empty, ClipboardBadTest,
                         testing::Values(BadText{"Nothing", "", ErrorText::PasteEmpty},
                                         BadText{"OnlyBlanks", " \t\r\n", ErrorText::PasteEmpty}),
                         CaseName());

// A grouped number needs a first group of one to three digits that does not start with 0, then
// groups of exactly three, and no exponent. That refuses 1.23, which could be meant as a decimal,
// and 0.123, although 007,5 without groups is accepted. Blanks are dropped only at the ends, so 12
// 34 is not joined into one number.
INSTANTIATE_TEST_SUITE_P(
    NotNumber, ClipboardBadTest,
    testing::Values(BadText{"Word", "abc", ErrorText::PasteNotNumber},
                    BadText{"DigitsThenWord", "12 TL", ErrorText::PasteNotNumber},
                    BadText{"TwoNumbers", "12 34", ErrorText::PasteNotNumber},
                    BadText{"TwoLines", "12\n34", ErrorText::PasteNotNumber},
                    BadText{"TwoCommas", "1,2,3", ErrorText::PasteNotNumber},
                    BadText{"AmbiguousGroup", "1.23", ErrorText::PasteNotNumber},
                    BadText{"LongGroup", "1.2345", ErrorText::PasteNotNumber},
                    BadText{"ShortLaterGroup", "1.234.56", ErrorText::PasteNotNumber},
                    BadText{"LongFirstGroup", "1234.567", ErrorText::PasteNotNumber},
                    BadText{"ZeroFirstGroup", "0.123", ErrorText::PasteNotNumber},
                    BadText{"GroupedWithExponent", "1.234E5", ErrorText::PasteNotNumber},
                    BadText{"CommaFirst", ",5", ErrorText::PasteNotNumber},
                    BadText{"CommaLast", "5,", ErrorText::PasteNotNumber},
                    BadText{"PointLast", "5.", ErrorText::PasteNotNumber},
                    BadText{"PlusSign", "+5", ErrorText::PasteNotNumber},
                    BadText{"TwoMinus", "--5", ErrorText::PasteNotNumber},
                    BadText{"MinusAlone", "-", ErrorText::PasteNotNumber},
                    BadText{"MinusAfter", "5-", ErrorText::PasteNotNumber},
                    BadText{"SpaceAfterMinus", "- 5", ErrorText::PasteNotNumber},
                    BadText{"ExponentWithoutDigits", "1E", ErrorText::PasteNotNumber},
                    BadText{"ExponentAlone", "E5", ErrorText::PasteNotNumber},
                    BadText{"Infinity", "INF", ErrorText::PasteNotNumber},
                    BadText{"Percent", "50%", ErrorText::PasteNotNumber},
                    BadText{"Hexadecimal", "0x1F", ErrorText::PasteNotNumber},
                    BadText{"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92",
                            ErrorText::PasteNotNumber}),
    CaseName());

// These are well-formed numbers that do not fit. Decimals count even when they are zeros, so
// 1,00000000000 is refused though its value is 1, and 1E-11 would need eleven. The exponent of
// HugeExponent is past a 32-bit int and must still end in this message.
INSTANTIATE_TEST_SUITE_P(
    TooLong, ClipboardBadTest,
    testing::Values(
        BadText{"ElevenDecimals", "0,12345678901", ErrorText::PasteTooLong},
        BadText{"ElevenDecimalZeros", "1,00000000000", ErrorText::PasteTooLong},
        BadText{"BelowSmallestDecimal", "1E-11", ErrorText::PasteTooLong},
        BadText{"NineteenDigits", "1234567890123456789", ErrorText::PasteTooLong},
        BadText{"NineteenGroupedDigits", "1.234.567.890.123.456.789", ErrorText::PasteTooLong},
        BadText{"NineteenSignificantWithDecimals", "123456789,1234567891", ErrorText::PasteTooLong},
        BadText{"SixteenScientificDigits", "1,234567890123456E20", ErrorText::PasteTooLong},
        BadText{"BeyondRange", "1E4933", ErrorText::PasteTooLong},
        BadText{"HugeExponent", "1E999999999999", ErrorText::PasteTooLong}),
    CaseName());

}  // namespace
