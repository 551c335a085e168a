// Nine-slice layout: corners keep their size, bands stretch, small targets shrink the corners.
#include "runtime/assets/NineSlice.h"
#include "runtime/display/Shape.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(AssetsNineSlice, LaysOutNinePatches) {
    struct Case {
        Rectangle bounds, grid;
        double width, height;
        Rectangle topLeft, centre, bottomRight;
    };
    const Case cases[] = {
        // Grown: corners stay 10 x 10, the centre takes the rest.
        {{0, 0, 100, 50}, {10, 10, 80, 30}, 200, 100, {0, 0, 10, 10}, {10, 10, 180, 80}, {190, 90, 10, 10}},
        // Bounds not at the origin keep their top-left.
        {{5, 5, 100, 50}, {15, 15, 80, 30}, 120, 50, {5, 5, 10, 10}, {15, 15, 100, 30}, {115, 45, 10, 10}},
        // Smaller than the corners: they shrink in proportion and the centre vanishes.
        {{0, 0, 100, 50}, {10, 10, 80, 30}, 10, 10, {0, 0, 5, 5}, {5, 5, 0, 0}, {5, 5, 5, 5}},
        // A grid reaching past the bounds is clipped to them.
        {{0, 0, 100, 50}, {-20, 10, 200, 30}, 300, 50, {0, 0, 0, 10}, {0, 10, 300, 30}, {300, 40, 0, 10}},
    };
    for (const Case& c : cases) {
        auto p = NineSlice::layout(c.bounds, c.grid, c.width, c.height);
        EXPECT_EQ(p[0].destination, c.topLeft);
        EXPECT_EQ(p[4].destination, c.centre);
        EXPECT_EQ(p[8].destination, c.bottomRight);
        EXPECT_EQ(p[0].source.x, c.bounds.x);
        EXPECT_EQ(p[8].source.right(), c.bounds.right());
    }
    auto p = NineSlice::layout({0, 0, 100, 50}, {10, 10, 80, 30}, 200, 100);
    Matrix m = NineSlice::patchTransform(p[4]);
    EXPECT_EQ(m.transform({10, 10}), (Point{10, 10}));
    EXPECT_EQ(m.transform({90, 40}), (Point{190, 90}));
}

TEST(AssetsNineSlice, SizesAnObjectAndSetsItsGrid) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 100, 50);
    NineSlice::sizeTo(*s, {10, 10, 80, 30}, 300, 60);
    EXPECT_EQ(s->scale9Grid(), (Rectangle{10, 10, 80, 30}));
    EXPECT_DOUBLE_EQ(s->width(), 300);
    EXPECT_DOUBLE_EQ(s->height(), 60);
    auto empty = std::make_shared<Shape>();
    NineSlice::sizeTo(*empty, 50, 50); // nothing to measure: left alone
    EXPECT_EQ(empty->scaleX(), 1);
}

} // namespace
} // namespace rt
