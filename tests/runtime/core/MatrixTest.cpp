// Affine maths: rotation direction, composition order, inversion, rectangles; colour transforms.
#include "runtime/core/Matrix.h"
#include "runtime/core/ColorTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::Matrix;
using rt::Point;

// Compares with a fixed tolerance of 1e-9, for results that go through sines, cosines or a
// division.
void expectNear(Point got, Point want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

// With y pointing down, the turn that takes (1, 0) to (0, 1) looks clockwise on screen. Angles
// outside 0 to 360 wrap, so 450 gives the same as 90.
TEST(CoreMatrix, RotationIsInDegreesClockwiseWithYDown) {
    const double h = std::sqrt(0.5);
    const struct {
        double degrees;
        Point unitX;
    } cases[] = {{0, {1, 0}},    {90, {0, 1}},  {180, {-1, 0}}, {270, {0, -1}},
                 {-90, {0, -1}}, {450, {0, 1}}, {45, {h, h}},   {-135, {-h, -h}}};
    for (const auto& c : cases) {
        Point p = Matrix::rotation(c.degrees).transform({1, 0});
        expectNear(p, c.unitX, std::to_string(c.degrees).c_str());
    }
    // Quarter turns are exact, so right-angle layouts carry no rounding noise.
    EXPECT_EQ(Matrix::rotation(90), (Matrix{0, 1, -1, 0, 0, 0}));
    // Scale, then rotate, then move: (1, 1) becomes (2, 3), then (-3, 2), then (2, 8).
    EXPECT_EQ(Matrix::compose(2, 3, 90, 5, 6).transform({1, 1}), (Point{5 - 3, 6 + 2}));
}

TEST(CoreMatrix, ConcatAppliesThisFirstThenOther) {
    Matrix t = Matrix::translation(10, 0), s = Matrix::scaling(2, 3);
    // Moving first gives (11, 1), which scales to (22, 3). The other order scales to (2, 3) and
    // then moves to (12, 3).
    EXPECT_EQ(t.concat(s).transform({1, 1}), (Point{22, 3}));
    EXPECT_EQ(s.concat(t).transform({1, 1}), (Point{12, 3}));
    Matrix r = Matrix::rotation(30);
    Matrix chain = s.concat(r).concat(t);
    expectNear(chain.transform({4, -7}), t.transform(r.transform(s.transform({4, -7}))), "three steps");
}

TEST(CoreMatrix, InvertUndoesAndASingularMatrixDoesNotBlowUp) {
    Matrix m = Matrix::compose(2, -0.5, 33, 7, -9);
    // Without skew the axes stay at right angles, and an inverse that only handles that case would
    // pass.
    m.c += 0.25; // some skew
    Matrix back = m.concat(m.inverted());
    expectNear(back.transform({3, 4}), {3, 4}, "m then inverse");
    expectNear(m.inverted().transform(m.transform({-8, 2})), {-8, 2}, "point round trip");

    // The determinant is 0, so dividing by it would give infinities or NaN. The test asks only for
    // finite numbers, not for a particular point.
    Matrix flat = Matrix::scaling(0, 1);
    EXPECT_FALSE(flat.isInvertible());
    Point p = flat.inverted().transform({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(CoreMatrix, TransformRectIsTheBoxAroundTheCorners) {
    EXPECT_EQ(Matrix::rotation(90).transformRect({0, 0, 10, 20}), (rt::Rectangle{-20, 0, 20, 10}));
    // The mirror turns x from 1..3 into 4..2, so the left edge must be found again from the moved
    // corners; y becomes 7..11.
    EXPECT_EQ(Matrix::compose(-1, 2, 0, 5, 5).transformRect({1, 1, 2, 2}), (rt::Rectangle{2, 7, 2, 4}));
    rt::Rectangle r = Matrix::rotation(45).transformRect({0, 0, 10, 10});
    EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.x, -5 * std::sqrt(2.0), 1e-9);
}

TEST(CoreColorTransform, ConcatMatchesApplyingInTurnAndClamps) {
    rt::ColorTransform a, b;
    a.redMultiplier = 0.5;
    a.redOffset = 20;
    a.alphaMultiplier = 0.5;
    b.redMultiplier = 2;
    b.greenOffset = -300;
    b.blueOffset = 300;
    uint32_t c = 0xFF804020;
    EXPECT_EQ(a.concat(b).apply(c), b.apply(a.apply(c)));
    // Red 128 doubles to 256 and is held at 255, green 64 - 300 stops at 0, and blue 32 + 300
    // stops at 255.
    EXPECT_EQ(b.apply(c), 0xFFFF00FFu);
    // The colour is replaced but the alpha 0x80 of the input stays.
    EXPECT_EQ(rt::ColorTransform::solid(0x123456).apply(0x80FFFFFF), 0x80123456u);
    EXPECT_TRUE(rt::ColorTransform{}.isIdentity());
}

} // namespace
