/*
 * Checks how views are created, share their elements and guard their bounds. The plain tests build
 * views by default, by make and from lists, then read them back through contents, which relies on
 * begin and end. The death tests break a precondition in a child process and match the message
 * that contract_violation prints before it aborts.
 */
#include "view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Copies the elements out, so the result no longer follows later writes to the row. An empty view
// gives an equal begin and end, hence an empty vector.
std::vector<std::int32_t> contents(const Row& row) { return {row.begin(), row.end()}; }

TEST(View, DefaultIsEmptyAndHasNoStorage) {
    const Row row;
    EXPECT_EQ(row.length(), 0);
    EXPECT_EQ(row.capacity(), 0);
    EXPECT_EQ(row.begin(), nullptr);
    EXPECT_EQ(row.begin(), row.end());
}

TEST(View, MakeGivesLengthAndCapacityOverZeros) {
    for (const std::int32_t n : {0, 1, 3, 1000}) {
        SCOPED_TRACE(n);
        const Row row = Row::make(n);
        EXPECT_EQ(row.length(), n);
        EXPECT_EQ(row.capacity(), n);
        EXPECT_EQ(contents(row), std::vector<std::int32_t>(static_cast<std::size_t>(n), 0));
    }
}

TEST(View, ListHoldsExactlyItsElements) {
    struct Case {
        Row row;
        std::vector<std::int32_t> expected;
    };
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    for (const Case& c : {Case{Row{0}, {0}}, Case{Row{1, 2}, {1, 2}}, Case{Row{3, 4, 5}, {3, 4, 5}},
                          Case{Row{lowest, -1}, {lowest, -1}}}) {
        EXPECT_EQ(c.row.length(), static_cast<std::int32_t>(c.expected.size()));
        EXPECT_EQ(c.row.capacity(), c.row.length());
        EXPECT_EQ(contents(c.row), c.expected);
    }
}

TEST(View, CopyIsAViewOfTheSameElements) {
    const Row row = Row::make(2);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
    const Row copy = row;
    // cppcheck-suppress unreadVariable ; read back through the original
    copy[1] = 7;
    // The write went through a const view: const fixes which elements the view shows, not their
    // values.
    EXPECT_EQ(row[1], 7);
    EXPECT_EQ(row.length(), 2);
}

// The rows of a grid are built one by one, as the report builds them; a write
// into one row must show in that row and nowhere else.
TEST(View, EachRowHasABackingArrayOfItsOwn) {
    Grid grid = Grid::make(3);
    // The lambda runs once per row, so make is called three times. Filling the grid with copies of
    // a single Row would leave three views of one array, and all rows would then read 8 6 2.
    std::generate(grid.begin(), grid.end(), [] { return Row::make(3); });
    grid[1][0] = 8;
    grid[1][1] = 6;
    grid[1][2] = 2;

    EXPECT_EQ(contents(grid[0]), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(contents(grid[1]), (std::vector<std::int32_t>{8, 6, 2}));
    EXPECT_EQ(contents(grid[2]), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(grid[1].length(), 3);
    EXPECT_EQ(grid[1].capacity(), 3);
    // Rows 0 and 2 both hold zeros, so their contents alone could not reveal a shared array; the
    // addresses can.
    EXPECT_NE(&grid[0][0], &grid[1][0]);
    EXPECT_NE(&grid[1][0], &grid[2][0]);
    EXPECT_NE(&grid[0][0], &grid[2][0]);
}

TEST(ViewDeathTest, IndexOutsideTheLengthStopsTheProgram) {
    struct Case {
        std::int32_t length;
        std::int32_t index;
    };
    // For length 3 the last valid index is 2, so 3 is the first one outside; with length 0 even
    // index 0 is refused.
    for (const Case c : {Case{3, -1}, Case{3, 3}, Case{1, 1}, Case{0, 0},
                         Case{3, std::numeric_limits<std::int32_t>::min()},
                         Case{3, std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", index " << c.index);
        const Row row = Row::make(c.length);
        EXPECT_DEATH((void)row[c.index], "view index out of range");
    }
}

TEST(ViewDeathTest, AnEmptyGridHasNoRowToIndex) {
    const Grid grid;
    // The length check fails before the null storage is touched.
    EXPECT_DEATH((void)grid[0], "view index out of range");
}

TEST(ViewDeathTest, NegativeLengthStopsTheProgram) {
    // The check comes before the conversion to size_t, which would turn -1 into a huge element
    // count.
    EXPECT_DEATH((void)Row::make(-1), "view length must not be negative");
}

}  // namespace
