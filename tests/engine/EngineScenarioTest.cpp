/*
 * Plays key sequences into the calculator engine and checks what they leave behind: display, tape,
 * clipboard, memory label and internal state. PressAll feeds the keys to a KeyReplayer, whose
 * RecordingOutput holds what the engine sent out, while StateLine reads the engine itself. Each
 * test builds its own replayer, so no state passes from one to the next. The tables look only at
 * the end of a sequence; the focus test at the bottom checks the output lines of a single key.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "KeySequence.h"

namespace {

struct Scenario {
    const char* name;
    // Keys are separated by spaces, so 00 is one key and 0 0 is two. A paste is one key with its
    // text attached, as in PASTE:12,5.
    const char* keys;
    const char* display;
    const char* tape;  // lines joined by " | "
    // The last copy made. Operators and = copy the entry, while %, SQRT and the memory keys do
    // not: 2 0 0 + 1 0 % leaves 200 here, copied by the +.
    const char* clipboard;
    const char* memoryLabel;
    // A number that is zero is written as an empty field, so ||||0|| means entry, operand, result
    // and memory are all 0. Numbers here have no group points, unlike those on the display.
    const char* state;  // entry|operand|result|memory|NewEntry|PendingOp|PendingDecimal
};

class ScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, KeysLeaveDisplayTapeAndState) {
    const Scenario& s = GetParam();
    KeyReplayer replayer;
    // PressAll returns the text of an error, so an empty string means that no key failed. EXPECT
    // rather than ASSERT lets the checks below still report how far the keys got.
    EXPECT_EQ(PressAll(replayer, s.keys), "");
    const RecordingOutput& out = replayer.Output();
    EXPECT_EQ(out.Display(), s.display);
    EXPECT_EQ(Joined(out.Tape(), " | "), s.tape);
    EXPECT_EQ(out.Clipboard(), s.clipboard);
    EXPECT_EQ(out.MemoryLabel(), s.memoryLabel);
    // Bars shows the tabs of the state line as bars. The line starts with its own "state" tag,
    // which the rows leave out.
    EXPECT_EQ(Bars(StateLine(replayer.Engine())), std::string("state|") + s.state);
}

auto Name = CaseName();

// Zeros after a comma do not change the number's value, so they wait in PendingDecimal until
// another digit arrives: 1 , 0 0 leaves the entry at 1, and the 5 then makes 1,005. An operator or
// CE drops waiting zeros, but a bare comma outlives an operator or C and applies to the next
// number, so 5 , + 3 enters 0,3. At eleven digits, 00 adds the one zero that still fits.
INSTANTIATE_TEST_SUITE_P(
    NumberEntry, ScenarioTest,
    testing::Values(
        Scenario{"TwoDigits", "1 2", "12", "", "", "", "12||||0||"},
        Scenario{"ZeroOnZero", "0", "0", "", "", "", "||||0||"},
        Scenario{"DoubleZeroOnZero", "00", "0", "", "", "", "||||0||"},
        Scenario{"CommaDigit", "1 , 5", "1,5", "", "", "", "1,5||||0||"},
        Scenario{"CommaWaitsWithZero", "0 , 0", "0", "", "", "", "||||0||,0"},
        Scenario{"ZeroAfterComma", "0 , 0 5", "0,05", "", "", "", "0,05||||0||"},
        Scenario{"ZerosAfterCommaKept", "1 , 0 0 5", "1,005", "", "", "", "1,005||||0||"},
        Scenario{"ZeroAfterDecimalKept", "1 , 1 0 1", "1,101", "", "", "", "1,101||||0||"},
        Scenario{"ZeroBetweenDecimals", "1 , 5 0 3", "1,503", "", "", "", "1,503||||0||"},
        Scenario{"ManyZerosAfterComma", "0 , 0 0 0 0 1 2", "0,000012", "", "", "",
                 "0,000012||||0||"},
        Scenario{"SecondCommaIgnored", "1 , 5 , 2", "1,52", "", "", "", "1,52||||0||"},
        Scenario{"SecondCommaKeepsZero", "1 , 0 , 5", "1,05", "", "", "", "1,05||||0||"},
        Scenario{"TwelveCharacterLimit", "1 2 3 4 5 6 7 8 9 0 1 2 3", "123.456.789.012", "", "", "",
                 "123456789012||||0||"},
        Scenario{"DoubleZeroOnElevenAddsOne", "1 2 3 4 5 6 7 8 9 0 1 00", "123.456.789.010", "", "",
                 "", "123456789010||||0||"},
        Scenario{"TenDecimalsAtMost", "0 , 0 0 0 0 0 0 0 0 0 1 2", "0,0000000001", "", "", "",
                 "0,0000000001||||0||"},
        Scenario{"ZerosStayWithTheirNumber", "1 , 0 0 + 5 =", "6", "1 + 5 = 6", "6", "",
                 "6||6||1|+|"},
        Scenario{"ClearEntryDropsZeros", "1 , 0 0 CE 5", "5", "", "", "", "5||||0||"},
        Scenario{"CommaBeforeOperatorApplies", "5 , + 3", "0,3", "", "5", "", "0,3|5|||0|+|"},
        Scenario{"CommaSurvivesClearAll", ", C 5", "0,5", "", "", "", "0,5||||0||"},
        Scenario{"ResultTailDroppedForNewNumber", "1 , 5 0 = 7", "7", "", "1,5", "",
                 "7|1,5|||0||"}),
    CaseName());

// Backspace edits a result but leaves NewEntry set. After 12 + 3 = 15 it leaves 1, and the 4 then
// starts a new number with 1 as its left operand, giving 1 + 4 = 5. Removing the only decimal
// keeps the comma pending, so 1 , 5 BS 7 is 1,7. A result of 1E18 has no last digit to remove and
// becomes 0, while 10^15 still loses one. CE keeps the left operand and C drops it, though + stays
// in the state after both.
INSTANTIATE_TEST_SUITE_P(
    Editing, ScenarioTest,
    testing::Values(
        Scenario{"BackspaceZeroAfterComma", "1 , 0 BS 5", "1,5", "", "", "", "1,5||||0||"},
        Scenario{"BackspaceDecimal", "1 , 5 BS 7", "1,7", "", "", "", "1,7||||0||"},
        Scenario{"BackspaceLeavesComma", "1 , 5 BS", "1", "", "", "", "1||||0||,"},
        Scenario{"BackspaceOnZero", "BS", "0", "", "", "", "||||0||"},
        Scenario{"BackspaceNegativeResult", "0 - 2 5 = BS BS", "0", "0 - 25 = -25", "-25", "",
                 "||-25||1|-|"},
        Scenario{"BackspaceNegativeResultOnce", "0 - 2 5 = BS", "-2", "0 - 25 = -25", "-25", "",
                 "-2||-25||1|-|"},
        Scenario{"BackspaceSmallResult", "1 / 1 00 00 0 = BS", "0", "1 / 100.000 = 0,00001",
                 "0,00001", "", "||0,00001||1|/|"},
        Scenario{"BackspaceTenToThe15", "1 00 00 00 00 * 1 00 00 00 0 = BS", "1E14",
                 "100.000.000 * 10.000.000 = 1.000.000.000.000.000", "1000000000000000", "",
                 "100000000000000||1000000000000000||1|*|"},
        Scenario{"BackspaceTenToThe18IsZero", "1 00 00 00 00 00 0 * 1 00 00 00 0 = BS", "0",
                 "100.000.000.000 * 10.000.000 = 1E18", "1E18", "", "||1E18||1|*|"},
        Scenario{"BackspaceResultThenNewNumber", "1 2 + 3 = BS 4 =", "5", "12 + 3 = 15 | 1 + 4 = 5",
                 "5", "", "5||5||1|+|"},
        Scenario{"ClearEntryKeepsOperation", "5 + 3 CE 4 =", "9", "5 + 4 = 9", "9", "",
                 "9||9||1|+|"},
        Scenario{"ClearAllDropsOperand", "5 + 3 C 4 =", "4", "", "4", "", "4||||1|+|"}),
    CaseName());

// An operator only sets PendingOp and NewEntry; the next number moves the entry to the operand.
// PendingOp outlives =, so 1 2 + 3 = 4 = goes on to 15 + 4, while a second = with no new number
// computes nothing. Percent takes its share of the left operand, 200 * 10 / 100 = 20, and does not
// add it. The tape shows more decimals than the entry keeps, twelve against ten for 1 / 3.
// PrecisionCanary yields an odd integer above 2^53, which a 64-bit double cannot hold, so it fails
// if the arithmetic loses precision.
INSTANTIATE_TEST_SUITE_P(
    Operations, ScenarioTest,
    testing::Values(
        Scenario{"Addition", "1 2 + 3 =", "15", "12 + 3 = 15", "15", "", "15||15||1|+|"},
        Scenario{"Third", "1 / 3 =", "0,3333333333", "1 / 3 = 0,333333333333", "0,3333333333", "",
                 "0,3333333333||0,3333333333||1|/|"},
        Scenario{"ThousandThirdsFitDisplay", "1 0 0 0 / 3 =", "333,333333333",
                 "1.000 / 3 = 333,333333333333", "333,3333333333", "",
                 "333,3333333333||333,3333333333||1|/|"},
        Scenario{"AddZero", "5 + 0 =", "5", "5 + 0 = 5", "5", "", "5||5||1|+|"},
        Scenario{"ZeroMinus", "0 - 5 =", "-5", "0 - 5 = -5", "-5", "", "-5||-5||1|-|"},
        Scenario{"ZeroDivided", "0 / 5 =", "0", "0 / 5 = 0", "0", "", "||||1|/|"},
        Scenario{"ZeroResultCopiedAsZero", "5 - 5 =", "0", "5 - 5 = 0", "0", "", "||||1|-|"},
        Scenario{"ZeroResultIsLeftOperand", "5 - 5 = 3 =", "-3", "5 - 5 = 0 | 0 - 3 = -3", "-3", "",
                 "-3||-3||1|-|"},
        Scenario{"EqualsWithNothingPending", "=", "0", "", "0", "", "||||1||"},
        Scenario{"EqualsAfterEqualsComputesNothing", "1 2 + 3 = =", "15", "12 + 3 = 15", "15", "",
                 "15||15||1|+|"},
        Scenario{"EqualsRepeatsOperation", "1 2 + 3 = 4 =", "19", "12 + 3 = 15 | 15 + 4 = 19", "19",
                 "", "19||19||1|+|"},
        Scenario{"LeftToRight", "2 + 3 * 4 =", "20", "2 + 3 = 5 | 5 * 4 = 20", "20", "",
                 "20||20||1|*|"},
        Scenario{"OperatorReplacesOperator", "5 + - 3 =", "2", "5 - 3 = 2", "2", "", "2||2||1|-|"},
        Scenario{"ClearAllAfterResult", "2 * 3 = C 4 + 5 =", "9", "4 + 5 = 9", "9", "",
                 "9||9||1|+|"},
        Scenario{"ClearEntryAfterResult", "2 * 3 = CE 4 =", "4", "2 * 3 = 6", "4", "",
                 "4||6||1|*|"},
        Scenario{"Percent", "2 0 0 + 1 0 %", "20", "", "200", "", "20||20||1|+|"},
        Scenario{"EqualsAfterPercent", "2 0 0 + 1 0 % =", "20", "", "20", "", "20||20||1|+|"},
        Scenario{"PercentAlone", "5 0 %", "50", "", "", "", "50||||1||"},
        Scenario{"PercentOfZero", "2 0 0 + 0 %", "0", "", "200", "", "||||1|+|"},
        Scenario{"SquareRoot", "9 SQRT", "3", "", "", "", "3||3||1|@|"},
        Scenario{"SquareRootOfTwo", "2 SQRT", "1,4142135624", "", "", "",
                 "1,4142135624||1,4142135624||1|@|"},
        Scenario{"SquareRootDropsOperation", "1 6 + 9 SQRT =", "3", "", "3", "", "3||3||1|@|"},
        Scenario{"Million", "1 0 0 0 0 0 0 * 1 0 0 0 0 0 0 =", "1E12",
                 "1.000.000 * 1.000.000 = 1.000.000.000.000", "1000000000000", "",
                 "1000000000000||1000000000000||1|*|"},
        Scenario{"ThirteenDigitsScientific", "1 2 3 4 5 6 7 8 9 0 1 2 * 1 0 =", "1,23456789E12",
                 "123.456.789.012 * 10 = 1.234.567.890.120", "1234567890120", "",
                 "1234567890120||1234567890120||1|*|"},
        Scenario{"NegativeTwelveDigits", "0 - 1 2 3 4 5 6 7 8 9 0 1 2 =", "-1,2345679E11",
                 "0 - 123.456.789.012 = -123.456.789.012", "-123456789012", "",
                 "-123456789012||-123456789012||1|-|"},
        Scenario{"PrecisionCanary", "1 1 1 1 1 1 1 1 1 * 1 1 1 1 1 1 1 1 1 =", "1,2345679E16",
                 "111.111.111 * 111.111.111 = 12.345.678.987.654.321", "12345678987654321", "",
                 "12345678987654321||12345678987654321||1|*|"}),
    CaseName());

// The label is on while memory is not zero, negative values included. MR moves the entry to the
// operand like a newly typed number, so in 3 M+ 7 + 2 MR = the 2 pushes out the 7 and the sum is 2
// + 3. DecimalsCancelExactly needs 0,1 + 0,2 - 0,3 to be exactly zero, since a tiny binary
// remainder would keep the label on. RESET clears the four numbers but not the display, the label
// or PendingOp.
INSTANTIATE_TEST_SUITE_P(
    Memory, ScenarioTest,
    testing::Values(
        Scenario{"AddMarksLabel", "5 M+", "5", "", "", "Memory", "5|||5|1||"},
        Scenario{"AddAddRecall", "5 M+ 3 M+ MR", "8", "", "", "Memory", "8|3||8|1||"},
        Scenario{"SubtractToZero", "5 M+ 5 M-", "0", "", "", "", "|5|||1||"},
        Scenario{"SubtractFromEmptyMarksLabel", "5 M-", "5", "", "", "Memory", "5|||-5|1||"},
        Scenario{"SubtractThenRecall", "5 M- MR", "-5", "", "", "Memory", "-5|5||-5|1||"},
        Scenario{"AddZeroLeavesNoMark", "M+", "0", "", "", "", "||||1||"},
        Scenario{"RecallIsRightOperand", "3 M+ 7 + MR =", "10", "7 + 3 = 10", "10", "Memory",
                 "10||10|3|1|+|"},
        Scenario{"RecallReplacesTypedLeft", "3 M+ 7 + 2 MR =", "5", "2 + 3 = 5", "5", "Memory",
                 "5||5|3|1|+|"},
        Scenario{"ClearThenRecall", "5 M+ MC MR", "0", "", "", "", "|5|||1||"},
        Scenario{"DecimalsCancelExactly", "0 , 1 M+ 0 , 2 M+ 0 , 3 M-", "0", "", "", "",
                 "|0,2|||1||"},
        Scenario{"ResetKeepsFlags", "5 M+ 3 + 4 RESET", "4", "", "3", "Memory", "||||0|+|"}),
    CaseName());

// "PASTE:text" pastes text as the clipboard holds it.
INSTANTIATE_TEST_SUITE_P(
    Paste, ScenarioTest,
    testing::Values(
        Scenario{"Number", "PASTE:12,5", "12,5", "", "", "", "12,5||||0||"},
        Scenario{"NegativeShowsMinus", "PASTE:-12,5", "-12,5", "", "", "", "-12,5||||0||"},
        Scenario{"NegativeRightOperand", "5 + PASTE:-2 =", "3", "5 + -2 = 3", "3", "",
                 "3||3||1|+|"},
        Scenario{"NegativeLeftOperand", "PASTE:-2 * 4 =", "-8", "-2 * 4 = -8", "-8", "",
                 "-8||-8||1|*|"},
        Scenario{"DigitsJoinNegative", "PASTE:-12,5 3", "-12,53", "", "", "", "-12,53||||0||"},
        Scenario{"GroupedWritten", "PASTE:1.234.567,89", "1.234.567,89", "", "", "",
                 "1234567,89||||0||"},
        Scenario{"ReplacesTypedNumber", "5 + 1 2 PASTE:3 =", "8", "5 + 3 = 8", "8", "",
                 "8||8||1|+|"},
        Scenario{"ResultBecomesLeftOperand", "2 * 3 = PASTE:4 =", "24", "2 * 3 = 6 | 6 * 4 = 24",
                 "24", "", "24||24||1|*|"},
        Scenario{"PendingCommaDropped", "5 , + PASTE:3 =", "8", "5 + 3 = 8", "8", "", "8||8||1|+|"},
        Scenario{"TrailingZerosWaitForDigit", "PASTE:2,50 3", "2,503", "", "", "", "2,503||||0||"},
        Scenario{"LongCopyTakesNoDigit", "PASTE:33,3333333333 4", "33,3333333333", "", "", "",
                 "33,3333333333||||0||"},
        Scenario{"EighteenDigits", "PASTE:123456789012345678 + 2 =", "1,23456789E17",
                 "123.456.789.012.345.678 + 2 = 123.456.789.012.345.680", "123456789012345680", "",
                 "123456789012345680||123456789012345680||1|+|"},
        Scenario{"ScientificTakesNoDigitOrComma", "PASTE:1,5E20 , 3", "1,5E20", "", "", "",
                 "1,5E20||||0||"},
        Scenario{"ScientificComputes", "PASTE:1,5E20 * 2 =", "3E20", "1,5E20 * 2 = 3E20", "3E20",
                 "", "3E20||3E20||1|*|"},
        Scenario{"ScientificBackspaceIsZero", "PASTE:1,5E20 BS", "0", "", "", "", "||||0||"}),
    CaseName());

TEST(ClipboardTest, NothingIsCopiedWhenCopyIsOff) {
    KeyReplayer replayer(false);
    // The second operator computes 15 + 5 = 20 and the last = has nothing new to compute, so both
    // kinds of key that copy are pressed.
    PressAll(replayer, "1 2 + 3 = 5 - =");
    EXPECT_EQ(replayer.Output().Clipboard(), "");
    // Shows that the keys did run, without which an empty clipboard would prove nothing.
    EXPECT_EQ(replayer.Output().Display(), "20");
}

// Twelve digits fill the entry, so the thirteenth is refused. Its lines must still hold the focus,
// with no show line because the display did not change, and the state must keep the twelve digits.
TEST(FocusTest, EveryDigitKeyFocusesDisplayEvenWhenRefused) {
    KeyReplayer replayer;
    PressAll(replayer, "1 2 3 4 5 6 7 8 9 0 1 2");
    const auto lines = replayer.Press("3");
    // Press returns an optional, and reading an empty one is undefined, so the test has to stop
    // here if there are no lines.
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(Joined(*lines, "; "), "key|3; focus; state|123456789012||||0||");
}

}  // namespace
