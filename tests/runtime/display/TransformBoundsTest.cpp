// Display object transforms and bounds: matrix round trips, target spaces, curves and strokes.
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using rt::Matrix;
using rt::Rectangle;

// Compares each element with a small tolerance, because matrices rebuilt from an angle carry
// rounding from sine and cosine.
void expectMatrixNear(const Matrix& got, const Matrix& want, const char* what) {
    EXPECT_NEAR(got.a, want.a, 1e-9) << what;
    EXPECT_NEAR(got.b, want.b, 1e-9) << what;
    EXPECT_NEAR(got.c, want.c, 1e-9) << what;
    EXPECT_NEAR(got.d, want.d, 1e-9) << what;
    EXPECT_NEAR(got.tx, want.tx, 1e-9) << what;
    EXPECT_NEAR(got.ty, want.ty, 1e-9) << what;
}

void expectRectNear(const Rectangle& got, const Rectangle& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.width, want.width, 1e-9) << what;
    EXPECT_NEAR(got.height, want.height, 1e-9) << what;
}

TEST(DisplayTransform, SetMatrixRoundTripsThroughTheProperties) {
    // The mirrored cases matter because their properties are not unique: {-1, 0, 0, 1} is a scaleX
    // of -1, or equally half a turn with a scaleY of -1. The test therefore compares the rebuilt
    // matrices and not the properties.
    const struct {
        const char* what;
        Matrix m;
    } cases[] = {
        {"scale and move", {2, 0, 0, 3, 5, 6}},
        {"rotated", Matrix::compose(1.5, 0.5, 30, 1, 2)},
        {"rotated backwards", Matrix::compose(1, 1, -120, 0, 0)},
        {"mirrored", {-1, 0, 0, 1, 0, 0}},
        {"mirrored and rotated", Matrix::compose(2, -1, 60, 3, 3)},
    };
    for (const auto& c : cases) {
        // from takes the whole matrix, and to is built again from the five properties that from
        // reports.
        rt::Shape from, to;
        from.setMatrix(c.m);
        // Equality is exact here: reading a matrix back must give what was set, not one recomposed
        // from the properties.
        EXPECT_EQ(from.matrix(), c.m) << c.what;
        to.setX(from.x());
        to.setY(from.y());
        to.setScaleX(from.scaleX());
        to.setScaleY(from.scaleY());
        to.setRotation(from.rotation());
        expectMatrixNear(to.matrix(), c.m, c.what);
    }
    // A skewed matrix keeps its skew when one property changes afterwards.
    rt::Shape skewed;
    skewed.setMatrix({1, 0, 0.5, 1, 0, 0});
    // Scaling x changes a from 1 to 2 and must leave c at 0.5. A matrix rebuilt from scale and
    // rotation alone would lose it.
    skewed.setScaleX(2);
    expectMatrixNear(skewed.matrix(), {2, 0, 0.5, 1, 0, 0}, "skew kept");
    rt::Shape bad;
    bad.setMatrix({NAN, 0, 0, 1, 0, 0});
    EXPECT_EQ(bad.matrix(), Matrix{}) << "a non-finite matrix is ignored";
    // Rotation is wrapped, so 270 is read back as 270 - 360 = -90.
    bad.setRotation(270);
    EXPECT_EQ(bad.rotation(), -90);
    // The NaN is dropped and x keeps its earlier value, 0.
    bad.setX(NAN);
    EXPECT_EQ(bad.x(), 0);
}

TEST(DisplayBounds, BoundsInOtherTargetSpaces) {
    auto root = std::make_shared<rt::Sprite>();
    auto holder = std::make_shared<rt::Sprite>();
    auto other = std::make_shared<rt::Sprite>();
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 100, 50);
    root->addChild(holder);
    root->addChild(other);
    holder->addChild(shape);
    // In root the shape starts at 10,20 and is 100 * 2 = 200 wide. Seen from other, which sits at
    // x = 100, the same box starts at 10 - 100 = -90.
    holder->setX(10);
    holder->setY(20);
    holder->setScaleX(2);
    other->setX(100);

    expectRectNear(shape->getBounds(nullptr), {0, 0, 100, 50}, "own space");
    expectRectNear(shape->getBounds(root.get()), {10, 20, 200, 50}, "root");
    expectRectNear(shape->getBounds(other.get()), {-90, 20, 200, 50}, "sibling");
    expectRectNear(holder->getBounds(holder.get()), {0, 0, 100, 50}, "container own");
    EXPECT_DOUBLE_EQ(holder->width(), 200);
    // A clockwise quarter turn sends x,y to -y,x. The scaled 200 by 50 box then spans -50 to 0
    // across and 0 to 200 down, and the move by 10,20 gives -40,20.
    holder->setRotation(90);
    expectRectNear(shape->getBounds(root.get()), {-40, 20, 50, 200}, "rotated clockwise");
    expectRectNear(other->getBounds(root.get()), {100, 0, 0, 0}, "empty: a point at the origin");
    // The rotation is undone first, so that width again measures the content along x. Asking for
    // 50 over content 100 wide then gives a scale of 0.5.
    holder->setRotation(0);
    holder->setWidth(50);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 0.5);
}

TEST(DisplayBounds, CurvesAreExactAndStrokesWiden) {
    // withStrokes is what getBounds must return and withoutStrokes what getRect must return. They
    // differ in the cases that set a line style.
    const struct {
        const char* what;
        void (*draw)(rt::Graphics&);
        Rectangle withStrokes, withoutStrokes;
    } cases[] = {
        {"quadratic peak, not its control point",
         [](rt::Graphics& g) {
             // The curve peaks halfway, at 2 * 0.5 * 0.5 * 100 = 50, so a box around the control
             // point would be twice too high.
             g.beginFill(0);
             g.moveTo(0, 0);
             g.curveTo(50, 100, 100, 0);
         },
         {0, 0, 100, 50},
         {0, 0, 100, 50}},
        {"circle",
         [](rt::Graphics& g) {
             g.beginFill(0);
             g.drawCircle(10, 10, 5);
         },
         {5, 5, 10, 10},
         {5, 5, 10, 10}},
        {"rounded rectangle",
         [](rt::Graphics& g) {
             g.beginFill(0);
             g.drawRoundRect(0, 0, 40, 20, 10);
         },
         {0, 0, 40, 20},
         {0, 0, 40, 20}},
        {"stroke adds half its thickness",
         [](rt::Graphics& g) {
             // Half of 4 goes outwards on each side, so 0 to 10 becomes -2 to 12, which is 14
             // wide.
             g.lineStyle(4, 0);
             g.drawRect(0, 0, 10, 10);
         },
         {-2, -2, 14, 14},
         {0, 0, 10, 10}},
        {"cubic bulge, not its control points",
         [](rt::Graphics& g) {
             // Halfway, both control points weigh 0.375, so the curve reaches 2 * 0.375 * 100 =
             // 75.
             g.beginFill(0);
             g.moveTo(0, 0);
             g.cubicCurveTo(0, 100, 100, 100, 100, 0);
         },
         {0, 0, 100, 75},
         {0, 0, 100, 75}},
        {"hairline counts as one pixel",
         [](rt::Graphics& g) {
             // Thickness 0 is measured as 1, adding 0.5 on each side, ends included: 11 wide and 1
             // high. Without the stroke the line has no height.
             g.lineStyle(0, 0);
             g.moveTo(0, 0);
             g.lineTo(10, 0);
         },
         {-0.5, -0.5, 11, 1},
         {0, 0, 10, 0}},
    };
    for (const auto& c : cases) {
        rt::Shape s;
        c.draw(s.graphics());
        expectRectNear(s.getBounds(&s), c.withStrokes, c.what);
        expectRectNear(s.getRect(&s), c.withoutStrokes, c.what);
    }
}

TEST(DisplayBounds, GraphicsHitTestFollowsFillsAndStrokes) {
    rt::Shape s;
    auto& g = s.graphics();
    g.beginFill(0x00FF00, 0); // invisible fills still count
    g.drawRect(0, 0, 10, 10);
    g.drawRect(2, 2, 6, 6); // even-odd: a hole
    // The fill ends here, so the line drawn next is hit through its stroke alone.
    g.endFill();
    g.lineStyle(2, 0);
    g.moveTo(20, 0);
    g.lineTo(30, 0);
    // 1,1 lies in one square and counts as filled; 5,5 lies in both and falls in the hole.
    EXPECT_TRUE(s.hitContent({1, 1}));
    EXPECT_FALSE(s.hitContent({5, 5}));
    // A thickness of 2 reaches 1 to each side of the line, so 0.9 is on the stroke and 1.5 is off
    // it.
    EXPECT_TRUE(s.hitContent({25, 0.9}));
    EXPECT_FALSE(s.hitContent({25, 1.5}));
    // Inside the overall bounds, but in the gap between the fill, which ends at 10, and the line,
    // which starts at 20.
    EXPECT_FALSE(s.hitContent({15, 5}));
    g.clear();
    EXPECT_FALSE(s.hitContent({1, 1}));
    EXPECT_EQ(s.getBounds(&s), Rectangle{});
}

TEST(DisplayBounds, HitTestingFollowsTheFillRuleCubicsAndClosing) {
    rt::Shape s;
    auto& g = s.graphics();
    // Two squares wound the same way: non-zero fills the inner one that even-odd would cut out.
    g.beginFill(0, 1, rt::FillRule::NonZero);
    g.drawRect(0, 0, 10, 10);
    g.drawRect(2, 2, 6, 6);
    g.endFill();
    EXPECT_TRUE(s.hitContent({5, 5}));

    // A large cubic arch: points just inside and outside its curve, where straight pieces of a
    // coarse flattening would answer wrongly.
    g.clear();
    g.beginFill(0);
    g.moveTo(0, 0);
    g.cubicCurveTo(0, 1000, 1000, 1000, 1000, 0);
    g.endFill();
    // The curve's own formula at t = 0.1, without the terms whose control coordinate is 0. It
    // gives the point 28,270. The arch is steep there, so 0.2 up or down is only about 0.04 away
    // from the curve.
    const double t = 0.1, u = 1 - t;
    const double cx = 1000 * (3 * u * t * t + t * t * t), cy = 1000 * (3 * u * u * t + 3 * u * t * t);
    EXPECT_TRUE(s.hitContent({cx, cy - 0.2}));
    EXPECT_FALSE(s.hitContent({cx, cy + 0.2}));

    // An open stroke has no closing side; closePath strokes one.
    g.clear();
    g.lineStyle(2, 0);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    // The point is about 0.35 from the diagonal between 10,10 and 0,0, within half the thickness,
    // but 5 or more from the two drawn sides. It is hit once closePath adds that diagonal.
    EXPECT_FALSE(s.hitContent({5, 5.5}));
    g.closePath();
    EXPECT_TRUE(s.hitContent({5, 5.5}));
}

TEST(DisplayBounds, GradientBoxScalesAlongItsOwnAxes) {
    // 1638.4 units along the gradient's own x axis must cover 100 downwards, and the same length
    // along its y axis 200 across. The last two values place the origin at the middle of the box.
    Matrix m = rt::Gradient::box(200, 100, 3.14159265358979323846 / 2);
    // Turned a quarter, the gradient runs down the box and spans its height, not its width.
    expectMatrixNear(m, {0, 100 / 1638.4, -200 / 1638.4, 0, 100, 50}, "box");
}

} // namespace
