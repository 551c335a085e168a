// The scroll pane: extent, clamped positions, drag and wheel scrolling, masking.
#include "runtime/core/DesignSize.h"
#include "runtime/display/Stage.h"
#include "runtime/widgets/ScrollPane.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// A grid of 150-point cells, three rows high, growing to the right.
std::shared_ptr<Sprite> grid(int cells) {
    auto g = std::make_shared<Sprite>();
    for (int k = 0; k < cells; ++k) {
        auto cell = std::make_shared<Sprite>();
        cell->graphics().beginFill(0x888888);
        cell->graphics().drawRect(0, 0, 140, 140);
        // Integer division gives the column and the remainder the row: k = 4 lands at (150, 150).
        // Cells are drawn 140 wide, so n columns span 150 * n - 10 points.
        cell->setX((k / 3) * 150);
        cell->setY((k % 3) * 150);
        g->addChild(cell);
    }
    return g;
}

// Builds a mouse event at the given position; delta matters to wheel events only and stays 0 for
// the rest.
MouseEvent pointer(const char* type, double x, double y, int delta = 0) {
    MouseEvent e(type, true, x, y);
    e.setDelta(delta);
    return e;
}

// Puts a 600 by 450 pane at x = 100 on a stage, holding content 740 wide and 440 high. It can
// therefore scroll sideways but not vertically, and the tests rely on both.
class WidgetScrollPane : public ::testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<Stage>(kDesignWidth, kDesignHeight, clock);
        pane = std::make_shared<ScrollPane>();
        pane->setSize(600, 450);
        pane->setX(100);
        stage->addChild(pane);
        content = grid(15); // five columns: 740 points wide
        pane->setSource(content);
    }
    VirtualClock clock;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<ScrollPane> pane;
    std::shared_ptr<Sprite> content;
};

TEST_F(WidgetScrollPane, ExtentFollowsTheContentAndPositionsAreClamped) {
    // 740 - 600 leaves 140. The height of 440 fits into 450, which gives 0 and not -10.
    EXPECT_EQ(pane->maxHorizontalScrollPosition(), 140);
    EXPECT_EQ(pane->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(pane->width(), 600); // the viewport, not the content
    pane->setHorizontalScrollPosition(500);
    EXPECT_EQ(pane->horizontalScrollPosition(), 140);
    // The pane's own x of 100 less the scroll of 140 puts the content's left edge at -40 on the
    // stage.
    EXPECT_EQ(content->localToGlobal({0, 0}).x, 100 - 140);
    pane->setHorizontalScrollPosition(-3);
    EXPECT_EQ(pane->horizontalScrollPosition(), 0);

    // More buttons: update() recomputes; fewer: the position comes back into range.
    pane->setHorizontalScrollPosition(140);
    // The three cells share one spot at x = 750. The content now ends at 750 + 140 = 890, and 890
    // - 600 gives the 290 below.
    for (int k = 0; k < 3; ++k)
        content->addChild(grid(1))->setX(750);
    pane->update();
    EXPECT_EQ(pane->maxHorizontalScrollPosition(), 290);
    // Keeps the first three cells, a single column 140 wide. It fits the viewport, so the old
    // position of 140 has to fall back to 0.
    content->removeChildren(3);
    pane->update();
    EXPECT_EQ(pane->maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(pane->horizontalScrollPosition(), 0);

    pane->setHorizontalScrollEnabled(false);
    EXPECT_EQ(pane->maxHorizontalScrollPosition(), 0);
}

TEST_F(WidgetScrollPane, MasksItsContentToTheViewport) {
    ASSERT_TRUE(content->parent());
    // The mask sits on the content's parent, not on the content. Its bounds are taken in the
    // pane's coordinates, so the pane's x of 100 does not show.
    auto holder = content->parentShared();
    ASSERT_TRUE(holder->mask());
    EXPECT_EQ(holder->mask()->getBounds(pane.get()), (Rectangle{0, 0, 600, 450}));
    EXPECT_TRUE(pane->hitContent({599, 10}));
    // The content reaches to 740, so there is a cell at 650, but it lies outside the viewport and
    // must not be hit.
    EXPECT_FALSE(pane->hitContent({650, 10}));
}

TEST_F(WidgetScrollPane, DragAndWheelScroll) {
    auto cell = std::dynamic_pointer_cast<DisplayObjectContainer>(content->getChildAt(4));
    // The press goes to a cell inside the content, while the moves and the release go to the
    // stage, so a drag continues wherever the pointer travels.
    cell->dispatchEvent(pointer(MouseEvent::MOUSE_DOWN, 400, 200));
    stage->dispatchEvent(pointer(MouseEvent::MOUSE_MOVE, 350, 180));
    EXPECT_EQ(pane->horizontalScrollPosition(), 50);
    EXPECT_EQ(pane->verticalScrollPosition(), 0); // nothing to scroll vertically
    stage->dispatchEvent(pointer(MouseEvent::MOUSE_MOVE, 100, 200));
    // From 400 to 100 is a drag of 300 points, held to the maximum of 140.
    EXPECT_EQ(pane->horizontalScrollPosition(), 140);
    stage->dispatchEvent(pointer(MouseEvent::MOUSE_UP, 100, 200));
    stage->dispatchEvent(pointer(MouseEvent::MOUSE_MOVE, 600, 200));
    EXPECT_EQ(pane->horizontalScrollPosition(), 140); // released: moves change nothing

    // Without vertical extent the wheel scrolls horizontally; delta > 0 goes back.
    cell->dispatchEvent(pointer(MouseEvent::MOUSE_WHEEL, 300, 200, 3));
    // A delta of 3 moves 60 points, 20 for each unit: 140 - 60 = 80.
    EXPECT_EQ(pane->horizontalScrollPosition(), 80);

    // With dragging off, the same gesture leaves 80. Otherwise 100 more points would have taken it
    // to the maximum of 140.
    pane->setScrollDrag(false);
    pane->dispatchEvent(pointer(MouseEvent::MOUSE_DOWN, 400, 200));
    stage->dispatchEvent(pointer(MouseEvent::MOUSE_MOVE, 300, 200));
    EXPECT_EQ(pane->horizontalScrollPosition(), 80);
}

} // namespace
} // namespace rt
