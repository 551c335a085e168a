// The sliders' arithmetic without a display: rounding, stepping, the cut to whole steps and the
// fallbacks for an empty travel or range.
#include "physics/qzPhysicsUI/SliderMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace slider = qzPhysicsUI::slider;

namespace {

TEST(PhysicsSliderMath, HalvesRoundUpwardAlsoBelowZero) {
    struct Case {
        double raw;
        int decimals;
        double expected;
    } cases[] = {{-0.125, 2, -0.12}, {0.125, 2, 0.13}, {-1.25, 1, -1.2}, {1.25, 1, 1.3}, {0.7, 2, 0.7}};
    for (const auto& c : cases)
        EXPECT_EQ(slider::roundHalfUp(c.raw, c.decimals), c.expected) << c.raw;
}

TEST(PhysicsSliderMath, SteppedPositionSnapsToTheNearestStepWithinTheTravel) {
    // 0 .. 0.7 in steps of 0.01 over a travel of 100: one step is 100 / 70 units.
    double step = 100.0 / 70;
    EXPECT_DOUBLE_EQ(slider::hSteppedPosition(step * 10.49, 100, 0, 0.7, 0.01), step * 10);
    EXPECT_DOUBLE_EQ(slider::hSteppedPosition(step * 10.5, 100, 0, 0.7, 0.01), step * 11);
    EXPECT_EQ(slider::hSteppedPosition(-40, 100, 0, 0.7, 0.01), 0);
    EXPECT_EQ(slider::hSteppedPosition(400, 100, 0, 0.7, 0.01), 100);
}

TEST(PhysicsSliderMath, VerticalCutReadsEveryWrittenMultipleBack) {
    EXPECT_EQ(slider::cutToStep(6512.4, 25), 6500);
    EXPECT_EQ(slider::cutToStep(6524.99, 25), 6500);
    // The round trip through a 100-high track leaves 3100 just below itself; a plain cut gave 3075.
    double raw = slider::vRawValue(slider::vPosition(3100, 100, 3000, 10000), 100, 3000, 10000);
    EXPECT_LT(raw, 3100);
    EXPECT_EQ(std::trunc(raw / 25) * 25, 3075);
    int failures = 0;
    for (double height = 40; height <= 400; height += 0.7)
        for (int v = 3000; v <= 10000; v += 25) {
            double back = slider::vRawValue(slider::vPosition(v, height, 3000, 10000), height, 3000, 10000);
            if (slider::cutToStep(back, 25) != v) ++failures;
        }
    EXPECT_EQ(failures, 0);
}

TEST(PhysicsSliderMath, EmptyTravelOrRangeFallsBackWithoutDividing) {
    EXPECT_EQ(slider::hRawValue(30, 0, 2, 8), 2);
    EXPECT_EQ(slider::hPosition(5, 100, 3, 3), 0);
    EXPECT_EQ(slider::hSteppedPosition(30, 0, 0, 1, 0.1), 0);
    EXPECT_EQ(slider::hSteppedPosition(30, 100, 1, 1, 0.1), 30);
    EXPECT_EQ(slider::vRawValue(50, slider::NODE_LENGTH, 3000, 10000), 3000);
    EXPECT_EQ(slider::vPosition(5000, 100, 3000, 3000), 100);
    EXPECT_EQ(slider::cutToStep(12.3, 0), 12.3);
}

} // namespace
