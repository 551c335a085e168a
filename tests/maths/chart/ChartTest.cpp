/*
 * Draws a chart on an area of 800 by 600 and reads the lines, texts and arrow positions back from
 * its layers instead of comparing pixels. Origin, scale, label interval and unit are static
 * settings of Chart, shared by all charts, so a test sets them first and then calls draw(). A test
 * that changes the scale also calls resetCell() before it draws, so that the cell size follows.
 * drawAt() sets the origin and the interval together, and segments() and texts() turn a layer into
 * values the tests can compare.
 */
#include "tests/maths/chart/GraphingFixture.h"

#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace mathstest {
namespace {

using qzMath::Chart;

// build() comes first in the constructor, before the chart joins the tree and before anything is
// drawn. The mask is a filled rectangle of exactly the chart's area, because the chart may draw
// past it, for example a grid line at -15.
class ChartTest : public GraphingFixture {
protected:
    ChartTest() {
        chart->build();
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRect(0, 0, W, H);
        mask->graphics().endFill();
        root->addChild(mask);
        root->addChild(chart);
        chart->setMask(mask);
    }
    // Sets the origin, the label intervals as the screen does, and draws.
    void drawAt(double zeroX, double zeroY, int interval = 2) {
        // draw() takes no arguments and reads these statics, so they have to be set before it. The
        // interval does not follow from the scale here; a test that changes the scale passes a
        // fitting one.
        Chart::ZERO_X = zeroX;
        Chart::ZERO_Y = zeroY;
        Chart::SCALE_X_INTERVAL = Chart::SCALE_Y_INTERVAL = interval;
        chart->draw();
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& t : texts(*chart->labelLayer()))
            out.push_back(t.text);
        return out;
    }
    // The list is static so that the returned pointer outlives the call. The next call replaces
    // the list, so a pointer is good only until then. Both axes can carry the same text, and the
    // first match is the one returned.
    const Placed* label(const std::string& text) const {
        static std::vector<Placed> all;
        all = texts(*chart->labelLayer());
        auto it = std::find_if(all.begin(), all.end(), [&](const Placed& p) { return p.text == text; });
        return it == all.end() ? nullptr : &*it;
    }
    std::vector<Segment> axes() const { return segments(chart->axisLayer()->graphics()); }
    // Ticks are lines in the label layer's own graphics, while the numbers are its children. That
    // is why one layer is read in two ways.
    std::vector<Segment> ticks() const { return segments(chart->labelLayer()->graphics()); }

    static constexpr double W = 800, H = 600;
    std::shared_ptr<Chart> chart = std::make_shared<Chart>();
    std::shared_ptr<rt::Sprite> mask = std::make_shared<rt::Sprite>();
};

TEST_F(ChartTest, CentredOriginDrawsBothAxesArrowsLettersAndOneZero) {
    drawAt(400, 300);
    auto lines = axes();
    // Asserted because the checks below index into the list. The x axis is drawn first, then the y
    // axis.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y0, 300);
    EXPECT_EQ(lines[0].x1, W);
    EXPECT_EQ(lines[1].x0, 400);
    EXPECT_EQ(lines[1].y1, H);
    EXPECT_TRUE(chart->xArrow()->visible());
    EXPECT_EQ(chart->xArrow()->x(), W);
    EXPECT_EQ(chart->xArrow()->y(), 300);
    EXPECT_TRUE(chart->yArrow()->visible());
    EXPECT_EQ(chart->yArrow()->x(), 400);
    EXPECT_EQ(chart->yArrow()->y(), 0);
    auto letters = texts(*chart->axisLayer());
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].text, "x");
    EXPECT_EQ(letters[0].x, W - 20);
    EXPECT_EQ(letters[0].y, 300 - 35);
    EXPECT_EQ(letters[1].text, "y");
    EXPECT_EQ(letters[1].x, 408);
    EXPECT_EQ(letters[1].y, -5);

    auto all = labels();
    // The axes cross at a single zero, so it must not be written once for each of them.
    EXPECT_EQ(std::count(all.begin(), all.end(), "0"), 1);
    const Placed* zero = label("0");
    ASSERT_NE(zero, nullptr);
    // Puts the middle of the zero 15 points left of the origin, clear of the y axis, whatever the
    // width of the text.
    EXPECT_DOUBLE_EQ(zero->x, 400 - zero->width / 2 - 15);
    EXPECT_EQ(zero->y, 305);
    const Placed* two = label("2");
    ASSERT_NE(two, nullptr); // x 2 at 480 and y 2 at 220
    const Placed* minusFour = label("-4");
    ASSERT_NE(minusFour, nullptr);
    // y numbers stand left of the axis, their right edge 5 points off it.
    const auto yMinusTwo = texts(*chart->labelLayer());
    // Both axes have a "-2" left of 400. The one on the x axis stands in the row at 305, so asking
    // for y above 320 picks the one on the y axis.
    const auto it = std::find_if(yMinusTwo.begin(), yMinusTwo.end(),
                                 [](const Placed& p) { return p.text == "-2" && p.x < 400 && p.y > 320; });
    ASSERT_NE(it, yMinusTwo.end());
    EXPECT_DOUBLE_EQ(it->x + it->width, 395);
    // Two cells of 40 below the origin: 300 + 80 = 380, with the number centred on its tick.
    EXPECT_DOUBLE_EQ(it->y + it->height / 2, 380);
    // A tick below the x axis at every x label but 0, none at the origin.
    for (const auto& t : ticks())
        EXPECT_FALSE(t.x0 == 400 && t.y0 == 300);
}

TEST_F(ChartTest, OriginLeftOfTheAreaPutsTheYNumbersDownTheLeftEdge) {
    drawAt(-15, 300);
    EXPECT_EQ(axes().size(), 1u); // the x axis only
    EXPECT_FALSE(chart->yArrow()->visible());
    EXPECT_EQ(texts(*chart->axisLayer()).size(), 1u);
    int yTicks = 0;
    // A level line is a y tick and an upright one an x tick. The axis lies outside the area, so
    // the y ticks run from the left edge inward.
    for (const auto& t : ticks())
        if (t.y0 == t.y1) {
            ++yTicks;
            EXPECT_EQ(t.x0, 0);
            EXPECT_EQ(t.x1, 5);
        }
    // Without this the loop above would also pass on a drawing that has no y ticks.
    EXPECT_GT(yTicks, 0);
    int yNumbers = 0;
    for (const auto& p : texts(*chart->labelLayer()))
        if (p.y != 305) { // not on the x row: a y number, its left edge 5 right of the edge
            ++yNumbers;
            EXPECT_EQ(p.x, 5) << p.text;
        }
    EXPECT_EQ(yNumbers, yTicks);
}

TEST_F(ChartTest, NumbersMoveToTheOtherSideNearTheEdges) {
    // At 10 the origin is inside the area, so both axes are still drawn, but there is no room for
    // numbers left of the y axis. They change sides, and the ticks run from 10 to 15.
    drawAt(10, 300);
    for (const auto& t : ticks())
        if (t.y0 == t.y1) {
            EXPECT_EQ(t.x1, 15); // ticks point right of the axis
        }
    EXPECT_EQ(axes().size(), 2u);

    // One origin lies just inside the bottom edge and one below it. The second has its row held at
    // 600, and both put numbers and ticks above the row.
    for (double zeroY : {590.0, 620.0}) {
        drawAt(400, zeroY);
        const double row = std::min(zeroY, H);
        const Placed* two = nullptr;
        auto all = texts(*chart->labelLayer());
        // y numbers stand left of the axis at 400, so asking for x beyond 400 leaves the "2" of
        // the x axis.
        for (const auto& p : all)
            if (p.text == "2" && p.x > 400) two = &p;
        ASSERT_NE(two, nullptr) << zeroY;
        EXPECT_EQ(two->y, row - 20) << zeroY;
        for (const auto& t : ticks())
            if (t.x0 == t.x1) {
                EXPECT_EQ(t.y1, row - 5) << zeroY;
            }
    }
}

TEST_F(ChartTest, OriginOnAnEdgeDrawsNoAxisThereButStillTheNumbers) {
    // Origins exactly on the left and right edges. Only the y axis and its arrow go; the x axis
    // remains as the one line.
    for (auto [zx, zy] : {std::pair{0.0, 300.0}, std::pair{W, 300.0}}) {
        drawAt(zx, zy);
        EXPECT_EQ(axes().size(), 1u) << zx;
        EXPECT_FALSE(chart->yArrow()->visible());
    }
    for (auto [zx, zy] : {std::pair{400.0, 0.0}, std::pair{400.0, H}}) {
        drawAt(zx, zy);
        EXPECT_EQ(axes().size(), 1u) << zy;
        EXPECT_FALSE(chart->xArrow()->visible());
        EXPECT_EQ(texts(*chart->axisLayer()).size(), 1u);
        // The numbers do not depend on the axis being shown.
        EXPECT_FALSE(labels().empty());
    }
}

TEST_F(ChartTest, GridFallsOnWholeCellsFromTheOrigin) {
    drawAt(-15, 300);
    auto grid = segments(chart->gridLayer()->graphics());
    ASSERT_FALSE(grid.empty());
    // Vertical lines come first in the list, starting at the origin's remainder and going on one
    // cell of 40 later.
    EXPECT_EQ(grid[0].x0, -15);
    EXPECT_EQ(grid[1].x0, 25);
    // 21 vertical lines (-15 to 785) and 15 horizontal ones (20 to 580).
    EXPECT_EQ(grid.size(), 21u + 15u);
}

TEST_F(ChartTest, ScaleSetsCellsAndLabelSpacing) {
    Chart::SCALE_X = Chart::SCALE_Y = 0.25;
    Chart::resetCell();
    drawAt(400, 300, 5);
    for (const char* n : {"-10", "-5", "0", "5", "10"})
        EXPECT_NE(label(n), nullptr) << n;
    EXPECT_EQ(label("1"), nullptr);
    EXPECT_EQ(label("-2"), nullptr);
    // Cells are 10 pixels at this scale, so 5 lies at 400 + 50. The numbers between, such as 1 and
    // -2, fall off the interval of 5.
    EXPECT_DOUBLE_EQ(label("5")->x + label("5")->width / 2, 450);

    Chart::SCALE_X = Chart::SCALE_Y = 2.5;
    Chart::resetCell();
    drawAt(400, 300, 1);
    EXPECT_DOUBLE_EQ(label("1")->x + label("1")->width / 2, 500);
    // With cells of 100 the x count -4 falls at 400 - 400 = 0, so a number right on the left edge
    // is still written.
    EXPECT_NE(label("-4"), nullptr);
}

TEST_F(ChartTest, TrigonometricSettingsReadDegreesAndHalves) {
    Chart::SCALE_X_VALUE = 45;
    Chart::SCALE_Y_VALUE = 0.5;
    Chart::X_UNIT = "°";
    drawAt(400, 300);
    // One cell is 45 degrees across and 0.5 up, and every second cell is labelled, which gives 90°
    // and 1. The unit belongs to x only: the y numbers are plain, while the shared zero carries
    // it.
    for (const char* n : {"-180°", "-90°", "0°", "90°", "1", "2"})
        EXPECT_NE(label(n), nullptr) << n;
    EXPECT_EQ(label("0.5"), nullptr); // every 2 cells: 1, 2, ...
    EXPECT_EQ(label("45°"), nullptr);
}

TEST_F(ChartTest, EveryDrawRebuildsTheLayersAndOnlyTheLabelLayerTakesThePointer) {
    drawAt(400, 300);
    const auto first = texts(*chart->labelLayer()).size();
    for (int i = 0; i < 5; ++i)
        drawAt(400, 300);
    // Equal counts after five more draws show that draw() removes the old numbers before it adds
    // new ones.
    EXPECT_EQ(texts(*chart->labelLayer()).size(), first);
    EXPECT_EQ(texts(*chart->axisLayer()).size(), 2u);
    // The label layer is left out of this list. Its children are checked below, and they refuse
    // the pointer so that a number is not hit in place of the layer that holds it.
    for (const auto& layer :
         {chart->gridLayer(), chart->axisLayer(), chart->mainSprite(), chart->tipSprite()})
        EXPECT_FALSE(layer->mouseEnabled());
    for (int i = 0; i < chart->labelLayer()->numChildren(); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::InteractiveObject>(chart->labelLayer()->getChildAt(i))
                         ->mouseEnabled());
}

} // namespace
} // namespace mathstest
