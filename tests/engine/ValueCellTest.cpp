/*
 * Checks that a ValueCell holds a stored number unrounded until Read, which replaces it with the
 * number its plain text stands for.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "ValueCell.h"

namespace {

struct CellCase {
    const char* name;
    Number stored;
    const char* plain;
    const char* formattedBeforeRead;
    Number read;
    const char* formattedAfterRead;
};

class ValueCellTest : public testing::TestWithParam<CellCase> {};

// The order of calls matters: the first FormattedText must come before Read, since Read changes
// what the cell holds.
TEST_P(ValueCellTest, StoreKeepsNumberAndReadRoundsIt) {
    const CellCase& c = GetParam();
    ValueCell cell;
    cell.Store(c.stored);
    EXPECT_EQ(cell.PlainText(), c.plain);
    EXPECT_EQ(cell.FormattedText(), c.formattedBeforeRead);
    EXPECT_EQ(cell.Read(), c.read);
    EXPECT_EQ(cell.FormattedText(), c.formattedAfterRead);
    EXPECT_EQ(cell.Read(), c.read) << "a second read gives the same number";
    EXPECT_EQ(cell.PlainText(), c.plain) << "reading leaves the plain text";
}

// One third is formatted with twelve decimals at first, but with the ten of its plain text once
// read. An exact zero has an empty plain text, while -0,00000000004 has "0", because it becomes
// zero only through rounding. From 10^18 on the plain text has 15 digits, so reading drops the
// rest.
INSTANTIATE_TEST_SUITE_P(
    Cells, ValueCellTest,
    testing::Values(
        CellCase{"Third", 1.0L / 3, "0,3333333333", "0,333333333333", 0.3333333333L,
                 "0,3333333333"},
        CellCase{"Zero", 0, "", "0", 0, "0"}, CellCase{"NegativeZero", -0.0L, "", "0", 0, "0"},
        CellCase{"TinyNegativeReadsZero", -0.00000000004L, "0", "-0,00000000004", 0, "0"},
        CellCase{"TinyNegativeRoundsAway", -0.00000000006L, "-0,0000000001", "-0,00000000006",
                 -0.0000000001L, "-0,0000000001"},
        CellCase{"EighteenDigits", 123456789012345678.0L, "123456789012345678",
                 "123.456.789.012.345.678", 123456789012345678.0L, "123.456.789.012.345.678"},
        CellCase{"TenToThe18", 1e18L, "1E18", "1E18", 1e18L, "1E18"},
        CellCase{"AboveTenToThe18KeepsFifteenDigits", 1234567890123456789.0L, "1,23456789012346E18",
                 "1,23456789012346E18", 1.23456789012346e18L, "1,23456789012346E18"},
        CellCase{"Grouped", 1234567.5L, "1234567,5", "1.234.567,5", 1234567.5L, "1.234.567,5"},
        CellCase{"Denormal", 1e-4940L, "0", "0", 0, "0"}),
    CaseName());

// A cell never stored to behaves like one that was given zero.
TEST(ValueCellTest, NewCellHoldsZeroWithEmptyText) {
    ValueCell cell;
    EXPECT_EQ(cell.PlainText(), "");
    EXPECT_EQ(cell.Read(), 0);
    EXPECT_EQ(cell.FormattedText(), "0");
}

}  // namespace
