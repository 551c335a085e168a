// The launch arithmetic without a display: the three phases tick by tick for the cases whose ticks
// are known, the lowest escaping speed of every body, the magnifier's scale and the speed text.
#include "physics/qzPhysicsSimE10302/model/Bodies.h"
#include "physics/qzPhysicsSimE10302/model/Edition.h"
#include "physics/qzPhysicsSimE10302/model/Launch.h"
#include "physics/qzPhysicsUI/SliderMath.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qzPhysicsSimE10302;

namespace {

constexpr int MOON = 2;

// A speed as the slider gives it: tenths rounded half up to one decimal.
double sliderSpeed(int tenths) { return qzPhysicsUI::slider::roundHalfUp(tenths / 10.0, 1); }

// The ticks on which things first happened during a launch, and the rocket's y then.
struct Timeline {
    // An empty value means that the thing never happened, which the tests check as strictly as a
    // tick number.
    std::optional<int> startupEnd, success, tab, scroll, landed;
    double successY{0}, startupEndY{0};
    Flight last;
};

// Ticks are counted from 1, so n is the number of ticks done when something happens. The limit
// ends a flight that neither lands nor finishes its escape.
Timeline fly(int body, double speed, int ticks = 2000) {
    Timeline t;
    Flight flight;
    for (int n = 1; n <= ticks && !t.landed; ++n) {
        // Kept because tick() changes the phase in place; the end of the start-up shows only in
        // comparing the phase before and after.
        const Phase before = flight.phase;
        const TickEffects e = tick(flight, body, speed);
        if (before == Phase::StartUp && flight.phase != Phase::StartUp) {
            t.startupEnd = n;
            t.startupEndY = flight.y;
        }
        // Only the first time is kept, so an effect reported again on later ticks does not move
        // the recorded tick or height.
        if (e.success && !t.success) {
            t.success = n;
            t.successY = flight.y;
        }
        if (e.enableTab && !t.tab) t.tab = n;
        if (e.enableScroll && !t.scroll) t.scroll = n;
        if (e.failure) t.landed = n;
        // An escaping rocket never lands, so the loop stops once both the success and the slider
        // have been seen. They can come many ticks apart, and stopping at the success alone would
        // miss the second.
        if (t.success && t.scroll) break;
    }
    t.last = flight;
    return t;
}

TEST(EscapeLaunch, LowestEscapingSpeedEscapesAndOneTenthLessFallsBack) {
    // Mercury, Venus, Moon, Earth, Mars, Jupiter, Saturn, in tenths of a km/s.
    const int lowest[BODY_COUNT] = {43, 104, 24, 112, 51, 595, 355};
    for (int body = 0; body < BODY_COUNT; ++body) {
        SCOPED_TRACE(BODIES[static_cast<std::size_t>(body)].picker);
        const Timeline escapes = fly(body, sliderSpeed(lowest[body]));
        EXPECT_TRUE(escapes.success);
        EXPECT_FALSE(escapes.landed);
        const Timeline falls = fly(body, sliderSpeed(lowest[body] - 1));
        EXPECT_TRUE(falls.landed);
        EXPECT_FALSE(falls.success);
        EXPECT_EQ(falls.last.y, GROUND_Y);
        EXPECT_EQ(falls.last.rocketFrame, 3);
    }
}

TEST(EscapeLaunch, KnownLaunchesEndTheirPhasesOnTheirTicks) {
    struct Case {
        const char* name;
        int body, tenths;
        std::optional<int> startupEnd, landed, success, scroll;
    };
    // Earth and Mercury both succeed on tick 134, but the slider waits longer for the slower
    // rocket: at 4.3 it rises 1.29 a tick and gets there on 405, at 11.2 it rises 3.36 and gets
    // there on 158. Jupiter at 59.5 is so high after the start-up that both come on the very next
    // tick.
    const Case cases[] = {
        {"Earth 1.0", EARTH, 10, 95, 104, {}, {}},      {"Earth 11.1", EARTH, 111, 34, 64, {}, {}},
        {"Earth 11.2", EARTH, 112, 34, {}, 134, 158},   {"Mercury 4.3", 0, 43, 34, {}, 134, 405},
        {"Jupiter 59.4", JUPITER, 594, 34, 54, {}, {}}, {"Jupiter 59.5", JUPITER, 595, 34, {}, 35, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Timeline t = fly(c.body, sliderSpeed(c.tenths));
        EXPECT_EQ(t.startupEnd, c.startupEnd);
        EXPECT_EQ(t.landed, c.landed);
        EXPECT_EQ(t.success, c.success);
        // The picker comes with the success (the escape) or the landing (the fall).
        EXPECT_EQ(t.tab, c.success ? c.success : c.landed);
        EXPECT_EQ(t.scroll, c.success ? c.scroll : c.landed);
    }
}

TEST(EscapeLaunch, EarthAtEscapeSpeedPassesItsMarksAtTheirHeights) {
    const Timeline t = fly(EARTH, sliderSpeed(112));
    EXPECT_NEAR(t.startupEndY, 571.5, 0.1);
    // Between the two marks lie the 100 ticks from 34 to 134, each rising 11.2 * 0.3 = 3.36: 571.5
    // - 336 = 235.5.
    EXPECT_NEAR(t.successY, 235.5, 0.1);
}

TEST(EscapeLaunch, JupiterFallsAtOneAndAHalfTimesTheEscapeRate) {
    Flight flight;
    while (flight.phase == Phase::StartUp)
        tick(flight, JUPITER, sliderSpeed(594));
    EXPECT_NEAR(flight.y, 145, 0.1);
    const double top = flight.y;
    tick(flight, JUPITER, sliderSpeed(594));
    // 59.5 * 0.3 * 1.5 = 26.775. The fall takes Jupiter's 59.5 and not the launch speed, which
    // would give 26.73.
    EXPECT_NEAR(flight.y - top, 26.775, 1e-9);
}

TEST(EscapeLaunch, EngineRampsUpForTenTicksByRepeatedAddition) {
    Flight flight;
    double y = GROUND_Y;
    for (int n = 1; n <= 11; ++n) {
        tick(flight, EARTH, 1.0);
        SCOPED_TRACE(n);
        // Progress by repeated addition of 0.3: tick 10 stays just below 3, so it still ramps.
        EXPECT_EQ(flight.rocketFrame, n <= 10 ? 2 : 1);
        // During the ramp the rise is scaled by progress / 3: about 0.03 on the first tick and 0.3
        // on the tenth. The progress is read after tick() has advanced it, and the comparison is
        // exact, so this sum must keep the model's order of operations.
        y -= n <= 10 ? 1.0 * 0.3 * flight.progress / 3 : 1.0 * 0.3;
        EXPECT_EQ(flight.y, y);
    }
}

TEST(EscapeLaunch, EscapePhaseRisesAtTheSpeedOfEachTick) {
    // Starts in the escape directly at y 500, so no start-up affects the numbers: 2.4 rises 0.72,
    // then 30 rises 9 on the next tick.
    Flight flight{500, 20, 1, Phase::Escape};
    tick(flight, MOON, 2.4);
    EXPECT_DOUBLE_EQ(flight.y, 500 - 2.4 * 0.3);
    tick(flight, MOON, 30);
    EXPECT_DOUBLE_EQ(flight.y, 500 - 2.4 * 0.3 - 30 * 0.3);
}

TEST(EscapeLaunch, LandedFlightStaysWhereItIs) {
    Flight flight{GROUND_Y, 30, 3, Phase::Landed};
    const TickEffects e = tick(flight, EARTH, 5);
    EXPECT_EQ(flight.y, GROUND_Y);
    // Progress stands still as well, so a landed flight can be ticked any number of times without
    // drifting or reporting its landing again.
    EXPECT_EQ(flight.progress, 30);
    EXPECT_FALSE(e.failure || e.enableTab);
}

TEST(EscapeLaunch, MagnifierScalesWithinAHundredPoints) {
    // The values follow 1.5 - sqrt(|dx|) / 20: at 64 that is 1.5 - 0.4 = 1.1. It reaches 1 at
    // exactly 100, so there is no jump at the edge, and the sign of dx does not matter.
    const std::pair<double, double> cases[] = {{0, 1.5},   {25, 1.25}, {-25, 1.25}, {64, 1.1},
                                               {100, 1.0}, {101, 1},   {-400, 1}};
    for (auto [dx, scale] : cases)
        EXPECT_DOUBLE_EQ(getScale(dx), scale) << dx;
}

TEST(EscapeLaunch, SpeedTextHasExactlyOneDecimalCutNotRounded) {
    // 4.35 and 59.99 would round up to 4.4 and 60.0; cutting keeps the text from showing more than
    // the speed. Whole speeds still get their ".0".
    const std::pair<double, const char*> cases[] = {{1, "1.0"},     {15, "15.0"},  {60, "60.0"},
                                                    {11.2, "11.2"}, {4.35, "4.3"}, {59.99, "59.9"}};
    for (auto [speed, text] : cases)
        EXPECT_EQ(speedText(speed), text) << speed;
}

TEST(EscapeLaunch, HighlightMarkupOfEachEdition) {
    // Only the wrapping depends on the edition; the label's own text goes in unchanged. The
    // document tests look for these same marks in the labels.
    EXPECT_EQ(highlightMarkup(Edition::English, "Earth"), "<b>Earth</b>");
    EXPECT_EQ(highlightMarkup(Edition::Chinese, "地球"), "<font face='MHeiHK-Xbold'>地球</font>");
}

} // namespace
