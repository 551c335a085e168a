// Filter box labels, rows and widths.
#include "shelf/model/FilterLabels.h"

#include "tests/shelf/model/CatalogueFixture.h"

#include <gtest/gtest.h>

using shelf::FilterBoxWidths;
using shelf::FilterLabels;
using shelf::FilterRow;
using shelf::test::makeCatalogue;

namespace {

// Follows the filter boxes from catalogue entries to labels, from labels to rows, and from label
// lengths to box positions and widths. collect takes cls1 whole for the first box and splits cls2
// at commas for the second, keeping the first appearance of each label. An empty cls1 adds
// nothing, but an empty part of cls2 is kept as a label, and " Physics" with its space differs
// from "Physics". The widths depend on byte counts, so the length test underlies the width test.
TEST(ShelfFilterLabels, DistinctInFirstSeenOrderKeptAsWritten) {
    auto items = makeCatalogue({{"a", "Book 2", "Physics,Compulsory"},
                                {"b", "Book 1", "Maths,Physics"},
                                {"c", "", " Physics"},
                                {"d", "Book 2", "x,,y,"}});
    FilterLabels labels = FilterLabels::collect(items);
    EXPECT_EQ(labels.box1, (std::vector<std::string>{"Book 2", "Book 1"}));
    EXPECT_EQ(labels.box2,
              (std::vector<std::string>{"Physics", "Compulsory", "Maths", " Physics", "x", "", "y"}));
}

// The second box starts with "All" even when it has no labels. The first box gets "All" only with
// two or more labels, since with one there is nothing to choose between.
TEST(ShelfFilterLabels, RowsOfTheTwoBoxes) {
    std::vector<std::string> none, one{"Book 1"}, two{"Book 1", "Book 2"};
    EXPECT_EQ(shelf::filterbox2Rows(none), (std::vector<FilterRow>{{"All", ""}}));
    EXPECT_EQ(shelf::filterbox2Rows(one), (std::vector<FilterRow>{{"All", ""}, {"Book 1", "Book 1"}}));
    EXPECT_TRUE(shelf::filterbox1Rows(none).empty());
    EXPECT_EQ(shelf::filterbox1Rows(one), (std::vector<FilterRow>{{"Book 1", "Book 1"}})); // no "All"
    EXPECT_EQ(shelf::filterbox1Rows(two),
              (std::vector<FilterRow>{{"All", ""}, {"Book 1", "Book 1"}, {"Book 2", "Book 2"}}));
}

TEST(ShelfFilterLabels, LengthIsTheUtf8ByteCount) {
    EXPECT_EQ(shelf::GetStringLength(""), 0);
    EXPECT_EQ(shelf::GetStringLength("Book 1"), 6);
    // Each of these characters takes three bytes in UTF-8, hence 12 and not 4. The width cases
    // below rely on this.
    EXPECT_EQ(shelf::GetStringLength("\xE7\x89\xA9\xE7\x90\x86\xE5\xBF\x85\xE4\xBF\xAE"),
              12); // four CJK characters
}

TEST(ShelfFilterLabels, LongLabelsWidenTheBoxesAndKeepTheirRightEdges) {
    constexpr double perByte = 14 * 109.4 / 140; // 10.94 shelf points
    const std::string cjk4 = "\xE7\x89\xA9\xE7\x90\x86\xE5\xBF\x85\xE4\xBF\xAE";
    struct Case {
        std::vector<std::string> box1, box2;
        const char* useqr;
        FilterBoxWidths expected;
    };
    // Up to six bytes nothing changes; a longer label counts its bytes beyond the fifth. Seven
    // bytes give 2 x 14 = 28 extra width and a shift of 2 x 10.94 to the left, and the 12-byte
    // label gives 98 and 7 x 10.94. With useqr "false" both boxes also move 60 to the right.
    for (const Case& c : {
             Case{{"Book 1"}, {"Short", "abcdef"}, "", {0, 0, 0, 0}},
             Case{{}, {"abcdefg"}, "", {-2 * perByte, 0, -2 * perByte, 28}},
             Case{{"abcdefgh"}, {"abcdefghij"}, "", {-5 * perByte - 3 * perByte, 42, -5 * perByte, 70}},
             Case{{"abcdefg"}, {}, "", {-2 * perByte, 28, 0, 0}},
             Case{{}, {cjk4}, "", {-7 * perByte, 0, -7 * perByte, 98}},
             Case{{}, {}, "false", {60, 0, 60, 0}},
             Case{{}, {"abcdefg"}, "false", {60 - 2 * perByte, 0, 60 - 2 * perByte, 28}},
         }) {
        FilterBoxWidths w = FilterBoxWidths::compute(FilterLabels{c.box1, c.box2}, c.useqr);
        EXPECT_NEAR(w.box1Dx, c.expected.box1Dx, 1e-9);
        EXPECT_NEAR(w.box1Extra, c.expected.box1Extra, 1e-9);
        EXPECT_NEAR(w.box2Dx, c.expected.box2Dx, 1e-9);
        EXPECT_NEAR(w.box2Extra, c.expected.box2Extra, 1e-9);
    }
    // The figures the shelf's art is laid out for.
    FilterBoxWidths w = FilterBoxWidths::compute(FilterLabels{{"abcdefgh"}, {"abcdefghij"}}, "");
    EXPECT_NEAR(w.box2Dx, -54.7, 1e-9);
    // The first box moves by its own growth and by that of the second: (3 + 5) x 10.94 = 87.52.
    // The second moves only by its own 5 x 10.94 = 54.7.
    EXPECT_NEAR(w.box1Dx, -87.52, 1e-9);
}

} // namespace
