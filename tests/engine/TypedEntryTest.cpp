/*
 * Checks how a typed text splits into the number it already stands for and the tail of comma and
 * zeros that this number cannot show, and which texts count as such a tail.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "TypedEntry.h"
#include "TypedTailShape.h"

namespace {

struct TailCase {
    const char* name;
    const char* text;
    const char* tail;
    const char* number;
};

class TypedTailTest : public testing::TestWithParam<TailCase> {};

TEST_P(TypedTailTest, SplitsNumberAndTail) {
    EXPECT_EQ(TypedTail(GetParam().text), GetParam().tail);
    EXPECT_EQ(TypedNumberText(GetParam().text), GetParam().number);
    EXPECT_TRUE(isTypedTail(TypedTail(GetParam().text)));
}

// Number and tail joined give the typed text again. Zeros belong to the tail only behind a comma,
// so "1200" has none. The comma joins them when no other decimal is left: "1,500" gives "1,5" and
// "00", but "1,00" gives "1" and ",00".
INSTANTIATE_TEST_SUITE_P(Tails, TypedTailTest,
                         testing::Values(TailCase{"NoComma", "1200", "", "1200"},
                                         TailCase{"LoneComma", "1,", ",", "1"},
                                         TailCase{"CommaZeros", "1,00", ",00", "1"},
                                         TailCase{"DecimalZeros", "1,500", "00", "1,5"},
                                         TailCase{"InnerZerosKept", "1,005", "", "1,005"},
                                         TailCase{"Empty", "", "", ""},
                                         TailCase{"ZeroComma", "0,0", ",0", "0"}),
                         CaseName());

TEST(IsTypedTailTest, AcceptsOnlyCommaAndZeros) {
    for (const char* good : {"", ",", ",0", ",000", "0", "00"}) EXPECT_TRUE(isTypedTail(good));
    for (const char* bad : {",,", "0,", ",5", "1", " ", ",0,"}) EXPECT_FALSE(isTypedTail(bad));
}

}  // namespace
