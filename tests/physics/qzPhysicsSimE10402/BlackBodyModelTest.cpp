// The black-body arithmetic without a display: the peaks and tails of the curve at the ends and the
// middle of the range, the first sample, the overflow, the samples' placement and the readout.
#include "physics/qzPhysicsSimE10402/model/Planck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qzPhysicsSimE10402;

namespace {

// Sample n stands for a wavelength of n / 1000 micrometres. The peaks agree with Wien's law: 2898
// / 6500 is about 0.446, next to sample 445, with 289 and 967 at the other two temperatures.
TEST(BlackBodyModel, PeaksAndTailsAtThreeTemperatures) {
    struct Case {
        double T;
        int peakSample;
        double peakUp;
        double lastUp;
    };
    for (const Case c :
         {Case{6500, 445, 48.95, 1.90}, Case{10000, 289, 421.84, 3.66}, Case{3000, 967, 1.03, 0.38}}) {
        const auto points = curvePoints(c.T);
        ASSERT_EQ(points.size(), 667u);
        const auto peak = std::max_element(points.begin(), points.end(),
                                           [](const rt::Point& a, const rt::Point& b) { return a.y < b.y; });
        // Turns an index into a sample number: 148 gives 1 + 3 * 148 = 445.
        const int n = FIRST_SAMPLE + SAMPLE_STEP * static_cast<int>(peak - points.begin());
        EXPECT_EQ(n, c.peakSample) << c.T;
        EXPECT_NEAR(peak->y, c.peakUp, 0.005) << c.T;
        EXPECT_NEAR(points.back().y, c.lastUp, 0.005) << c.T;
        EXPECT_EQ(points.front().y, 0) << c.T << ": the first sample lies on the origin's line";
    }
    const auto at6500 = curvePoints(6500);
    const auto peak = std::max_element(at6500.begin(), at6500.end(),
                                       [](const rt::Point& a, const rt::Point& b) { return a.y < b.y; });
    // Points are measured from the origin with y upwards, so placing them on the stage adds x and
    // subtracts y.
    EXPECT_NEAR(startDrawX + peak->x, 450.275, 1e-9);
    EXPECT_NEAR(startDrawY - peak->y, 619.30, 0.005);
    // Index 96 is sample 289, the peak at 10000 K: 668.25 - 421.84 = 246.41.
    EXPECT_NEAR(startDrawY - curvePoints(10000)[96].y, 246.41, 0.005);
}

// Each sample number is worth 0.205 in x, so the second sample, number 4, lies at 0.82.
TEST(BlackBodyModel, SamplesRunFromOneToNineteenNinetyNineInSteps) {
    const auto points = curvePoints(T_START);
    EXPECT_DOUBLE_EQ(points.front().x, 0.205);
    EXPECT_DOUBLE_EQ(points[1].x, 0.205 * 4);
    EXPECT_DOUBLE_EQ(startDrawX + points.back().x, 768.845);
}

// At 0.001 micrometres the exponent is about 1439 even at 10000 K, and larger when cooler. A
// double overflows near 710, and dividing by infinity gives exactly 0.
TEST(BlackBodyModel, AnOverflowingExponentialGivesZero) {
    for (double T = T_MIN; T <= T_MAX; T += T_STEP)
        ASSERT_EQ(indensity(0.001, T), 0) << T;
    EXPECT_EQ(indensity(0.0001, 10000), 0);
    EXPECT_GT(indensity(0.5, 6500), 0);
    EXPECT_FALSE(std::isnan(indensity(0.001, 3000)));
}

// The value is written without decimals inside HTML bold tags, for a text field that interprets
// them.
TEST(BlackBodyModel, ReadoutIsTheWholeNumberInBold) {
    EXPECT_EQ(readout(6500), "<b>6500</b>");
    EXPECT_EQ(readout(10000), "<b>10000</b>");
    EXPECT_EQ(readout(3025), "<b>3025</b>");
}

} // namespace
