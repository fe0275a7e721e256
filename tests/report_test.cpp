/*
 * Checks the text of the report from its parts up to whole lines. Type names are settled at
 * compile time; padding, number fields and the nested default form are compared as strings built
 * by the append functions. The last test runs report_line over views of several depths and sizes,
 * where those parts meet.
 */
#include "report.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A wrong name here breaks the build instead of failing a test run. Each View layer puts one more
// "[]" in front, so View<Grid> turns "[][]int" into "[][][]int".
static_assert(type_name_v<std::int32_t> == "int");
static_assert(type_name_v<Row> == "[]int");
static_assert(type_name_v<Grid> == "[][]int");
static_assert(type_name_v<View<Grid>> == "[][][]int");

struct Padding {
    std::string_view text;
    int width;
    std::string_view left;
    std::string_view right;
};

TEST(Report, PaddingCountsCharactersAndNeverCuts) {
    for (const Padding& p : {
             Padding{"[]int", 8, "[]int   ", "   []int"},
             Padding{"[][]int", 8, "[][]int ", " [][]int"},
             Padding{"[][][]int", 8, "[][][]int", "[][][]int"},
             Padding{"12", 2, "12", "12"},
             Padding{"", 2, "  ", "  "},
             Padding{"abc", 0, "abc", "abc"},
             // Three characters in six bytes: two fill spaces, not none.
             Padding{"Тип", 5, "Тип  ", "  Тип"},
         }) {
        SCOPED_TRACE(p.text);
        // Appends to what is there already.
        std::string left = ">";
        append_left_justified(left, p.text, p.width);
        // Skipping the leading ">" also proves it was kept: had the call overwritten the string,
        // substr(1) would drop a character of the field and the comparison would fail.
        EXPECT_EQ(left.substr(1), p.left);
        std::string right = ">";
        append_right_justified(right, p.text, p.width);
        EXPECT_EQ(right.substr(1), p.right);
    }
}

TEST(Report, NumbersAreRightJustifiedAndNeverCut) {
    struct Case {
        std::int32_t value;
        int width;
        std::string_view expected;
    };
    // The lowest 32-bit value takes 11 characters, sign included, which exactly fills the digit
    // buffer behind the conversion.
    for (const Case c :
         {Case{3, 2, " 3"}, Case{3, 3, "  3"}, Case{0, 1, "0"}, Case{100, 2, "100"},
          Case{-5, 3, " -5"}, Case{std::numeric_limits<std::int32_t>::min(), 3, "-2147483648"}}) {
        SCOPED_TRACE(c.value);
        std::string out;
        append_right_justified(out, c.value, c.width);
        EXPECT_EQ(out, c.expected);
    }
}

template <typename T>
std::string default_form(const T& value) {
    std::string out;
    append_default_form(out, value);
    return out;
}

TEST(Report, DefaultFormNestsBracketsWithSingleSpaces) {
    EXPECT_EQ(default_form(Row{}), "[]");
    EXPECT_EQ(default_form(Row{0}), "[0]");
    EXPECT_EQ(default_form(Row{-1, std::numeric_limits<std::int32_t>::max()}), "[-1 2147483647]");
    EXPECT_EQ(default_form(Grid{}), "[]");
    // The rows made here are default views of length 0, so each prints as its own empty pair of
    // brackets.
    EXPECT_EQ(default_form(Grid::make(2)), "[[] []]");
    EXPECT_EQ(default_form(Grid{Row{0}, Row{1, 2}, Row{3, 4, 5}}), "[[0] [1 2] [3 4 5]]");
    EXPECT_EQ(default_form(View<Grid>{Grid{Row{7}}, Grid{}}), "[[[7]] []]");
}

TEST(Report, LineHasItsFourFieldsInOrder) {
    EXPECT_EQ(report_line(Row{}), "[]int     0   0 []\n");
    EXPECT_EQ(report_line(Grid{Row{1}, Row{2, 3}}), "[][]int   2   2 [[1] [2 3]]\n");
    // Wider than their fields: the type name (9 characters) and the numbers.
    EXPECT_EQ(report_line(View<Grid>{Grid{Row{7}}}), "[][][]int  1   1 [[[7]]]\n");
    const std::string wide = report_line(Row::make(1000));
    // The prefix is 8 characters of type field, a space, 4 digits, a space, 4 digits, a space and
    // the opening bracket: 20 in all.
    EXPECT_EQ(wide.substr(0, 20), "[]int    1000 1000 [");
    // 1000 digits, 999 separators, the closing bracket and the line feed.
    EXPECT_EQ(wide.size(), 20 + 1000 + 999 + 2);
}

}  // namespace
