#include <gtest/gtest.h>

#include <string>

#include "CalculatorError.h"
#include "CaseName.h"
#include "KeySequence.h"

namespace {

// A key that fails ends its operation where the error occurs: the lines it leaves (outputs, the
// error, the state afterwards) show how far it got.
struct FailureCase {
    const char* name;
    std::string setup;
    bool clipboardBusy;
    const char* key;
    const char* lines;  // the key's replay lines, tabs shown as "|", joined by "; "
};

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, ErrorEndsOperationAtItsStep) {
    const FailureCase& c = GetParam();
    KeyReplayer replayer;
    ASSERT_EQ(PressAll(replayer, c.setup), "") << "the keys before the failing one succeed";
    replayer.Output().SetClipboardBusy(c.clipboardBusy);
    const auto lines = replayer.Press(c.key);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(Joined(*lines, "; "), c.lines);
}

// "first * 10^11 * 10^11 ...", each 10^11 typed as one number. A chain of 448 products leaves
// 10^4928 as the left operand and 10^11 in the entry.
std::string TimesTenToThe11(const char* first, int times, const char* last) {
    std::string keys = first;
    for (int i = 0; i < times; ++i) keys.append(" * 1 00 00 00 00 00 0");
    return keys.append(last);
}
const std::string kOperand4928 = TimesTenToThe11("1 00 00 00 00 00 0", 448, "");
// 6 x 10^4931 in the entry, as a result.
const std::string kResult6E4931AndMPlus = TimesTenToThe11("6", 448, " * 1 0 0 0 = M+");
const std::string kNegative6E4931 = TimesTenToThe11("6", 448, " * 1 0 0 0 = M+ C 0 - MR =");

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    testing::Values(
        FailureCase{"DivisionByZeroAtEquals", "5 / 0", false, "=",
                    "key|=; error|Floating point division by zero; state||5|||0|/|"},
        FailureCase{"DivisionByZeroAtOperator", "5 / 0", false, "+",
                    "key|+; error|Floating point division by zero; state||5|||0|/|"},
        FailureCase{"DivisionByZeroAfterResult", "8 / 2 = 0", false, "=",
                    "key|=; error|Floating point division by zero; state||4|4||0|/|"},
        FailureCase{"OverflowAtEquals", kOperand4928, false, "=",
                    "key|=; error|Floating point overflow; "
                    "state|100000000000|1E4928|1E4928||0|*|"},
        FailureCase{"OverflowAtOperator", kOperand4928, false, "-",
                    "key|-; error|Floating point overflow; "
                    "state|100000000000|1E4928|1E4928||0|*|"},
        FailureCase{"OverflowAtPercent", kOperand4928, false, "%",
                    "key|%; error|Floating point overflow; "
                    "state|100000000000|1E4928|1E4928||1|*|"},
        FailureCase{"SquareRootOfNegative", "3 - 5 =", false, "SQRT",
                    "key|SQRT; error|Invalid floating point operation; state|-2||-2||1|@|"},
        FailureCase{"OverflowAtMemoryAdd", kResult6E4931AndMPlus, false, "M+",
                    "key|M+; error|Floating point overflow; state|6E4931||6E4931|6E4931|1|*|"},
        FailureCase{"OverflowAtMemorySubtract", kNegative6E4931, false, "M-",
                    "key|M-; error|Floating point overflow; "
                    "state|-6E4931||-6E4931|6E4931|1|-|"},
        FailureCase{"ClipboardBusyAtOperator", "1 2", true, "+",
                    "key|+; error|Cannot open clipboard; state|12||||1|+|"},
        FailureCase{"ClipboardBusyAfterComputation", "1 2 + 3", true, "=",
                    "key|=; tape|12 + 3 = 15; show|15; error|Cannot open clipboard; "
                    "state|15||15||1|+|"},
        FailureCase{"ClipboardBusyOperatorChain", "1 2 + 3", true, "*",
                    "key|*; tape|12 + 3 = 15; show|15; error|Cannot open clipboard; "
                    "state|15||15||1|*|"}),
    CaseName());

// A paste that fails enters nothing: no output, and the state as the keys before it left it.
INSTANTIATE_TEST_SUITE_P(
    Paste, FailureTest,
    testing::Values(
        FailureCase{"EmptyAfterOperator", "5 +", false,
                    "PASTE:", "key|PASTE:; error|Pano boş; state|5||||1|+|"},
        FailureCase{"WordWhileTyping", "1 , 5 0", false, "PASTE:abc",
                    "key|PASTE:abc; error|Panodaki metin bir sayı değil; state|1,5||||0||0"},
        FailureCase{"AmbiguousGroupAfterResult", "2 * 3 =", false, "PASTE:1.23",
                    "key|PASTE:1.23; error|Panodaki metin bir sayı değil; "
                    "state|6||6||1|*|"},
        FailureCase{"TooManyDecimalsAfterComma", "5 + 1 ,", false, "PASTE:0,12345678901",
                    "key|PASTE:0,12345678901; error|Panodaki sayı girişe sığmıyor; "
                    "state|1|5|||0|+|,"}),
    CaseName());

// With a busy clipboard the arithmetic still comes out right: the failed copy leaves the flags set.
TEST(ClipboardBusyTest, ArithmeticGoesOnAfterFailedCopies) {
    KeyReplayer replayer;
    replayer.Output().SetClipboardBusy(true);
    EXPECT_EQ(PressAll(replayer, "1 2 + 3 = * 2 ="), ErrorText::ClipboardBusy);
    EXPECT_EQ(replayer.Output().Display(), "30");
    EXPECT_EQ(Joined(replayer.Output().Tape(), " | "), "12 + 3 = 15 | 15 * 2 = 30");
}

TEST(EngineErrorTest, OperationsAfterAnErrorCarryOn) {
    KeyReplayer replayer;
    EXPECT_EQ(PressAll(replayer, "5 / 0 ="), ErrorText::DivisionByZero);
    EXPECT_EQ(PressAll(replayer, "BS 2 ="), "");
    EXPECT_EQ(replayer.Output().Display(), "2,5");
}

}  // namespace
