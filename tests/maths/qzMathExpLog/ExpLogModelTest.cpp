// The tool's curves, tips and field rules as plain functions, without a display.
#include "maths/qzMathExpLog/model/Curves.h"
#include "maths/qzMathExpLog/model/FieldRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace qzMathExpLog;

// The centred 872 x 662 chart of the 1024 x 768 screen at scale 1.
constexpr ChartView CENTRED{872, 662, 436, 331, 40, 40};

// With base 2 each row can be worked by hand: ShiftX with k = 1 at x = 2 gives 2^3 = 8, ScaleX
// with k = 2 at x = 1.5 also gives 2^3, and ScaleX with k = -1 makes log2(-x) defined on the left,
// so x = -0.5 gives -1.
TEST(ExpLogCurves, ValuesUnderEachTransformation) {
    struct Case {
        Function function;
        Transformation transformation;
        double k, x, y;
    };
    const auto exp = Function::Exponential;
    const auto log = Function::Logarithm;
    for (const Case& c :
         {Case{exp, Transformation::AddK, 0, 0, 1}, Case{exp, Transformation::AddK, 3, 2, 7},
          Case{exp, Transformation::ShiftX, 1, 2, 8}, Case{exp, Transformation::ScaleY, -2, 3, -16},
          Case{exp, Transformation::ScaleX, 2, 1.5, 8}, Case{log, Transformation::AddK, 0, 8, 3},
          Case{log, Transformation::ShiftX, 5, -1, 2}, Case{log, Transformation::ScaleY, 3, 4, 6},
          Case{log, Transformation::ScaleX, -1, -0.5, -1}})
        EXPECT_NEAR(curveY(c.x, 2, {c.function, c.transformation, c.k}), c.y, 1e-12) << c.x << " k " << c.k;
    // A negative argument yields NaN while zero yields minus infinity, and adding k does not make
    // the latter finite. The path code has to cope with both.
    EXPECT_TRUE(std::isnan(curveY(-1, 2, {log, Transformation::AddK, 0})));
    EXPECT_EQ(curveY(0, 2, {log, Transformation::AddK, 3}), -INFINITY);
    // A zero added or used as a shift leaves the curve as it was. As a factor it would flatten
    // k·f(x) to zero, or make f(k·x) read the one argument 0, where a logarithm has no finite
    // value.
    EXPECT_TRUE(acceptsZeroK(Transformation::AddK) && acceptsZeroK(Transformation::ShiftX));
    EXPECT_FALSE(acceptsZeroK(Transformation::ScaleY) || acceptsZeroK(Transformation::ScaleX));
}

TEST(ExpLogCurves, TheExponentialIsOnePathOfOnePointPerColumnUntilFarAboveTheChart) {
    const auto path = curvePath(2, {}, CENTRED);
    // At px 756, x = 8: 2^8 cells lie 9909 points above the top edge; the next column passes 10000.
    ASSERT_EQ(path.size(), 757u);
    // Column 0 lies 436 points left of the origin, which is x = -10.9 at 40 points to the cell.
    // Screen y grows downward, so the value is subtracted from the origin's 331.
    EXPECT_EQ(path.front(), (PathStep{0, 331 - std::pow(2, -436 / 40.0) * 40, true}));
    // A second move would break the curve into pieces, so each step after the first must be a
    // line.
    for (std::size_t i = 1; i < path.size(); ++i)
        ASSERT_FALSE(path[i].move) << i;
    EXPECT_EQ(path[436].y, 331 - 40);
    EXPECT_EQ(path.back(), (PathStep{756, 331 - 256 * 40, false}));
}

TEST(ExpLogCurves, ALogarithmRisesFromItsAsymptoteAtTheFirstDrawnColumn) {
    const auto base2 = curvePath(2, {Function::Logarithm}, CENTRED);
    // Columns up to the y axis are undefined or infinite; the first drawn one comes up from the bottom.
    ASSERT_GE(base2.size(), 2u);
    // Column 437 is x = 1/40, where log2 is about -5.32 and the curve lies near y = 544. The path
    // therefore starts at the bottom edge, 662, and the next step in the same column joins it to
    // the curve.
    EXPECT_EQ(base2[0], (PathStep{437, 662, true}));
    EXPECT_EQ(base2[1].x, 437);
    EXPECT_NEAR(base2[1].y, 331 - std::log2(1 / 40.0) * 40, 1e-9);
    const auto base05 = curvePath(0.5, {Function::Logarithm}, CENTRED);
    // Below base 1 the logarithm goes to plus infinity at its asymptote, so the joining line comes
    // from the top edge, y = 0.
    EXPECT_EQ(base05[0], (PathStep{437, 0, true}));
    EXPECT_FALSE(base05[1].move);
}

TEST(ExpLogCurves, ALogarithmDefinedAtTheLeftEdgeHasNoLeadingVerticalLine) {
    // The origin panned 500 points left of the chart: every column lies in the domain.
    const ChartView panned{872, 662, -500, 331, 40, 40};
    // Column 0 is x = 500 / 40 = 12.5, well inside the domain. The 872 steps match the 872
    // columns, which leaves no room for an added edge point.
    const auto path = curvePath(2, {Function::Logarithm}, panned);
    ASSERT_EQ(path.size(), 872u);
    EXPECT_EQ(path[0], (PathStep{0, 331 - std::log2(500 / 40.0) * 40, true}));
    // log(x + 5) zoomed in: the domain starts left of the view as well.
    const ChartView zoomed{872, 662, 436, 331, 100, 100};
    // At 100 points to the cell column 0 is x = -4.36, and the shift makes the argument 0.64,
    // still positive.
    const auto shifted = curvePath(2, {Function::Logarithm, Transformation::ShiftX, 5}, zoomed);
    EXPECT_EQ(shifted.size(), 872u);
    EXPECT_TRUE(shifted[0].move);
    EXPECT_EQ(shifted[0].x, 0);
}

TEST(ExpLogCurves, AMirroredLogarithmEndsInADropToItsEdgeRightOfTheAxis) {
    // log2(-x) is defined up to column 435. Column 436 is x = 0 and yields no point, so the path
    // carries the height of column 435 over to column 437 and drops from there to the bottom edge.
    // That accounts for the last three steps checked below.
    const auto down = curvePath(2, {Function::Logarithm, Transformation::ScaleX, -1}, CENTRED);
    ASSERT_GE(down.size(), 3u);
    EXPECT_TRUE(down[0].move);
    EXPECT_EQ(down[0].x, 0);
    const PathStep last = down.back();
    const PathStep before = down[down.size() - 2];
    EXPECT_EQ(last, (PathStep{437, 662, false}));
    EXPECT_EQ(before.x, 437);
    EXPECT_NEAR(before.y, 331 - std::log2(1 / 40.0) * 40, 1e-9);
    EXPECT_EQ(down[down.size() - 3].x, 435);
    // Base 0.5: the curve left of the axis climbs, so it closes at the top edge.
    const auto up = curvePath(0.5, {Function::Logarithm, Transformation::ScaleX, -1}, CENTRED);
    EXPECT_EQ(up.back(), (PathStep{437, 0, false}));
    // Other transformations never close: the same curve shifted stops at its last column.
    const auto shifted = curvePath(2, {Function::Logarithm, Transformation::ShiftX, -1}, CENTRED);
    EXPECT_EQ(shifted.back().x, 871);
}

TEST(ExpLogTips, ATipReadsItsPointWithTwoDecimalsCut) {
    struct Case {
        double px;
        Curve curve;
        const char* text;
    };
    // Cutting goes toward zero and differs from rounding: at px 416, 2^-0.5 = 0.7071 reads 0.70,
    // and at px 437.4, x = 0.035 reads 0.03. For the negative curve -0.3535 reads -0.35, where
    // rounding down would give -0.36.
    for (const Case& c : {Case{436, {}, "(0.00,1.00)"}, Case{416, {}, "(-0.50,0.70)"},
                          Case{476, {Function::Logarithm}, "(1.00,0.00)"}, Case{437.4, {}, "(0.03,1.02)"},
                          Case{376, {Function::Exponential, Transformation::ScaleY, -1}, "(-1.50,-0.35)"}}) {
        const auto place = tipPlace(c.px, 2, c.curve, CENTRED);
        ASSERT_TRUE(place) << c.text;
        EXPECT_EQ(place->text, c.text);
        EXPECT_EQ(place->x, c.px);
    }
    // The tip is placed from the full value; the two-decimal cut applies to its text alone.
    EXPECT_NEAR(tipPlace(416, 2, {}, CENTRED)->y, 331 - std::pow(2, -0.5) * 40, 1e-9);
}

TEST(ExpLogTips, NoPlaceWhereTheCurveIsUndefinedOrOffTheChart) {
    EXPECT_FALSE(tipPlace(400, 2, {Function::Logarithm}, CENTRED)); // x < 0
    EXPECT_FALSE(tipPlace(436, 2, {Function::Logarithm}, CENTRED)); // log 0
    EXPECT_FALSE(tipPlace(600, 2, {}, CENTRED));                    // 2^4.1 lies above the top
    // At x = 0 the value is 1 - 9.5 = -8.5, or 340 points below the origin, while the chart has
    // 331 there.
    EXPECT_FALSE(
        tipPlace(436, 2, {Function::Exponential, Transformation::AddK, -9.5}, CENTRED)); // below the bottom
}

TEST(ExpLogFields, TheBaseStepsByHalvesOverOneAndStopsAtItsEnds) {
    std::vector<double> up{2};
    while (up.size() < 20)
        up.push_back(stepUp(up.back(), BASE_RULE));
    // Steps of 0.5 from 2 reach 10 after sixteen, and the remaining ones stay at that end.
    EXPECT_EQ(up[1], 2.5);
    EXPECT_EQ(up[2], 3);
    EXPECT_EQ(up[16], 10);
    EXPECT_EQ(up[19], 10);
    std::vector<double> down{2};
    for (int i = 0; i < 4; ++i)
        down.push_back(stepDown(down.back(), BASE_RULE));
    // From 1.5 a step down would land on the refused 1, so it goes on to 0.5. The next step would
    // reach 0 and is held at the lower end, 0.1.
    EXPECT_EQ(down, (std::vector<double>{2, 1.5, 0.5, 0.1, 0.1}));
    EXPECT_EQ(stepUp(0.1, BASE_RULE), 0.6);
}

TEST(ExpLogFields, AStepIsCutBeforeItSkipsTheInvalidValue) {
    // 0.51 + 0.5 = 1.01 is cut to one decimal first, which gives the refused 1 and so a further
    // step to 1.5. Without the cut, 1.01 would pass as a valid base.
    EXPECT_EQ(stepUp(0.51, BASE_RULE), 1.5);
    EXPECT_EQ(stepDown(1.59, BASE_RULE), 0.5);
    EXPECT_EQ(stepUp(9.95, BASE_RULE), 10);
    // The rule is copied before zero is made invalid, so K_RULE itself still lets a step from -1
    // stop at 0.
    FieldRule k = K_RULE;
    k.invalid = 0;
    EXPECT_EQ(stepUp(-1, k), 1);
    EXPECT_EQ(stepDown(1, k), -1);
    EXPECT_EQ(stepUp(-1, K_RULE), 0);
    EXPECT_TRUE(std::isnan(stepUp(NAN, BASE_RULE)));
}

TEST(ExpLogFields, TypedNumbersAreClampedNeverRounded) {
    EXPECT_EQ(clampTyped(0, BASE_RULE), 0.1);
    EXPECT_EQ(clampTyped(15, BASE_RULE), 10);
    // Typed values keep their second decimal, unlike stepped ones. Clamping does not refuse 1
    // either; that is the separate job of isInvalid.
    EXPECT_EQ(clampTyped(0.55, BASE_RULE), 0.55);
    EXPECT_EQ(clampTyped(-99, K_RULE), -10);
    EXPECT_TRUE(isInvalid(1, BASE_RULE));
    EXPECT_FALSE(isInvalid(0, K_RULE));
    // The point is allowed for a field with decimals, the minus for one whose minimum is negative.
    // The dash is escaped because a bare one marks a range, as in 0-9.
    EXPECT_EQ(allowedCharacters(true, 0.1), "0-9.");
    EXPECT_EQ(allowedCharacters(false, -10), "0-9\\-");
}

} // namespace
