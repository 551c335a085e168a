// Grid placement, the filter rule and the selection after a layout.
#include "shelf/model/GridLayout.h"

#include "tests/shelf/model/CatalogueFixture.h"

#include <gtest/gtest.h>

using shelf::test::makeCatalogue;

namespace {

// Covers the path from filter values to placed buttons. layoutGrid picks the entries that match
// both filters and gives them consecutive cells, and gridCellPosition turns a cell number into a
// point, three to a column at a pitch of 150. selectionAfterLayout then decides which entry is
// selected, given the earlier selection and the cells shown. cellNearView tells separately whether
// a cell lies close enough to the scrolled view.
TEST(ShelfGridLayout, ColumnsOfThreeFillTopDown) {
    const rt::Point expected[] = {{0, 0}, {0, 150}, {0, 300}, {150, 0}, {150, 150}, {150, 300}, {300, 0}};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(shelf::gridCellPosition(k), expected[k]) << k;
}

// Both limits are exclusive. With cells 150 wide, one at 451 ends at 601 and is near, but one at
// 450 ends exactly at 600 and is not; likewise 2399 is near and 2400 is not.
TEST(ShelfGridLayout, CellsWithinOneViewOfTheScrolledViewAreNear) {
    struct Case {
        double cellX, scroll;
        bool near;
    };
    // A 600-point view scrolled to 1200 shows 1200..1800; cells touching 600..2400 are near.
    for (Case c : {Case{1200, 1200, true}, Case{1750, 1200, true}, Case{600, 1200, true},
                   Case{451, 1200, true}, Case{450, 1200, false}, Case{2399, 1200, true},
                   Case{2400, 1200, false}, Case{0, 0, true}, Case{1050, 0, true}, Case{1200, 0, false}})
        EXPECT_EQ(shelf::cellNearView(c.cellX, c.scroll, 600), c.near) << c.cellX << " at " << c.scroll;
}

// The list is split at commas and each part is compared whole, without trimming. An empty flag
// matches an empty part, as in "a,,b" or after the last comma of "a,", and "a,b" cannot match
// because no part contains a comma.
TEST(ShelfGridLayout, CheckflagMatchesWholeItemsExactly) {
    EXPECT_TRUE(shelf::checkflag("Physics,Compulsory", "Compulsory"));
    EXPECT_TRUE(shelf::checkflag("Physics", "Physics"));
    EXPECT_FALSE(shelf::checkflag("Physics,Compulsory", "Phys"));
    EXPECT_FALSE(
        shelf::checkflag("Physics, Compulsory", "Compulsory")); // a leading space is part of the item
    EXPECT_TRUE(shelf::checkflag("Physics, Compulsory", " Compulsory"));
    EXPECT_FALSE(shelf::checkflag("physics", "Physics"));
    EXPECT_TRUE(shelf::checkflag("a,,b", ""));
    EXPECT_TRUE(shelf::checkflag("a,", ""));
    EXPECT_FALSE(shelf::checkflag("a,b", "a,b"));
}

TEST(ShelfGridLayout, FilterPairsSelectTheEntriesCarryingBothLabels) {
    auto items = makeCatalogue({{"a", "Book 1", "Physics,Compulsory"},
                                {"b", "Book 2", "Physics"},
                                {"c", "", "Maths"},
                                {"d", "Book 1", ""},
                                {"e", " Book 1", "Physics"}});
    struct Case {
        const char* f1;
        const char* f2;
        std::vector<int> shown;
    };
    // An empty filter lets every entry through, and two filters must both match. The text "All"
    // has no special meaning here and matches nothing; the box rows carry an empty value for it
    // instead.
    for (const Case& c : {Case{"", "", {0, 1, 2, 3, 4}}, Case{"Book 1", "", {0, 3}},
                          Case{"", "Physics", {0, 1, 4}}, Case{"Book 1", "Physics", {0}},
                          Case{" Book 1", "", {4}}, Case{"Book 2", "Maths", {}}, Case{"All", "", {}}}) {
        std::vector<int> shown;
        for (const shelf::GridCell& cell : shelf::layoutGrid(items, c.f1, c.f2))
            shown.push_back(cell.idx);
        EXPECT_EQ(shown, c.shown) << "f1='" << c.f1 << "' f2='" << c.f2 << "'";
    }
    // Shown buttons take consecutive cells, whatever their catalogue position.
    auto cells = shelf::layoutGrid(items, "", "Physics");
    // The filter leaves entries 0, 1 and 4. Entry 4 is the third one shown, so it takes cell 2 at
    // (0, 300) and not the place of its catalogue index.
    EXPECT_EQ(cells[2].idx, 4);
    EXPECT_EQ(cells[2].position, (rt::Point{0, 300}));
}

TEST(ShelfGridLayout, FilteringNeverMovesTheSelection) {
    auto items = makeCatalogue({{"a", "x", ""}, {"b", "y", ""}, {"c", "y", ""}});
    auto all = shelf::layoutGrid(items, "", "");
    std::optional<int> selected = shelf::selectionAfterLayout(std::nullopt, all);
    EXPECT_EQ(selected, 0);

    auto onlyY = shelf::layoutGrid(items, "y", "");
    // An existing selection is returned as it is, even when the filter hides it. Only when there
    // is none does the first shown entry get selected, which is index 1 under "y".
    EXPECT_EQ(shelf::selectionAfterLayout(selected, onlyY), 0); // filtered away, still selected
    EXPECT_EQ(shelf::selectionAfterLayout(std::nullopt, onlyY), 1);
    // With no cells at all there is nothing to select, so the result stays empty and does not fall
    // back to index 0.
    EXPECT_EQ(shelf::selectionAfterLayout(std::nullopt, shelf::layoutGrid(items, "z", "")), std::nullopt);
    EXPECT_EQ(shelf::selectionAfterLayout(std::nullopt, shelf::layoutGrid({}, "", "")), std::nullopt);
}

} // namespace
