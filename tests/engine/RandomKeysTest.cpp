/*
 * Presses 20000 random keys on one calculator for each seed and checks after every key that its
 * state, cells and display still agree. The test body draws a key and presses it through
 * replayer_, and CheckInvariants then reads what that key left behind. The fixed seeds make a
 * failing sequence repeatable with the same standard library.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CalculatorError.h"
#include "KeyReplay.h"
#include "NumberText.h"
#include "RandomKeyPool.h"
#include "TypedEntry.h"
#include "TypedTailShape.h"

namespace {

class RandomKeysTest : public testing::TestWithParam<unsigned> {
protected:
    void CheckInvariants(const std::string& key) {
        const CalcEngine& engine = replayer_.Engine();
        const CalcState& state = engine.State();
        const std::string& entry = engine.EntryCell().PlainText();
        const std::string typed = (entry.empty() ? "0" : entry) + state.PendingDecimal;
        SCOPED_TRACE("after key " + key + ", " + StateLine(engine));

        ASSERT_TRUE(isTypedTail(state.PendingDecimal));
        // The 12 character limit binds only a number being typed; a result may leave a longer
        // entry.
        if (!state.NewEntry) {
            // A comma may wait behind a full entry; no digit can join it.
            ASSERT_TRUE(typed.size() <= 12 || (state.PendingDecimal == "," && entry.size() <= 12));
        }
        const std::string& shown = replayer_.Output().Display();
        ASSERT_LE(DisplayCells(shown), kDisplayCells) << shown;
        for (const ValueCell* cell : {&engine.EntryCell(), &engine.OperandCell(),
                                      &engine.ResultCell(), &engine.MemoryCell()}) {
            // A plain text reads back as the number it was written from.
            const std::string& plain = cell->PlainText();
            // An empty plain text stands for zero and would come back as "0", so it is left out of
            // the comparison.
            if (!plain.empty()) {
                ASSERT_EQ(FormatNumber(PlainPattern, ParseNumber(plain)), plain);
            }
        }
    }

    KeyReplayer replayer_;
};

TEST_P(RandomKeysTest, InvariantsHoldThroughLongSequences) {
    std::mt19937 random(GetParam());
    const auto& pool = KeyPool();
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    // About one press in twenty happens with the clipboard set to busy.
    std::bernoulli_distribution busy(0.05);
    int errors = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string& key = pool[pick(random)];
        replayer_.Output().SetClipboardBusy(busy(random));
        const auto lines = replayer_.Press(key);
        ASSERT_TRUE(lines.has_value());
        bool showed = false;
        for (const std::string& line : *lines) {
            if (line.rfind("error\t", 0) == 0) ++errors;
            if (line.rfind("show\t", 0) == 0) showed = true;
        }
        if (showed) {
            // Whatever a key shows is the display text of the entry it leaves.
            ASSERT_EQ(replayer_.Output().Display(),
                      DisplayText(ParseNumber(replayer_.Engine().EntryCell().PlainText())));
        }
        CheckInvariants(key);
        // A failed ASSERT inside CheckInvariants only leaves that function, so the loop has to
        // stop itself at the first bad key.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(errors, 0) << "the sequence should reach some error paths";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeysTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
