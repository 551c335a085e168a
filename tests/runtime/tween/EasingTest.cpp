// Easing curves: their ends, their symmetry and the overshooting ones.
#include "runtime/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Exercises the easing curves as plain functions of a fraction from 0 to 1, with no clock or tween
// involved. A table pairs each curve with its name, so one loop can check the ends of them all and
// a failure prints the curve it belongs to. The other tests compare in and out forms point by
// point, pin down the default curve, and sample two overshooting curves for their peaks.
struct Curve {
    const char* name;
    rt::Ease ease;
};

const Curve curves[] = {
    {"linear", rt::easing::linear},           {"quadIn", rt::easing::quadIn},
    {"quadOut", rt::easing::quadOut},         {"quadInOut", rt::easing::quadInOut},
    {"cubicIn", rt::easing::cubicIn},         {"cubicOut", rt::easing::cubicOut},
    {"cubicInOut", rt::easing::cubicInOut},   {"quartIn", rt::easing::quartIn},
    {"quartOut", rt::easing::quartOut},       {"quartInOut", rt::easing::quartInOut},
    {"quintIn", rt::easing::quintIn},         {"quintOut", rt::easing::quintOut},
    {"quintInOut", rt::easing::quintInOut},   {"sineIn", rt::easing::sineIn},
    {"sineOut", rt::easing::sineOut},         {"sineInOut", rt::easing::sineInOut},
    {"expoIn", rt::easing::expoIn},           {"expoOut", rt::easing::expoOut},
    {"expoInOut", rt::easing::expoInOut},     {"circIn", rt::easing::circIn},
    {"circOut", rt::easing::circOut},         {"circInOut", rt::easing::circInOut},
    {"backIn", rt::easing::backIn},           {"backOut", rt::easing::backOut},
    {"backInOut", rt::easing::backInOut},     {"elasticIn", rt::easing::elasticIn},
    {"elasticOut", rt::easing::elasticOut},   {"elasticInOut", rt::easing::elasticInOut},
    {"bounceIn", rt::easing::bounceIn},       {"bounceOut", rt::easing::bounceOut},
    {"bounceInOut", rt::easing::bounceInOut},
};

TEST(TweenEasing, EveryCurveRunsFromZeroToOneAndInOutPassesTheMiddle) {
    for (const auto& c : curves) {
        EXPECT_NEAR(c.ease(0), 0, 1e-9) << c.name;
        EXPECT_NEAR(c.ease(1), 1, 1e-9) << c.name;
        // The name selects the midpoint check, so a new symmetric curve needs a name ending in
        // "InOut" to get it. One-sided curves are left out because they miss the middle:
        // quadOut(0.5) is 0.75.
        if (std::string_view(c.name).ends_with("InOut")) {
            EXPECT_NEAR(c.ease(0.5), 0.5, 1e-9) << c.name;
        }
    }
}

TEST(TweenEasing, InIsTheMirrorOfOut) {
    const std::pair<rt::Ease, rt::Ease> pairs[] = {
        {rt::easing::quadIn, rt::easing::quadOut},       {rt::easing::cubicIn, rt::easing::cubicOut},
        {rt::easing::quartIn, rt::easing::quartOut},     {rt::easing::quintIn, rt::easing::quintOut},
        {rt::easing::sineIn, rt::easing::sineOut},       {rt::easing::circIn, rt::easing::circOut},
        {rt::easing::backIn, rt::easing::backOut},       {rt::easing::bounceIn, rt::easing::bounceOut},
        {rt::easing::elasticIn, rt::easing::elasticOut}, {rt::easing::expoIn, rt::easing::expoOut},
    };
    // Turning a curve half round the point (0.5, 0.5) gives its partner. For the quadratic pair at
    // t = 0.25, in gives 0.0625 and out(0.75) is 0.9375, so 1 - 0.9375 matches.
    for (auto [in, out] : pairs)
        for (double t : {0.1, 0.25, 0.6, 0.9})
            EXPECT_NEAR(in(t), 1 - out(1 - t), 1e-9) << t;
}

TEST(TweenEasing, DefaultIsQuadraticEaseOut) {
    // This compares function addresses, so a different function with the same values would still
    // fail.
    EXPECT_EQ(rt::easing::defaultEase, &rt::easing::quadOut);
    EXPECT_DOUBLE_EQ(rt::easing::quadOut(0.5), 0.75);
}

TEST(TweenEasing, ElasticAndBackOutOvershootTheEnd) {
    double elasticPeak = 0, backPeak = 0;
    // 1001 samples in steps of 0.001, both ends included.
    for (int i = 0; i <= 1000; ++i) {
        elasticPeak = std::max(elasticPeak, rt::easing::elasticOut(i / 1000.0));
        backPeak = std::max(backPeak, rt::easing::backOut(i / 1000.0));
    }
    // The first elastic crest comes at a quarter period (0.075) past 0.075: 1 + 2^-1.5.
    EXPECT_NEAR(rt::easing::elasticOut(0.15), 1.353553, 1e-6);
    // The sample at i = 150 is the 0.15 checked above, so the peak is at least 1.3535.
    EXPECT_GT(elasticPeak, 1.35);
    EXPECT_NEAR(backPeak, 1.1, 0.01);
}

} // namespace
