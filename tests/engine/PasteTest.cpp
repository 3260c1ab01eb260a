#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CaseName.h"
#include "KeySequence.h"
#include "RandomKeyPool.h"

namespace {

// Everything a person sees of the calculator, and the state it keeps.
std::string Outcome(KeyReplayer& replayer) {
    const RecordingOutput& out = replayer.Output();
    return "display " + out.Display() + "; tape " + Joined(out.Tape(), " | ") + "; clipboard " +
           out.Clipboard() + "; memory " + out.MemoryLabel() + "; " +
           Bars(StateLine(replayer.Engine()));
}

// A number typing can reach, typed or pasted after the same keys and followed by the same keys,
// leaves the same calculator.
struct TypedOrPasted {
    const char* name;
    const char* before;
    const char* typed;   // the number's keys
    const char* pasted;  // the same number as the clipboard holds it
    const char* after;
};

class PasteLikeTypingTest : public testing::TestWithParam<TypedOrPasted> {};

TEST_P(PasteLikeTypingTest, LeavesWhatTypingLeaves) {
    const TypedOrPasted& c = GetParam();
    KeyReplayer typing;
    KeyReplayer pasting;
    // The keys before may end in an error, which both calculators then show alike.
    ASSERT_EQ(PressAll(typing, c.before), PressAll(pasting, c.before));
    ASSERT_EQ(PressAll(typing, c.typed), "");
    ASSERT_EQ(PressAll(pasting, std::string("PASTE:") + c.pasted), "");
    EXPECT_EQ(Outcome(pasting), Outcome(typing)) << "right after the number";
    ASSERT_EQ(PressAll(typing, c.after), "");
    ASSERT_EQ(PressAll(pasting, c.after), "");
    EXPECT_EQ(Outcome(pasting), Outcome(typing)) << "after " << c.after;
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, PasteLikeTypingTest,
    testing::Values(TypedOrPasted{"AtStart", "", "1 2 , 5", "12,5", "+ 3 ="},
                    TypedOrPasted{"AfterOperator", "5 +", "2", "2", "="},
                    TypedOrPasted{"AfterOperatorChain", "5 + 4 *", "3", "3", "- 1 ="},
                    TypedOrPasted{"AfterEquals", "2 * 3 =", "4", "4", "="},
                    TypedOrPasted{"AfterEqualsWithNothingPending", "7 =", "8", "8", "+ 1 ="},
                    TypedOrPasted{"AfterSquareRoot", "9 SQRT", "4", "4", "+ 1 ="},
                    TypedOrPasted{"AfterPercent", "2 0 0 + 1 0 %", "5", "5", "="},
                    TypedOrPasted{"AfterMemoryRecall", "3 M+ 7 + MR", "4", "4", "="},
                    TypedOrPasted{"AfterMemoryAdd", "3 M+", "6", "6", "M+ MR"},
                    TypedOrPasted{"AfterClearEntry", "5 + 3 CE", "4", "4", "="},
                    TypedOrPasted{"AfterClearAll", "5 + 3 C", "4", "4", "+ 1 ="},
                    TypedOrPasted{"AfterError", "5 / 0 =", "2", "2", "="},
                    TypedOrPasted{"AfterReset", "5 M+ 3 + 4 RESET", "6", "6", "="},
                    TypedOrPasted{"TrailingZeros", "1 +", "2 , 5 0", "2,50", "3 ="},
                    TypedOrPasted{"ZeroCommaZero", "", "0 , 0", "0,0", "5 BS BS"},
                    TypedOrPasted{"DoubleZeros", "", "1 00 , 00", "100,00", "1 ="},
                    TypedOrPasted{"TwelveCharacters", "", "1 2 3 4 5 6 7 8 9 0 , 1", "1234567890,1",
                                  "2 BS BS , 3"},
                    TypedOrPasted{"TenDecimals", "", "0 , 0 0 0 0 0 0 0 0 0 1", "0,0000000001",
                                  "* 3 ="},
                    TypedOrPasted{"ZeroRightOperand", "5 *", "0", "0", "="}),
    CaseName());

// The random keys with more products, so that results from 10^18 on, copied in scientific
// notation, come up in every sequence and not only now and then.
std::vector<std::string> ProductHeavyPool() {
    std::vector<std::string> pool = KeyPool();
    pool.insert(pool.end(), 8, "*");
    return pool;
}

// Whatever the calculator copies after a result, pasted back as a new entry, is entered digit
// for digit and shows what the calculator showed. The results come from long random sequences,
// which reach copies longer than typing allows, negatives and scientific notation.
class PasteRoundTripTest : public testing::TestWithParam<unsigned> {};

TEST_P(PasteRoundTripTest, CopiedResultPastesBackAsShown) {
    std::mt19937 random(GetParam());
    const std::vector<std::string> pool = ProductHeavyPool();
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    KeyReplayer calculator;
    int shownResults = 0;
    int longCopies = 0;
    int negativeCopies = 0;
    int scientificCopies = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto lines = calculator.Press(pool[pick(random)]);
        ASSERT_TRUE(lines.has_value());
        std::string copied;
        bool shown = false;
        for (const std::string& line : *lines) {
            if (line.rfind("clipboard\t", 0) == 0) copied = line.substr(10);
            if (line.rfind("show\t", 0) == 0) shown = true;
        }
        if (copied.empty()) continue;
        SCOPED_TRACE("copied " + copied);

        KeyReplayer pasting;
        ASSERT_EQ(PressAll(pasting, "PASTE:" + copied), "");
        const std::string& entry = pasting.Engine().EntryCell().PlainText();
        ASSERT_EQ(entry.empty() ? "0" : entry, copied);
        if (shown) {
            ASSERT_EQ(pasting.Output().Display(), calculator.Output().Display());
            ++shownResults;
        }
        longCopies += copied.size() > 12;
        negativeCopies += copied.front() == '-';
        scientificCopies += copied.find('E') != std::string::npos;
    }
    EXPECT_GT(shownResults, 100);
    EXPECT_GT(longCopies, 0);
    EXPECT_GT(negativeCopies, 0);
    EXPECT_GT(scientificCopies, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PasteRoundTripTest,
                         testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
