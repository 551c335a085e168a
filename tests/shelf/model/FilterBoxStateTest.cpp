// Choosing rows of a filter box and the open list's geometry.
#include "shelf/model/FilterBoxState.h"

#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ShelfFilterBoxState, ChoosingADifferentRowChangesTheFilter) {
    shelf::FilterBoxState box;
    EXPECT_FALSE(box.selectedItem());
    EXPECT_EQ(box.filterValue(), "");
    for (const shelf::FilterRow& row : shelf::filterbox2Rows(std::vector<std::string>{"Physics", ""}))
        box.addItem(row);
    EXPECT_EQ(box.selectedItem()->label, "All");

    EXPECT_FALSE(box.choose(0)); // the chosen row again: no notification
    EXPECT_TRUE(box.choose(1));
    EXPECT_EQ(box.filterValue(), "Physics");
    EXPECT_TRUE(box.choose(2)); // the empty label filters like "All"
    EXPECT_EQ(box.filterValue(), "");
    EXPECT_EQ(box.selectedIndex(), 2);
}

TEST(ShelfFilterBoxState, RowsThatDoNotExistAreRefused) {
    rt::test::DebugCapture debug;
    shelf::FilterBoxState box;
    EXPECT_FALSE(box.choose(0));
    box.addItem({"Book 1", "Book 1"});
    EXPECT_FALSE(box.choose(1));
    EXPECT_FALSE(box.choose(-1));
    EXPECT_EQ(box.selectedIndex(), 0);
    EXPECT_EQ(debug.lines().size(), 3u);
}

TEST(ShelfFilterBoxState, OpenListHeight) {
    shelf::FilterBoxState box;
    box.addItem({"Book 1", "Book 1"});
    EXPECT_DOUBLE_EQ(box.openListHeight(), 64); // a single row lies below the background
    box.addItem({"Book 2", "Book 2"});
    box.addItem({"Book 3", "Book 3"});
    EXPECT_DOUBLE_EQ(box.openListHeight(), 256);
    EXPECT_DOUBLE_EQ(shelf::FilterBoxState::rowY(0), 64);
    EXPECT_DOUBLE_EQ(shelf::FilterBoxState::rowY(2), 192);
}

} // namespace
