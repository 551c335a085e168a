// The trigonometric tool's arithmetic without a display: curve values and tip readings, the drawn
// path's pieces and its held points, and the k fields' rules.
#include "maths/qzMathTrigonometric/model/Curve.h"
#include "maths/qzMathTrigonometric/model/KRules.h"
#include "maths/qzMathTrigonometric/model/TipReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

using namespace qzMathTrigonometric;

constexpr auto SIN = Function::Sine;
constexpr auto COS = Function::Cosine;
constexpr auto TAN = Function::Tangent;

// The chart at scale 1 with its origin at the centre of an 872 x 664 area.
ChartView scaleOne() { return {436, 332, 40, 40, 872, 664}; }

// One point on one curve and the tip text expected there; the name becomes the last part of the
// test's name.
struct ReadingCase {
    const char* name;
    Curve curve;
    // Horizontal position in grid cells from the origin, 45° to a cell: 2 is 90° and -2 is -90°.
    double u;
    const char* text;
};

class TipReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(TipReadings, ReadTheArgumentAndTheValueCutToThreeDecimals) {
    const auto& c = GetParam();
    // The angle returned is the function's argument, not the position: with -60 added inside, the
    // point at cell 0 reads -60°.
    const auto value = curveValue(c.curve, c.u);
    EXPECT_EQ(tipText(value.angle, value.y), c.text);
}

// Half a cell is 22.5° and its sine 0.38268, so "(22°,0.382)" shows both numbers cut toward zero;
// rounding would give 0.383. The cut has to forgive floating-point error: in doubles sin 30° comes
// out just under 0.5 and tan 45° just under 1, yet they must read 0.5 and 1, not 0.499 and 0.999.
// At -0.001 cells both numbers cut to zero and must lose their sign.
INSTANTIATE_TEST_SUITE_P(
    Curves, TipReadings,
    ::testing::Values(
        ReadingCase{"SineAtTheOrigin", {SIN, {}, 0}, 0, "(0°,0)"},
        ReadingCase{"SineTwoCellsRight", {SIN, {}, 0}, 2, "(90°,1)"},
        ReadingCase{"SineTwoCellsLeft", {SIN, {}, 0}, -2, "(-90°,-1)"},
        ReadingCase{"ShiftedByMinus60", {SIN, Transformation::AddInside, -60}, 0, "(-60°,-0.866)"},
        ReadingCase{"ShiftedBy90", {SIN, Transformation::AddInside, 90}, 0, "(90°,1)"},
        ReadingCase{"ShiftedBy30ReadsAHalf", {SIN, Transformation::AddInside, 30}, 0, "(30°,0.5)"},
        ReadingCase{"ShiftedBy45IsNotRounded", {SIN, Transformation::AddInside, 45}, 0, "(45°,0.707)"},
        ReadingCase{"TangentAt45ReadsOne", {TAN, {}, 0}, 1, "(45°,1)"},
        ReadingCase{"CosineAt90ReadsZero", {COS, {}, 0}, 2, "(90°,0)"},
        ReadingCase{"CosineRaisedBy1", {COS, Transformation::AddOutside, 1}, 0, "(0°,2)"},
        ReadingCase{"SineStretchedBy2", {SIN, Transformation::MultiplyOutside, 2}, 2, "(90°,2)"},
        ReadingCase{"SineOfMinusX", {SIN, Transformation::MultiplyInside, -1}, 1, "(-45°,-0.707)"},
        ReadingCase{"AngleCutTowardZero", {SIN, {}, 0}, 0.5, "(22°,0.382)"},
        ReadingCase{"NegativeAngleCutTowardZero", {SIN, {}, 0}, -0.5, "(-22°,-0.382)"},
        ReadingCase{"NoNegativeZero", {SIN, {}, 0}, -0.001, "(0°,0)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TrigonometricTip, StandsOnItsCurveOnlyInsideTheChartsHeight) {
    const auto view = scaleOne();
    // 80 pixels right of the origin is two cells, or 90°. The sine is 1 there, and one unit is 80
    // pixels high, so the tip stands at y = 252.
    const auto placed = placeTip({SIN, {}, 0}, view, 436 + 80);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->x, 516);
    EXPECT_DOUBLE_EQ(placed->y, 332 - 80);
    EXPECT_EQ(placed->text, "(90°,1)");
    // The tangent at its asymptote, and sine raised above the top edge.
    EXPECT_FALSE(placeTip({TAN, {}, 0}, view, 436 + 80));
    // The sine raised by 10 would stand at 332 - 800 = -468, above the top edge, so no placement
    // is returned.
    EXPECT_FALSE(placeTip({SIN, Transformation::AddOutside, 10}, view, 436));
}

// The angle of chart x px on the scale-1 chart.
double angleAt(double px) { return (px - 436) / 40 * 45; }

TEST(TrigonometricPath, TheTangentBreaksAtEveryAsymptoteAndItsPointsAreHeld) {
    std::vector<PathPoint> path;
    tracePath({TAN, {}, 0}, scaleOne(), path);
    // One sample for each of the 872 columns: points near an asymptote are held at the margin, not
    // dropped.
    ASSERT_EQ(path.size(), 872u);
    int pieces = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // DRAW_MARGIN lets the curve run off the edge but bounds how far, since the tangent itself
        // has no bound.
        EXPECT_GE(path[i].y, -DRAW_MARGIN);
        EXPECT_LE(path[i].y, 664 + DRAW_MARGIN);
        // No segment leads to a point that starts a piece, so there is nothing to compare with its
        // predecessor.
        if (path[i].startsPiece) {
            ++pieces;
            continue;
        }
        // No segment spans an odd multiple of 90°.
        const double from = angleAt(path[i - 1].x), to = angleAt(path[i].x);
        // The floor numbers the tangent's branches: 80° gives -1 and 100° gives 0, so a segment
        // joining them would fail. Column 516 is exactly 90° and counts with the right-hand
        // branch, so a piece has to start there.
        EXPECT_EQ(std::floor((from - 90) / 180), std::floor((to - 90) / 180)) << from << " to " << to;
    }
    // -490° to 489°: asymptotes at ±90, ±270 and ±450, and more breaks where the curve climbs more
    // than a cell between two columns near them.
    EXPECT_GT(pieces, 7);
    EXPECT_TRUE(path.front().startsPiece);
}

TEST(TrigonometricPath, ASmoothCurveIsOnePieceAndNotANumberIsSkipped) {
    std::vector<PathPoint> path;
    tracePath({SIN, {}, 0}, scaleOne(), path);
    ASSERT_EQ(path.size(), 872u);
    EXPECT_EQ(std::count_if(path.begin(), path.end(), [](const PathPoint& p) { return p.startsPiece; }), 1);
    // Column 436 is the origin, where the sine is 0 and the point lies on the axis.
    EXPECT_DOUBLE_EQ(path[436].y, 332);

    // Infinity times 0 is not a number, and neither is the sine of infinity, so no column gives a
    // point. The vector still holds the sine's 872 points, so an empty result also shows that
    // tracePath clears it first.
    tracePath({SIN, Transformation::MultiplyInside, std::numeric_limits<double>::infinity()}, scaleOne(),
              path);
    EXPECT_TRUE(path.empty());
}

TEST(TrigonometricPath, TheDrawnPathKeepsEveryPieceAndStaysWithinToleranceOfEverySample) {
    // A curve in many pieces, a fast one with k = 10 and a slow smooth one.
    for (const Curve& curve :
         {Curve{TAN, {}, 0}, Curve{SIN, Transformation::MultiplyInside, 10}, Curve{COS, {}, 0}}) {
        std::vector<PathPoint> samples, drawn;
        tracePath(curve, scaleOne(), samples);
        simplifyPath(samples, drawn);
        EXPECT_LT(drawn.size(), samples.size());
        const auto starts = [](const std::vector<PathPoint>& path) {
            std::vector<double> xs;
            for (const auto& p : path)
                if (p.startsPiece) xs.push_back(p.x);
            return xs;
        };
        // The same starts in the same order: no piece is lost, joined to its neighbour or split.
        EXPECT_EQ(starts(drawn), starts(samples));
        EXPECT_EQ(drawn.back().x, samples.back().x);
        // A piece's last sample is drawn, and every sample lies within tolerance of the drawn
        // segment over it (the samples are one a column, so a column indexes them).
        std::set<double> drawnX;
        for (const auto& p : drawn)
            drawnX.insert(p.x);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A sample ends its piece when it is the very last or the next one starts a new piece.
            // The size is tested first, so samples[i + 1] stays in range.
            if (i + 1 == samples.size() || samples[i + 1].startsPiece) {
                EXPECT_TRUE(drawnX.count(samples[i].x)) << samples[i].x;
            }
        }
        // Keyed by the exact column. The samples stand on whole pixels, so stepping x by 1 below
        // finds each key; at() would throw otherwise.
        std::map<double, double> sampleY;
        for (const auto& p : samples)
            sampleY[p.x] = p.y;
        for (std::size_t k = 0; k + 1 < drawn.size(); ++k) {
            const auto& a = drawn[k];
            const auto& b = drawn[k + 1];
            // Between two pieces nothing is drawn, so there is no segment to measure.
            if (b.startsPiece) continue;
            // Interpolates the drawn segment at each column between its ends. From (10,100) to
            // (14,108) it passes 104 at x = 12, and the sample there must be within the tolerance;
            // 1e-9 allows for rounding.
            for (double x = a.x + 1; x < b.x; ++x)
                EXPECT_NEAR(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x), sampleY.at(x), DRAW_TOLERANCE + 1e-9)
                    << x;
        }
    }
}

TEST(TrigonometricKRules, EachTransformationHasItsRangeStepLengthAndRefusedValue) {
    struct Case {
        Transformation transformation;
        KSettings settings;
    };
    // In order: lowest, highest, step, longest text, refused value, starting value. The length has
    // room for the sign, 4 for "-360" and 3 for "-10". The multipliers refuse 0, so they start at
    // 1.
    for (const Case& c : {Case{Transformation::AddOutside, {-10, 10, 1, 3, std::nullopt, 0}},
                          Case{Transformation::AddInside, {-360, 360, 10, 4, std::nullopt, 0}},
                          Case{Transformation::MultiplyOutside, {-10, 10, 1, 3, 0.0, 1}},
                          Case{Transformation::MultiplyInside, {-10, 10, 1, 3, 0.0, 1}}})
        EXPECT_EQ(kSettings(c.transformation), c.settings) << static_cast<int>(c.transformation);
}

TEST(TrigonometricKRules, ArrowsStopAtTheEndsAndSkipTheRefusedValue) {
    const auto add = kSettings(Transformation::AddOutside);
    const auto degrees = kSettings(Transformation::AddInside);
    const auto multiplier = kSettings(Transformation::MultiplyInside);
    EXPECT_EQ(stepUp(0, degrees), 10);
    // 355 + 10 would be 365, so the step stops at the end, off the grid of tens.
    EXPECT_EQ(stepUp(355, degrees), 360);
    EXPECT_EQ(stepDown(-355, degrees), -360);
    EXPECT_EQ(stepUp(-1, add), 0);
    EXPECT_EQ(stepUp(10, add), 10);
    EXPECT_EQ(stepDown(-10, add), -10);
    // -1 + 1 is the refused 0, so the step goes on to 1; for the plain shift above, the same step
    // stops at 0.
    EXPECT_EQ(stepUp(-1, multiplier), 1);
    EXPECT_EQ(stepDown(1, multiplier), -1);
    EXPECT_EQ(stepUp(10, multiplier), 10);
}

TEST(TrigonometricKRules, ACommitIsClampedOrRefused) {
    const auto add = kSettings(Transformation::AddOutside);
    const auto degrees = kSettings(Transformation::AddInside);
    const auto multiplier = kSettings(Transformation::MultiplyOutside);
    EXPECT_EQ(commitK(99, add).value, 10);
    EXPECT_EQ(commitK(-400, degrees).value, -360);
    EXPECT_EQ(commitK(45, degrees).value, 45); // clamped, not snapped to the step
    EXPECT_FALSE(commitK(0, add).refused);
    // Only a multiplier refuses 0. A number out of range is pulled to the nearest end and
    // accepted, as -99 becomes -10.
    EXPECT_TRUE(commitK(0, multiplier).refused);
    EXPECT_EQ(commitK(-99, multiplier).value, -10);
}

} // namespace
