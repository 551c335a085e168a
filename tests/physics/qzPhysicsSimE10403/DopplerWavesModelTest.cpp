// The wave-front arithmetic without a display: the speed setting, the strips' placement table, the
// emission counter, the leaving test, the window test and the pool.
#include "physics/qzPhysicsSimE10403/model/Waves.h"
#include "physics/qzPhysicsSimE10403/view/ElemPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace qzPhysicsSimE10403;

TEST(DopplerWavesSpeed, FullSpeedGivesNinePerTickDriftAndTheStreetAgainstTheSource) {
    struct Case {
        double p, percent, drift, street;
    } cases[] = {{0, 1, 0, 0},
                 {1, 0.4, -9, -12.5},
                 {-1, 0.4, 9, 12.5},
                 {0.5, 0.7, -4.5, -6.25},
                 {-0.2, 0.88, 1.8, 2.5}};
    for (const auto& c : cases) {
        const SpeedSetting s = speedSetting(c.p);
        EXPECT_NEAR(s.speedPercent, c.percent, 1e-12) << c.p;
        EXPECT_NEAR(s.drift, c.drift, 1e-12) << c.p;
        EXPECT_NEAR(s.streetSpeed, c.street, 1e-12) << c.p;
    }
    EXPECT_EQ(TRIGGER_FRAME, 8);
    // The spacing at rest is the trigger count times the growth per tick: 8 * 15 = 120.
    EXPECT_DOUBLE_EQ(NORMAL_D, 120);
}

TEST(DopplerWavesStrips, PlacementTableByFirstMatchingRow) {
    const double w = 3335.95;
    struct Case {
        // The speed here is the street's own, so a positive one moves the strips right. Strip 1
        // reaching 1400 is then put back at 1400 - 3335.95 + 8 = -1927.95, and strip 2 takes over
        // at 1400. Short of that limit strip 1 stays where it is, and strip 2 goes to whichever
        // side leaves the scene covered.
        double speed, x1, street1, street2;
    } cases[] = {
        {12.5, 1400, 1400 - w + 8, 1400},              // leapfrog to the left
        {12.5, -10, -10, -10 + w - 8},                 // street2 right of it
        {12.5, 500, 500, 500 - w + 8},                 // street2 left of it
        {-12.5, 1400 - w, 1400 - w + w - 8, 1400 - w}, // leapfrog to the right
        {-12.5, 10, 10, 10 - w + 8},
        {-12.5, -100, -100, -100 + w - 8},
    };
    for (const auto& c : cases) {
        const auto placed = placeStrips(c.speed, c.x1, w);
        ASSERT_TRUE(placed) << c.speed << " " << c.x1;
        EXPECT_DOUBLE_EQ(placed->street1, c.street1) << c.x1;
        EXPECT_DOUBLE_EQ(placed->street2, c.street2) << c.x1;
        // Whichever row, the strips overlap by 8.
        EXPECT_NEAR(std::abs(placed->street1 - placed->street2), w - STRIP_OVERLAP, 1e-9);
    }
    // With no speed there is no direction to choose a row by, so the result is empty. Negative
    // zero compares equal to zero and must give the same.
    EXPECT_FALSE(placeStrips(0, 123, w));
    EXPECT_FALSE(placeStrips(-0.0, 123, w));
}

TEST(DopplerWavesEmission, AFrontEveryEighthTickFromZeroAtOnceFromOneOnTheEighth) {
    // The count is taken by value, so each call starts afresh. A return of 0 means that no front
    // came within 20 ticks.
    auto ticksToFront = [](int count) {
        for (int tick = 1; tick <= 20; ++tick) {
            const Emission e = emissionStep(count);
            count = e.count;
            if (e.emit) return tick;
        }
        return 0;
    };
    EXPECT_EQ(ticksToFront(0), 1);
    EXPECT_EQ(ticksToFront(1), 8);
    // Starting from 0, fronts come on ticks 1, 9, 17 and so on up to 73, which makes ten in 80.
    int count = 0, fronts = 0;
    for (int tick = 0; tick < 80; ++tick) {
        const Emission e = emissionStep(count);
        count = e.count;
        fronts += e.emit;
    }
    EXPECT_EQ(fronts, 10);
}

// The limits are strict, so an edge exactly on the border has not left. For a centre at 500, 500 +
// 900 = 1400 stays and 1400.5 goes. A centre exactly at the origin is judged by its left edge,
// like those to the right of it.
TEST(DopplerWavesLeaving, EachSideByItsOwnLimit) {
    const double origin = 560;
    EXPECT_FALSE(hasLeft(500, 900, origin)); // left of the origin: right edge at exactly 1400
    EXPECT_TRUE(hasLeft(500, 900.5, origin));
    EXPECT_FALSE(hasLeft(500, 1, origin) || hasLeft(500, 600, origin)); // its left edge past 0 does not count
    EXPECT_FALSE(hasLeft(origin, 560, origin)); // at the origin: left edge at exactly 0
    EXPECT_TRUE(hasLeft(origin, 560.5, origin));
    EXPECT_TRUE(hasLeft(700, 701, origin));
    EXPECT_FALSE(hasLeft(700, 699, origin)); // its right edge past 1400 does not count
}

// An arc may run through angle 0 and so have an end outside the 0 to 2 pi range that the caller
// samples. Trying the angle one turn lower and higher finds it there as well. Both ends of an arc
// count as on it.
bool onArcs(const std::vector<Arc>& arcs, double angle) {
    for (const Arc& arc : arcs)
        for (double turn : {-2.0, 0.0, 2.0}) {
            const double a = angle + turn * std::numbers::pi;
            if (a >= arc.from && a <= arc.to) return true;
        }
    return false;
}

TEST(DopplerWavesWindow, ArcsHoldExactlyThePointsOfTheRingInsideTheGrownWindow) {
    struct Case {
        const char* what;
        rt::Point centre;
        double radius;
        std::size_t arcs;
    };
    // The window is grown by 2 on each side, so x runs from -2 to 1402. The ring about -500 with
    // radius 520 crosses x = -2 where the cosine is 498 / 520, about 17 degrees either side of
    // angle 0.
    const double margin = 2;
    const Case cases[] = {
        {"a small ring inside", {700, 300}, 50, 1},
        {"a ring wholly around the window", {700, 300}, 2000, 0},
        {"a ring wholly left of the window", {-500, 300}, 400, 0},
        {"a ring reaching in from the left, through angle 0", {-500, 300}, 520, 1},
        {"a ring crossing the top and the bottom", {700, 300}, 500, 2},
        {"a ring about a point on the street, in at its upper right only", {560, 500}, 900, 1},
        {"a ring cutting the four corners", {700, SCENE_H / 2}, 720, 4},
        {"a ring inside but for its stroke", {700, 300}, 299, 1},
    };
    for (const auto& c : cases) {
        const auto arcs = arcsInWindow(c.centre, c.radius, margin);
        EXPECT_EQ(arcs.size(), c.arcs) << c.what;
        for (const Arc& arc : arcs) {
            // No arc may be empty or longer than a full turn; a ring wholly inside is one arc. The
            // 1e-12 allows for rounding.
            EXPECT_LT(arc.from, arc.to) << c.what;
            EXPECT_LE(arc.to - arc.from, 2 * std::numbers::pi + 1e-12) << c.what;
        }
        // Checks the arcs against a plain point-in-rectangle test at every tenth of a degree, so a
        // wrong, missing or surplus stretch shows up whatever way the arcs were computed.
        for (int i = 0; i < 3600; ++i) {
            const double angle = i * std::numbers::pi / 1800;
            const double x = c.centre.x + c.radius * std::cos(angle),
                         y = c.centre.y + c.radius * std::sin(angle);
            const bool inside = x >= -margin && x <= MAX_X + margin && y >= -margin && y <= SCENE_H + margin;
            EXPECT_EQ(onArcs(arcs, angle), inside) << c.what << " at " << i / 10.0 << " degrees";
        }
    }
}

struct Counted {
    int id;
};

TEST(DopplerWavesPool, GrowsByTenTakesFromTheEndAndTakesNothingBackTwice) {
    int made = 0, inits = 0;
    // The constructor fills the pool at once, running the maker and then the initialiser for ten
    // elements. The ids record the order of making, 0 to 9.
    ElemPool<Counted> pool(
        "Counted", [&] { return std::make_shared<Counted>(Counted{made++}); }, 10,
        [&](Counted&) { ++inits; });
    EXPECT_EQ(made, 10);
    EXPECT_EQ(inits, 10);
    EXPECT_EQ(pool.getElem()->id, 9);
    std::vector<std::shared_ptr<Counted>> taken;
    for (int i = 0; i < 9; ++i)
        taken.push_back(pool.getElem());
    EXPECT_EQ(pool.freeCount(), 0u);
    // The pool is empty here, so this call makes ids 10 to 19 and hands out the last, leaving nine
    // free.
    auto eleventh = pool.getElem();
    EXPECT_EQ(made, 20);
    EXPECT_EQ(eleventh->id, 19);
    // The first return brings the free count from nine to ten. The repeat and the null must leave
    // it there, since an element listed twice could be handed to two users.
    pool.rebackElem(eleventh);
    pool.rebackElem(eleventh);
    pool.rebackElem(nullptr);
    EXPECT_EQ(pool.freeCount(), 10u);
    EXPECT_EQ(pool.toString(), "缓冲池 class:Counted\n剩余缓冲:10");
}

} // namespace
