// The drive-by model without a display: the tick period, the length of a drive-by and the rate at
// its ends for the slowest, middle and fastest speeds, the volume along the road, and the tick on
// which the accumulated progress passes the end.
#include "physics/qzPhysicsSimE10404/model/DriveBy.h"

#include <gtest/gtest.h>

using namespace qzPhysicsSimE10404;

namespace {

// The progress after each tick, accumulated as the document accumulates it; gives the ending tick.
int endingTick(double& p) {
    p = 0;
    int tick = 0;
    while (p <= END_PROGRESS) {
        p += PROGRESS_STEP;
        ++tick;
    }
    return tick;
}

TEST(DriveByModel, SpeedSetsThePeriodTheLengthAndTheRateRange) {
    struct Case {
        double s, periodMs, seconds, firstRate, lastRate;
    };
    double last = 0;
    const int ticks = endingTick(last);
    for (const Case c : {Case{1, 60, 21.06, 1.0309, 0.9687}, Case{5, 33.333, 11.7, 1.1547, 0.8433},
                         Case{9, 23.077, 8.1, 1.2785, 0.7179}}) {
        EXPECT_NEAR(tickPeriodMs(c.s), c.periodMs, 5e-4) << c.s;
        EXPECT_NEAR(ticks * tickPeriodMs(c.s) / 1000, c.seconds, 1e-9) << c.s;
        EXPECT_NEAR(rateAt(0, c.s), c.firstRate, 5e-5) << c.s;
        EXPECT_NEAR(rateAt(last, c.s), c.lastRate, 5e-5) << c.s;
        // Higher while approaching, exactly the sound's own pitch opposite the listener, lower after.
        EXPECT_GT(rateAt(49.9, c.s), 1) << c.s;
        EXPECT_EQ(rateAt(50, c.s), 1) << c.s;
        EXPECT_LT(rateAt(50.2, c.s), 1) << c.s;
    }
}

TEST(DriveByModel, VolumePeaksOppositeTheListener) {
    EXPECT_NEAR(volumeAt(0), 0.690, 5e-4);
    EXPECT_EQ(volumeAt(50), 5);
    EXPECT_NEAR(volumeAt(105), 0.584, 5e-4);
    EXPECT_LT(volumeAt(49), volumeAt(50));
    EXPECT_LT(volumeAt(51), volumeAt(50));
}

TEST(DriveByModel, TheAccumulatedProgressEndsTheDriveOnTick351) {
    double p = 0;
    for (int tick = 1; tick <= 350; ++tick)
        p += PROGRESS_STEP;
    EXPECT_EQ(p, 104.99999999999936);
    EXPECT_FALSE(p > END_PROGRESS);
    double last = 0;
    EXPECT_EQ(endingTick(last), 351);
    EXPECT_NEAR(last * X_PER_PROGRESS, 1017.2, 0.1);
}

} // namespace
