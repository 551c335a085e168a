// The decay's arithmetic without a display: target points, hop times, reaches and the steps of a
// playing clip.
#include "physics/qzPhysicsBook5Sim2_2/model/Decay.h"
#include "physics/qzPhysicsBook5Sim2_2/model/Jiggle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qzPhysicsBook5Sim2_2;

// Checks the decay's functions on fixed numbers. targetPoint makes a point around a centre from a
// direction and a distance, both given as fractions, and an amplitude; drawTargetPoint does so
// with two numbers taken from a source. hopSeconds turns the way between two points into a time,
// and clipStep tells from a clip's type and frame whether it ends or settles. The tests share no
// state.
TEST(DecayJiggle, NoDirectionAndTheLeastDistanceGiveAPointOnTheRightAtTheLeastReach) {
    for (double amplitude : {1.0, 1.5, 2.5}) {
        const rt::Point p = targetPoint({100, 200}, 0, 0, amplitude);
        EXPECT_DOUBLE_EQ(p.x, 100 + 2.55 * amplitude);
        EXPECT_NEAR(p.y, 200, 1e-12);
    }
}

TEST(DecayJiggle, TheReachOfEachAmplitudeBoundsEveryTargetPoint) {
    struct Case {
        double amplitude, least, greatest;
    } cases[] = {{1, 2.55, 4.08}, {1.5, 3.825, 6.12}, {2.5, 6.375, 10.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        EXPECT_NEAR(reachFor(c.amplitude).least, c.least, 1e-12);
        EXPECT_NEAR(reachFor(c.amplitude).greatest, c.greatest, 1e-12);
        // Distance fraction 0 gives the least reach and 1 the greatest, whatever the direction:
        // for amplitude 1.5 that is 2.55 * 1.5 = 3.825 and 4.08 * 1.5 = 6.12.
        EXPECT_NEAR(rt::Point::distance({0, 0}, targetPoint({0, 0}, 0.3, 0, c.amplitude)), c.least, 1e-12);
        EXPECT_NEAR(rt::Point::distance({0, 0}, targetPoint({0, 0}, 0.7, 1, c.amplitude)), c.greatest, 1e-12);
        // Drawn from the machine's source, every point lies within the reach.
        auto uniform = machineUniformSource();
        for (int i = 0; i < 500; ++i) {
            const double d = rt::Point::distance({5, 5}, drawTargetPoint({5, 5}, c.amplitude, uniform));
            ASSERT_GE(d, c.least - 1e-9);
            ASSERT_LE(d, c.greatest + 1e-9);
        }
    }
}

TEST(DecayJiggle, TheDirectionIsDrawnBeforeTheDistance) {
    // The two values differ so that a swapped order shows: a third of a turn would move x away
    // from 0.
    std::vector<double> drawn{0.25, 1.0 / 3};
    size_t next = 0;
    const rt::Point p = drawTargetPoint({0, 0}, 1, [&] { return drawn[next++]; });
    EXPECT_EQ(next, 2u);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 2.55 + (4.08 - 2.55) / 3, 1e-12); // a quarter turn: straight down the screen
}

TEST(DecayJiggle, AHopTakesItsLengthOverTheSpeedAndNeverNoTime) {
    EXPECT_DOUBLE_EQ(hopSeconds({0, 0}, {3.825, 0}, 30), 0.1275);
    EXPECT_DOUBLE_EQ(hopSeconds({1, 1}, {4, 5}, 10), 0.5);
    // A hop of no length and a speed of zero both fall back to the minimum, so no caller gets a
    // zero or infinite time.
    EXPECT_DOUBLE_EQ(hopSeconds({1, 1}, {1, 1}, 30), MIN_HOP_SECONDS);
    EXPECT_DOUBLE_EQ(hopSeconds({0, 0}, {3, 4}, 0), MIN_HOP_SECONDS);
}

TEST(DecayClipStep, AlphaAndBetaSettleOnTheLastFrameGammaOnFrame21) {
    struct Case {
        // Gamma settles on exactly frame 21, not from it onwards, so frame 22 is false again.
        unsigned type;
        int frame, total;
        bool ends, settles;
    } cases[] = {
        {ALPHA, 1, 72, false, false},
        {ALPHA, 71, 72, false, false},
        {ALPHA, 72, 72, true, true},
        {BETA, 21, 72, false, false},
        {BETA, 72, 72, true, true},
        {GAMMA, 20, 60, false, false},
        {GAMMA, 21, 60, false, true},
        {GAMMA, 22, 60, false, false},
        {GAMMA, 60, 60, true, false},
        // A gamma clip of 21 frames ends on frame 21 and so never settles.
        {GAMMA, 21, 21, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.frame << "/" << c.total);
        const ClipStep step = clipStep(c.type, c.frame, c.total);
        EXPECT_EQ(step.ends, c.ends);
        EXPECT_EQ(step.settles, c.settles);
    }
}

} // namespace
