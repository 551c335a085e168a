// The track runners' arithmetic without a display: rates, the place on the ellipse, the angle at a
// clock value and the trail's step rule.
#include "physics/qzPhysicsSimE10203/model/Orbit.h"
#include "physics/qzPhysicsSimE10203/model/Runners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace qzPhysicsSimE10203;

namespace {

constexpr double PI = std::numbers::pi;

const RunnerSpec& spec(std::string_view cls) {
    for (const auto& s : RUNNERS)
        if (s.cls == cls) return s;
    throw std::out_of_range(std::string(cls));
}

double revolutionMs(const RunnerSpec& s) { return 2 * PI / anglePerFixTime(s.timeType, s.timePerRound); }

TEST(GeocentricModel, EachRunnerTakesItsTableTimeForOneRevolution) {
    const std::pair<const char*, double> table[] = {
        {"SunRun", 18750},      {"MoonRun", 1403.9},       {"MercuryRun", 18750}, {"MercurySelfRun", 1808.2},
        {"VenusRun", 18750},    {"VenusSelfRun", 3082.2},  {"MarsRun", 225600},   {"MarsSelfRun", 18750},
        {"JupiterRun", 237200}, {"JupiterSelfRun", 18750}, {"SaturnRun", 589200}, {"SaturnSelfRun", 18750},
    };
    for (const auto& [cls, ms] : table)
        EXPECT_NEAR(revolutionMs(spec(cls)), ms, 0.05) << cls;
}

TEST(GeocentricModel, InnerEpicyclesWithTheirDeferentsRateTurnFaster) {
    // Mercury's and Venus's epicycles add their deferent's rate; the outer planets' do not.
    const double deferent = anglePerFixTime(TimeType::Year, 3.75);
    const double mercury = anglePerFixTime(TimeType::Day, 132) + deferent;
    const double venus = anglePerFixTime(TimeType::Day, 225) + deferent;
    EXPECT_NEAR(2 * PI / mercury, 1649.2, 0.05);
    EXPECT_NEAR(2 * PI / venus, 2647.1, 0.05);
    EXPECT_NEAR(mercury * 30, 0.1143, 5e-5);
    EXPECT_NEAR(anglePerFixTime(TimeType::Year, 3.75) * 30, 0.01005, 5e-6);
    EXPECT_TRUE(spec("MercuryRun").fixChange && spec("VenusRun").fixChange);
    EXPECT_FALSE(spec("MarsRun").fixChange || spec("JupiterRun").fixChange || spec("SaturnRun").fixChange);
}

TEST(GeocentricModel, TrackHalvesAreRoundedDownAndTheLongAxisLiesHorizontal) {
    EXPECT_EQ(trackHalf(201), 100);
    EXPECT_EQ(trackHalf(200), 100);
    EXPECT_EQ(trackHalf(0.5), 0);
    // A 201 x 200 track: a circle of radius 100.
    for (double a : {0.0, 0.7, PI / 2, 2.5, -PI / 2}) {
        const OrbitPoint p = ellipsePoint(trackHalf(201), trackHalf(200), a);
        EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1e-9) << a;
    }
    // A 100 x 300 track reaches 150 left and right and 50 up and down.
    const int a = trackHalf(100), b = trackHalf(300);
    EXPECT_NEAR(ellipsePoint(a, b, 0).x, 150, 1e-9);
    EXPECT_NEAR(ellipsePoint(a, b, PI).x, -150, 1e-9);
    EXPECT_NEAR(ellipsePoint(a, b, PI / 2).y, 50, 1e-9);
    EXPECT_NEAR(ellipsePoint(a, b, -PI / 2).y, -50, 1e-9);
}

TEST(GeocentricModel, AngleFallsWithTheClockAndComesRoundIn18750Ms) {
    const double rate = anglePerFixTime(TimeType::Year, 3.75);
    const double start = std::atan2(-50.0, 0.0);
    EXPECT_DOUBLE_EQ(start, -PI / 2);
    EXPECT_DOUBLE_EQ(runAngle(start, 1, rate), -PI / 2 - 2 * PI / 18750);
    const auto at = [&](double t) { return ellipsePoint(100, 100, runAngle(start, t, rate)); };
    EXPECT_NEAR(at(18750).x, at(0).x, 1e-9);
    EXPECT_NEAR(at(18750).y, at(0).y, 1e-9);
    EXPECT_NEAR(at(9375).x, -at(0).x, 1e-9);
    EXPECT_NEAR(at(9375).y, -at(0).y, 1e-9);
    // Counterclockwise on a screen whose y points down: a quarter turn later the top goes left.
    EXPECT_NEAR(at(18750 / 4.0).x, -100, 1e-9);
}

TEST(GeocentricModel, OnlyAStepLongerThanATenthOfAPointDrawsTrail) {
    EXPECT_FALSE(stepDrawsTrail({0, 0}, {0, 0}));
    EXPECT_FALSE(stepDrawsTrail({0, 0}, {0.1, 0}));
    EXPECT_FALSE(stepDrawsTrail({5, 5}, {5, 5.05}));
    EXPECT_TRUE(stepDrawsTrail({0, 0}, {0.1, 0.01}));
    EXPECT_TRUE(stepDrawsTrail({0, 0}, {-3, 4}));
}

} // namespace
