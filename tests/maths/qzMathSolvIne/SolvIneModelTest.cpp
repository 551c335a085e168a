// The solver's plain functions: the fields' store rule and steps, the four family rules, the curve's
// paths and the solution's stretches of the axis.
#include "maths/qzMathSolvIne/model/Drawing.h"
#include "maths/qzMathSolvIne/model/Families.h"
#include "maths/qzMathSolvIne/model/FieldRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace qzMathSolvIne;
using Kind = Piece::Kind;

// The members are the lower limit, the upper limit, the arrow step and an optional refused value.
// The reciprocal's coefficient refuses 0 and the logarithm's base refuses 1; the other two fields
// accept their whole range.
const FieldRange kQuadratic{-10, 10, 0.5, std::nullopt};
const FieldRange kPowerBase{0.1, 10, 0.1, std::nullopt};
const FieldRange kReciprocalA{-10, 10, 0.5, 0.0};
const FieldRange kLogBase{0.1, 10, 0.1, 1.0};

// The value is moved 0.01 towards zero and then rounded to one decimal. So 2.55 becomes 2.54 and
// is stored as 2.5, while 2.59 becomes 2.58 and is stored as 2.6. A number that already has one
// decimal survives: 3.0 becomes 2.99 and returns to 3.0.
TEST(SolvIneFields, StoredFormKeepsOneDecimalAfterTheHundredthNudge) {
    for (auto [in, out] : {std::pair{2.55, 2.5},
                           {2.59, 2.6},
                           {9.99, 10.0},
                           {-2.55, -2.5},
                           {-0.04, 0.0},
                           {0.04, 0.0},
                           {0.05, 0.0},
                           {0.99, 1.0},
                           {1.05, 1.0},
                           {3.0, 3.0}})
        EXPECT_EQ(storedForm(in), out) << in;
}

// An arrow goes to the next multiple of the step, not one step on from the present value: 1.2 up
// with step 0.5 gives 1.5. At a limit the value stays. If the result is the refused value, one
// more step is taken in the same direction, so 0.95 up gives 1.0 and then 1.1 for the logarithm's
// base.
TEST(SolvIneFields, ArrowsStepStoreClampAndOnlyThenSkipTheRefusedValue) {
    struct Case {
        const FieldRange* range;
        double from;
        bool up;
        double to;
    };
    for (const Case& c : {Case{&kQuadratic, 1.2, true, 1.5}, Case{&kQuadratic, -1.2, true, -1.0},
                          Case{&kQuadratic, 1.5, true, 2.0}, Case{&kQuadratic, 1.2, false, 1.0},
                          Case{&kQuadratic, -1.2, false, -1.5}, Case{&kQuadratic, 10, true, 10},
                          Case{&kQuadratic, -10, false, -10}, Case{&kReciprocalA, 0.5, false, -0.5},
                          Case{&kReciprocalA, -0.5, true, 0.5}, Case{&kLogBase, 0.9, true, 1.1},
                          Case{&kLogBase, 0.95, true, 1.1}, Case{&kLogBase, 1.09, false, 0.9},
                          Case{&kLogBase, 1.1, false, 0.9}, Case{&kPowerBase, 0.1, false, 0.1},
                          Case{&kPowerBase, 9.95, true, 10}, Case{&kPowerBase, 2, true, 2.1}}) {
        const double got = c.up ? stepUp(*c.range, c.from) : stepDown(*c.range, c.from);
        EXPECT_DOUBLE_EQ(got, c.to) << c.from << (c.up ? " up" : " down");
    }
    // NaN is unequal even to itself, so this case cannot stand in the table above and needs isnan.
    EXPECT_TRUE(std::isnan(stepUp(kQuadratic, NAN)));
}

// The refusal is judged on what would be stored, not on what was typed: 0.05 would be stored as 0
// and 1.05 as 1, so both are turned down where those values are refused. For the power base, which
// refuses nothing, the same 0.05 is raised to the lower limit 0.1.
TEST(SolvIneFields, ACommitIsRefusedOnTheStoredFormOfTheRefusedValueElseClampedAndStored) {
    for (double typed : {0.0, 0.05, -0.04})
        EXPECT_TRUE(commitTyped(kReciprocalA, typed).refused) << typed;
    for (double typed : {1.0, 0.99, 1.05})
        EXPECT_TRUE(commitTyped(kLogBase, typed).refused) << typed;
    EXPECT_EQ(commitTyped(kQuadratic, -100).value, -10);
    EXPECT_EQ(commitTyped(kPowerBase, 0.05).value, 0.1);
    EXPECT_EQ(commitTyped(kLogBase, 0.05).value, 0.1);
    EXPECT_EQ(commitTyped(kQuadratic, 2.59).value, 2.6);
    EXPECT_FALSE(commitTyped(kLogBase, 1.1).refused);
}

std::vector<double> xs(const Solution& s) {
    std::vector<double> out;
    for (const auto& c : s.crossings)
        out.push_back(c.x);
    return out;
}

// 2x^2 + 2x - 1 = 2 becomes 2x^2 + 2x - 3 = 0, with roots (-2 - sqrt 28) / 4 = -1.8229 and (-2 +
// sqrt 28) / 4 = 0.8229. The parabola opens upwards, so "greater" holds outside them.
TEST(SolvIneFamilies, QuadraticAtItsResetValuesCrossesTwiceAndSolvesOutsideForGreater) {
    const Coefficients reset{2, 2, -1};
    const auto s = solve(Family::Quadratic, reset, 2, Relation::GreaterEqual);
    ASSERT_EQ(s.crossings.size(), 2U);
    EXPECT_NEAR(s.crossings[0].x, -1.8229, 1e-4);
    EXPECT_NEAR(s.crossings[1].x, 0.8229, 1e-4);
    // The literal is split because a hex escape takes in as many hex digits as follow it: joined
    // up, the 1 of 1.82 would become part of the escape for the dash.
    EXPECT_EQ(tipText(s.crossings[0].x, 2), "(\xE2\x80\x93"
                                            "1.82,2)");
    EXPECT_EQ(tipText(s.crossings[1].x, 2), "(0.82,2)");
    // A piece that runs to the chart's edge has one real end; the other is left at 0 and is part
    // of the comparison.
    EXPECT_EQ(s.pieces,
              (std::vector<Piece>{{Kind::EdgeTo, 0, s.crossings[0].x}, {Kind::ToEdge, s.crossings[1].x, 0}}));
    // Strict and non-strict relations give equal pieces, so whether an end belongs to the solution
    // cannot be read from the pieces.
    EXPECT_EQ(solve(Family::Quadratic, reset, 2, Relation::Greater).pieces, s.pieces);
    EXPECT_FALSE(s.openOrigin);
}

// -x^2 >= -1 holds for -1 <= x <= 1. The negative leading coefficient swaps inside and outside
// compared with an upward parabola.
TEST(SolvIneFamilies, DownwardQuadraticSolvesBetweenForGreaterAndOutsideForLess) {
    const Coefficients c{-1, 0, 0};
    const auto ge = solve(Family::Quadratic, c, -1, Relation::GreaterEqual);
    EXPECT_EQ(xs(ge), (std::vector<double>{-1, 1}));
    EXPECT_EQ(ge.pieces, (std::vector<Piece>{{Kind::Between, -1, 1}}));
    EXPECT_EQ(solve(Family::Quadratic, c, -1, Relation::LessEqual).pieces,
              (std::vector<Piece>{{Kind::EdgeTo, 0, -1}, {Kind::ToEdge, 1, 0}}));
}

// (x + 1)^2 touches 0 at -1. For >= and > the answer is two rays that meet there. For <= the
// single point -1 is the solution, which no piece can express, so the crossing's bounds flag
// carries it; for < the flag is off and nothing is solved.
TEST(SolvIneFamilies, TouchingQuadraticByRelation) {
    const Coefficients c{1, 2, 1};
    const std::vector<Piece> everyX{{Kind::EdgeTo, 0, -1}, {Kind::ToEdge, -1, 0}};
    for (Relation r : {Relation::GreaterEqual, Relation::Greater}) {
        const auto s = solve(Family::Quadratic, c, 0, r);
        EXPECT_EQ(xs(s), std::vector<double>{-1});
        EXPECT_TRUE(s.crossings[0].bounds);
        EXPECT_EQ(s.pieces, everyX);
    }
    const auto le = solve(Family::Quadratic, c, 0, Relation::LessEqual);
    EXPECT_TRUE(le.pieces.empty());
    EXPECT_TRUE(le.crossings.at(0).bounds) << "-1 alone: its filled marker and drop line";
    const auto lt = solve(Family::Quadratic, c, 0, Relation::Less);
    EXPECT_TRUE(lt.pieces.empty());
    EXPECT_FALSE(lt.crossings.at(0).bounds) << "only the crossing marker";
}

TEST(SolvIneFamilies, TheDiscriminantOnTenthsFindsATouchThatTheFloatingFormMisses) {
    // In doubles 0.6^2 - 4 * 0.1 * 0.9 is -5.6e-17: no crossing at all.
    const auto s = solve(Family::Quadratic, {0.1, 0.6, 0.9}, 0, Relation::LessEqual);
    ASSERT_EQ(xs(s), std::vector<double>{-3});
    EXPECT_TRUE(s.crossings[0].bounds);
    EXPECT_EQ(tipText(s.crossings[0].x, 0), "(\xE2\x80\x93"
                                            "3,0)");
}

// Without a crossing the relation has the same truth at every x, so the result is the whole axis
// or nothing. This covers x^2 + 1, which stays above 0, the constant 2 compared with itself, 2^x,
// which stays above 0, and base 1, where the power is constantly 1.
TEST(SolvIneFamilies, NoCrossingAndConstantsGiveTheWholeAxisOrNothing) {
    const std::vector<Piece> whole{{Kind::WholeAxis, 0, 0}};
    struct Case {
        Family family;
        Coefficients co;
        double k;
        Relation relation;
        bool solved;
    };
    for (const Case& c : {Case{Family::Quadratic, {1, 0, 1}, 0, Relation::Greater, true},
                          Case{Family::Quadratic, {1, 0, 1}, 0, Relation::Less, false},
                          Case{Family::Quadratic, {0, 0, 2}, 2, Relation::GreaterEqual, true},
                          Case{Family::Quadratic, {0, 0, 2}, 2, Relation::LessEqual, true},
                          Case{Family::Quadratic, {0, 0, 2}, 2, Relation::Greater, false},
                          Case{Family::Quadratic, {0, 0, 2}, 2, Relation::Less, false},
                          Case{Family::Power, {2}, -1, Relation::GreaterEqual, true},
                          Case{Family::Power, {2}, 0, Relation::Greater, true},
                          Case{Family::Power, {2}, -1, Relation::LessEqual, false},
                          Case{Family::Power, {2}, 0, Relation::Less, false},
                          Case{Family::Power, {1}, 1, Relation::GreaterEqual, true},
                          Case{Family::Power, {1}, 1, Relation::LessEqual, true},
                          Case{Family::Power, {1}, 1, Relation::Greater, false},
                          Case{Family::Power, {1}, 0.5, Relation::Greater, true}}) {
        const auto s = solve(c.family, c.co, c.k, c.relation);
        EXPECT_TRUE(s.crossings.empty());
        EXPECT_EQ(s.pieces, c.solved ? whole : std::vector<Piece>{})
            << static_cast<int>(c.family) << " k " << c.k << " relation " << static_cast<int>(c.relation);
    }
}

TEST(SolvIneFamilies, LinesPowersReciprocalsAndLogarithmsOneCrossingEach) {
    // In doubles (0.3 - 0.1) / 0.2 falls just short of 1; in tenths it is (3 - 1) / 2, and the
    // exact comparison of the pieces depends on that.
    const auto line = solve(Family::Quadratic, {0, 0.2, 0.1}, 0.3, Relation::Less);
    EXPECT_EQ(line.pieces, (std::vector<Piece>{{Kind::EdgeTo, 0, 1}})) << "exactly 1 from the tenths";
    // A base below 1 makes the power fall, so 0.5^x >= 4 holds to the left of -2, not to the
    // right.
    const auto pow = solve(Family::Power, {0.5}, 4, Relation::GreaterEqual);
    EXPECT_EQ(pow.pieces, (std::vector<Piece>{{Kind::EdgeTo, 0, -2}}));

    // 2/x >= 2 holds for 0 < x <= 1. The end at 0 is no crossing but the place where the curve is
    // undefined, and openOrigin marks it as excluded.
    const auto ge = solve(Family::Reciprocal, {2}, 2, Relation::GreaterEqual);
    EXPECT_EQ(ge.pieces, (std::vector<Piece>{{Kind::Between, 0, 1}}));
    EXPECT_TRUE(ge.openOrigin);
    EXPECT_EQ(solve(Family::Reciprocal, {2}, 2, Relation::LessEqual).pieces,
              (std::vector<Piece>{{Kind::EdgeTo, 0, 0}, {Kind::ToEdge, 1, 0}}));
    EXPECT_EQ(solve(Family::Reciprocal, {-2}, 2, Relation::GreaterEqual).pieces,
              (std::vector<Piece>{{Kind::Between, -1, 0}}));
    const auto zero = solve(Family::Reciprocal, {2}, 0, Relation::GreaterEqual);
    EXPECT_TRUE(zero.crossings.empty());
    EXPECT_EQ(zero.pieces, (std::vector<Piece>{{Kind::ToEdge, 0, 0}}));
    EXPECT_TRUE(zero.openOrigin);

    // log_0.5 x >= 2 means 0 < x <= 0.25, so the stretch begins at the excluded origin. With base
    // 2 below, the solution starts at 4 and does not reach the origin, so the flag stays off.
    const auto log = solve(Family::Logarithm, {0.5}, 2, Relation::GreaterEqual);
    EXPECT_EQ(xs(log), std::vector<double>{0.25});
    EXPECT_EQ(log.pieces, (std::vector<Piece>{{Kind::Between, 0, 0.25}}));
    EXPECT_TRUE(log.openOrigin);
    const auto logUp = solve(Family::Logarithm, {2}, 2, Relation::GreaterEqual);
    EXPECT_EQ(logUp.pieces, (std::vector<Piece>{{Kind::ToEdge, 4, 0}}));
    EXPECT_FALSE(logUp.openOrigin);
}

// A chart 800 by 600 with its origin at (400, 300) and 40 pixels per unit on both axes, so x = 1
// falls on pixel 440 and y = -1 on pixel 340.
const View kView{800, 600, 400, 300, 40, 40};

// Ends at a point keep 4.5 pixels clear of it: x = 1 is pixel 440, so the stretch stops at 435.5.
// Ends beyond the chart are cut to 0 or 800. If the gap uses up what is left, there is no span:
// -9.9 is pixel 4, and 4 - 4.5 lies before the left edge.
TEST(SolvIneDrawing, StretchesLeaveGapsAtTheirPointsAndStayOnTheChart) {
    struct Case {
        Piece piece;
        std::optional<double> from, to;
    };
    for (const Case& c :
         {Case{{Kind::WholeAxis, 0, 0}, 0.0, 800.0}, Case{{Kind::EdgeTo, 0, 1}, 0.0, 435.5},
          Case{{Kind::ToEdge, -1, 0}, 364.5, 800.0}, Case{{Kind::Between, 0, 1}, 404.5, 435.5},
          Case{{Kind::EdgeTo, 0, -9.9}, std::nullopt, std::nullopt},
          Case{{Kind::ToEdge, 9.9, 0}, std::nullopt, std::nullopt},
          Case{{Kind::Between, -100, 1e12}, 0.0, 800.0},
          // log_0.5 x >= 5: the crossing 1.25 points right of the origin.
          Case{{Kind::Between, 0, 0.03125}, std::nullopt, std::nullopt}}) {
        const auto span = pieceSpan(c.piece, kView);
        // Checks that both sides agree on whether a span exists before either optional is
        // dereferenced below.
        ASSERT_EQ(span.has_value(), c.from.has_value())
            << static_cast<int>(c.piece.kind) << " " << c.piece.to;
        if (!span) continue;
        EXPECT_DOUBLE_EQ(span->from, *c.from);
        EXPECT_DOUBLE_EQ(span->to, *c.to);
    }
}

// The branches must be separate paths, or a line would be drawn across the y-axis to join them.
// Near 0 the values grow without bound, so samples more than 10000 pixels above or below the 600
// pixel chart are left out.
TEST(SolvIneDrawing, TheReciprocalsBranchesAreTwoPathsAndFarSamplesAreSkipped) {
    const auto paths = curvePaths(Family::Reciprocal, {2}, kView);
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_LT(paths[0].back().x, 400);
    EXPECT_GT(paths[1].front().x, 400);
    for (const auto& path : paths)
        for (const auto& p : path)
            EXPECT_TRUE(p.y >= -10000 && p.y <= 10600) << p.x;

    const auto quadratic = curvePaths(Family::Quadratic, {2, 2, -1}, kView);
    ASSERT_EQ(quadratic.size(), 1U);
    // There is one sample per pixel column, so index 400 is the column of x = 0, where the
    // quadratic equals its constant term -1.
    EXPECT_EQ(quadratic[0].size(), 800U);
    EXPECT_DOUBLE_EQ(quadratic[0][400].y, 340) << "y(0) = -1";

    const auto log = curvePaths(Family::Logarithm, {0.5}, kView);
    ASSERT_EQ(log.size(), 1U);
    EXPECT_GT(log[0].front().x, 400) << "no samples left of the y-axis";
}

} // namespace
