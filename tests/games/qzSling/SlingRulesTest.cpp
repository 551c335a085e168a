// The sling's pull limits, release velocities and flight step, without a display.
#include "games/qzSling/model/SlingRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qzSling;

namespace {

// Posts at x 300 and 500 on the rest line y 400, a pouch 40 wide: x may go from 340 to 460.
constexpr SlingGeometry kSling{300, 500, 400, 40};

TEST(SlingRules, PouchStaysAwayFromThePostsAndAtMostAFullPullDown) {
    struct Case {
        rt::Point pointer, pouch;
    };
    // The margin is half the pouch's width plus 20, so the left limit is 300 + 20 + 20 = 340. Each
    // axis is limited on its own: {461, 501} is cut on both and {0, 450} keeps its y.
    for (const Case& c :
         {Case{{400, 450}, {400, 450}}, Case{{400, 900}, {400, 500}}, Case{{0, 450}, {340, 450}},
          Case{{339, 400}, {340, 400}}, Case{{461, 501}, {460, 500}}, Case{{1000, 420}, {460, 420}}}) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        EXPECT_EQ(kSling.clampPull(c.pointer), c.pouch);
    }
    EXPECT_EQ(kSling.restPoint(), (rt::Point{400, 400}));
    // y grows downwards, so above means smaller. The rest line itself does not count as above.
    EXPECT_TRUE(kSling.aboveRestLine(399.9));
    EXPECT_FALSE(kSling.aboveRestLine(400));
}

TEST(SlingRules, ReleaseGivesVelocityFlipFrameAndJumpFromThePull) {
    // The pull points from the pouch back to the rest point, so a pouch 100 below gives -100. The
    // velocity is 0.4 of it: -100 becomes -40, upwards.
    const Flight straight = releaseFlight({0, -100});
    EXPECT_DOUBLE_EQ(straight.forceX, 0);
    EXPECT_DOUBLE_EQ(straight.forceY, -40);
    EXPECT_EQ(straight.friction, 0);
    // Friction takes the sign of the horizontal pull, because the flight step subtracts it from
    // the velocity; a vertical shot has none.
    EXPECT_EQ(releaseFlight({25, -50}).friction, FRICTION);
    EXPECT_EQ(releaseFlight({-25, -50}).friction, -FRICTION);
    EXPECT_TRUE(releaseFlight({0, 0}).still());

    struct Case {
        double pullX;
        int frame;
        double jumpX;
    };
    // Both thresholds include their own value: the flip starts at 20 and the sideways jump at 30,
    // in either direction. The jump of 70 upwards comes with each release.
    for (const Case& c : {Case{0, 0, 0}, Case{19.9, 0, 0}, Case{20, FLIGHT_RIGHT_FRAME, 0},
                          Case{29.9, FLIGHT_RIGHT_FRAME, 0}, Case{30, FLIGHT_RIGHT_FRAME, 70},
                          Case{-20, FLIGHT_LEFT_FRAME, 0}, Case{-30, FLIGHT_LEFT_FRAME, -70}}) {
        SCOPED_TRACE(c.pullX);
        EXPECT_EQ(flipFrameFor(c.pullX), c.frame);
        EXPECT_EQ(releaseJump(c.pullX), (rt::Point{c.jumpX, -70}));
    }
}

TEST(SlingRules, FlightMovesThenSlowsAndFrictionNeverReversesTheMotion) {
    Flight flight{0.01, -40, FRICTION};
    rt::Point position{400, 430};
    // The step moves with the old velocity and slows it afterwards: y goes 430 - 40 = 390 and only
    // then does -40 become -39.4.
    flightStep(flight, position);
    EXPECT_DOUBLE_EQ(position.x, 400.01);
    EXPECT_DOUBLE_EQ(position.y, 390);
    EXPECT_NEAR(flight.forceX, 0.003, 1e-12);
    EXPECT_NEAR(flight.forceY, -39.4, 1e-12);
    flightStep(flight, position);
    EXPECT_EQ(flight.forceX, 0) << "0.003 - 0.007 would reverse";
    // Friction goes to zero together with the velocity. Otherwise the next step would subtract it
    // from 0 and start a drift to the other side.
    EXPECT_EQ(flight.friction, 0);
    const double stoppedAt = position.x;
    for (int i = 0; i < 10; ++i)
        flightStep(flight, position);
    EXPECT_EQ(position.x, stoppedAt);

    // The same rule for the other direction: -0.005 + 0.007 would turn positive, so the velocity
    // ends at 0.
    Flight left{-0.005, 0, -FRICTION};
    flightStep(left, position);
    EXPECT_EQ(left.forceX, 0);
}

TEST(SlingRules, PlayAreaReachesAHundredPointsPastEachSide) {
    // The limits themselves are still inside, for both axes from -100 and up to 900 across and 700
    // down; a tenth of a point more is outside.
    for (rt::Point inside : std::vector<rt::Point>{{400, 700}, {-100, 300}, {900, 300}, {400, -100}})
        EXPECT_FALSE(outsidePlayArea(inside)) << inside.x << "," << inside.y;
    for (rt::Point outside : std::vector<rt::Point>{{400, 700.1}, {-100.1, 300}, {900.1, 300}, {400, -100.1}})
        EXPECT_TRUE(outsidePlayArea(outside)) << outside.x << "," << outside.y;
}

} // namespace
