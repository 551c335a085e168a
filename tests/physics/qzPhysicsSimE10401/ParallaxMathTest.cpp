// The parallax arithmetic without a display: the object's scale, the eye's offset and turn on its
// track, the shift behind the object and where the background stands for it.
#include "physics/qzPhysicsSimE10401/model/Parallax.h"

#include <gtest/gtest.h>

using namespace qzPhysicsSimE10401;

namespace {

// EXTRA is 900, the part of the background that does not fit in the area. The track runs from x
// 100 to 500.
constexpr double LINE_X = 100, LINE_W = 400, BG_W = 1600, AREA_W = 700, EXTRA = BG_W - AREA_W;

// The second argument is the greatest distance. Scale is 1 - 0.52 * distance / 8, so distance 4
// gives 0.74.
TEST(ParallaxMath, ObjectScaleRunsFromOneAtDistanceZeroToMinimumAtEight) {
    struct Case {
        double distance, scale;
    };
    for (Case c : {Case{0, 1}, Case{8, 0.48}, Case{2, 0.87}, Case{4, 0.74}})
        EXPECT_NEAR(objectScale(c.distance, 8), c.scale, 1e-12) << c.distance;
}

// The track maps to offsets from -4 to 4, and the eye turns against the offset to keep facing the
// middle: x 300 gives 0 and 0.
TEST(ParallaxMath, EyeOffsetAndRotationAcrossTheTrack) {
    struct Case {
        double x, offset, rotation;
    };
    for (Case c : {Case{LINE_X, -4, 45}, Case{LINE_X + LINE_W / 2, 0, 0}, Case{LINE_X + LINE_W, 4, -45}}) {
        EXPECT_DOUBLE_EQ(eyeOffset(c.x, LINE_X, LINE_W), c.offset) << c.x;
        EXPECT_DOUBLE_EQ(eyeRotation(c.x, LINE_X, LINE_W), c.rotation) << c.x;
    }
}

// The clamp comes before the turn is computed, so the angle stays within 45 degrees either way.
TEST(ParallaxMath, PointerBeyondTheTrackIsHeldAtItsEnds) {
    EXPECT_EQ(clampToTrack(-50, LINE_X, LINE_W), LINE_X);
    EXPECT_EQ(clampToTrack(2000, LINE_X, LINE_W), LINE_X + LINE_W);
    EXPECT_EQ(eyeRotation(clampToTrack(-50, LINE_X, LINE_W), LINE_X, LINE_W), 45);
    EXPECT_EQ(eyeRotation(clampToTrack(2000, LINE_X, LINE_W), LINE_X, LINE_W), -45);
}

// The shift runs from -9 to 9 and maps to x from -EXTRA to 0. Offset 4 at distance 8 gives 4 * 10
// / 16 = 2.5, so x is -900 * 6.5 / 18 = -325.
TEST(ParallaxMath, BackgroundXAtTheTrackEndsAndInTheMiddle) {
    struct Case {
        double offset, distance, shift, x;
    };
    for (Case c : {Case{4, 0, 9, 0}, Case{-4, 0, -9, -EXTRA}, Case{0, 4, 0, -EXTRA / 2},
                   Case{4, 8, 2.5, -EXTRA * 6.5 / 18}, Case{-4, 8, -2.5, -EXTRA * 11.5 / 18}}) {
        double p = shift(c.offset, c.distance);
        EXPECT_NEAR(p, c.shift, 1e-12) << c.offset << " at " << c.distance;
        EXPECT_NEAR(backgroundX(p, BG_W, AREA_W), c.x, 1e-9) << c.offset << " at " << c.distance;
    }
}

} // namespace
