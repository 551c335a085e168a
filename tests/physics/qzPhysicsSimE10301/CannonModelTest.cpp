// The cannon's arithmetic without a display: the launch speed, the ball's place, whole shots run
// step by step to their stop, and the speed text.
#include "physics/qzPhysicsSimE10301/model/Cannon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

using namespace qzPhysicsSimE10301;

namespace {

// What one shot did, gathered by fly(). Both radius extremes start at the launch radius, so a shot
// that only falls keeps greatestR at r_0 and greatest angle at angle_0. The outcome is that of the
// last step taken.
struct Shot {
    int steps{0};
    Orbit end;
    StepOutcome outcome{};
    double leastR{r_0};
    double greatestR{r_0};
    double thetaAtGreatestR{angle_0};
};

// Steps from the launch until a stop rule holds.
Shot fly(double s) {
    Shot shot;
    Orbit orbit;
    const double v0 = launchSpeed(s);
    // The cap ends a shot that meets neither stop rule. Both outcome flags are then false, which
    // fails the tests that expect a hit or a full turn.
    while (shot.steps < 10000) {
        shot.outcome = orbitStep(orbit, v0);
        ++shot.steps;
        shot.leastR = std::min(shot.leastR, orbit.r);
        // Strictly greater, so equal radii keep the angle at which the maximum was first reached.
        if (orbit.r > shot.greatestR) {
            shot.greatestR = orbit.r;
            shot.thetaAtGreatestR = orbit.theta;
        }
        if (shot.outcome.hitEarth || shot.outcome.wentAround) break;
    }
    shot.end = orbit;
    return shot;
}

TEST(CannonModel, LaunchSpeedTakesHalfUpToEightAndLessAbove) {
    struct Case {
        double s, v0;
    };
    // What is taken off is 0.5 up to and including 8.0, then shrinks: 0.39 at 9.0 and 0.225 at
    // 10.5.
    for (const Case c : {Case{2.5, 2.0}, Case{7.9, 7.4}, Case{8.0, 7.5}, Case{9.0, 8.61}, Case{10.5, 10.275}})
        EXPECT_NEAR(launchSpeed(c.s), c.v0, 1e-12) << c.s;
    EXPECT_EQ(jian(8), 0.5);
}

TEST(CannonModel, BallStandsAtTheLaunchPointAndStraightBelowAtPi) {
    const rt::Point launch = ballPosition(angle_0, r_0);
    EXPECT_NEAR(launch.x, 597.0304, 1e-4);
    EXPECT_NEAR(launch.y, 196.3614, 1e-4);
    const rt::Point below = ballPosition(std::numbers::pi, 439);
    EXPECT_NEAR(below.x, 588, 1e-9);
    EXPECT_NEAR(below.y, 748, 1e-9);
}

TEST(CannonModel, FirstStepAlreadyLeavesTheLaunchRadius) {
    Orbit orbit;
    orbitStep(orbit, launchSpeed(2.5));
    EXPECT_NEAR(orbit.r, 107.63, 0.01);
}

TEST(CannonModel, SlowShotsHitTheEarth) {
    const Shot slowest = fly(2.5);
    EXPECT_TRUE(slowest.outcome.hitEarth);
    EXPECT_FALSE(slowest.outcome.wentAround);
    EXPECT_EQ(slowest.steps, 14);
    EXPECT_NEAR(slowest.end.theta, 0.26, 0.005);

    const Shot justShort = fly(7.9);
    EXPECT_TRUE(justShort.outcome.hitEarth);
    EXPECT_EQ(justShort.steps, 63);
    // This shot gets down to 79.83 and hits, while the one at 8.0 below comes no nearer than about
    // 83 and goes on.
    EXPECT_NEAR(justShort.leastR, 79.83, 0.005);
}

TEST(CannonModel, FromEightTheBallGoesAlmostOnceAround) {
    const Shot lowest = fly(8.0);
    EXPECT_FALSE(lowest.outcome.hitEarth);
    EXPECT_TRUE(lowest.outcome.wentAround);
    EXPECT_EQ(lowest.steps, 140);
    EXPECT_NEAR(lowest.leastR, 83, 0.5);
    EXPECT_GT(lowest.end.theta, LAST_ANGLE);

    const Shot fastest = fly(10.5);
    EXPECT_TRUE(fastest.outcome.wentAround);
    EXPECT_EQ(fastest.steps, 665);
    EXPECT_NEAR(fastest.greatestR, 439, 0.5);
    // The farthest point lies opposite the top, at pi. With radius 439 that is the place (588,
    // 748) checked above.
    EXPECT_NEAR(fastest.thetaAtGreatestR, std::numbers::pi, 0.01);
}

TEST(CannonModel, SpeedTextReadsNumbersAndRefusesAnythingElse) {
    EXPECT_EQ(*settingFromText("2.5"), 2.5);
    EXPECT_EQ(*settingFromText("3"), 3);
    // Trailing text refuses the whole entry, and so do "nan" and "inf", which the standard number
    // parsers would accept.
    for (const char* bad : {"", "fast", "2.5 km/s", "nan", "inf"})
        EXPECT_FALSE(settingFromText(bad)) << bad;
}

} // namespace
