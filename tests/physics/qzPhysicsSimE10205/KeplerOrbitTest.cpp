// The Kepler orbit's arithmetic and the module's drawing helpers: the layout for an eccentricity, the
// bisection, the step, the end of a lap in the summed angle, the sector arithmetic, the focal
// distance, and the dashed line, the arrow head and the small display helpers.
#include "physics/qzPhysicsSimE10205/model/Orbit.h"
#include "physics/qzPhysicsSimE10205/view/myAS/MyUtils.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace qzPhysicsSimE10205;

namespace {

// Checks the orbit functions as plain arithmetic, with no view or clock, and the drawing helpers
// through the commands they record. The orbit tests build on one another: a layout gives the foci
// and axes, the bisection finds the planet on that layout, and the step per tick decides on which
// tick a lap ends. Angles are summed in degrees but compared with sector boundaries in radians,
// and several cases sit right where rounding decides the result.
TEST(KeplerOrbit, LayoutPlacesFocusCentrePerihelionAndSemiMinorAxis) {
    const struct {
        double e, emptyX, centerX, perihelionX, b;
    } cases[] = {{0, 270, 270, 45, 225}, {0.4, 450, 360, 135, 206.216}, {0.7, 585, 427.5, 202.5, 160.682}};
    for (const auto& c : cases) {
        const OrbitLayout o = layoutFor(c.e);
        EXPECT_NEAR(o.emptyX, c.emptyX, 1e-9) << c.e;
        EXPECT_NEAR(o.centerX, c.centerX, 1e-9) << c.e;
        EXPECT_NEAR(o.perihelionX, c.perihelionX, 1e-9) << c.e;
        // The tolerance is wider here because the table gives b to three decimals only.
        EXPECT_NEAR(o.orbitHeight / 2, c.b, 5e-4) << c.e;
        EXPECT_NEAR(o.orbitWidth, 450, 1e-9) << c.e;
        EXPECT_NEAR(o.rightSpace, 225 * (1 - c.e), 1e-9) << c.e;
        EXPECT_NEAR(o.centerX + o.orbitWidth / 2, 495 + 225 * c.e, 1e-9) << "the aphelion";
    }
}

TEST(KeplerOrbit, BisectionTakesOnePassOnACircleAndElevenAtSevenTenths) {
    const OrbitLayout circle = layoutFor(0);
    for (double phi : {0.0, 1.0, 2.5, 4.0}) {
        const OrbitPoint p = culCrossPosFromEmpty(circle, phi);
        EXPECT_EQ(p.passes, 1);
        EXPECT_NEAR(p.offset.length(), 225, 1e-9);
    }
    const OrbitLayout o = layoutFor(0.7);
    // 3.14159 looks from the empty focus toward the aphelion, where the orbit is nearest: 652.5 -
    // 585 = 67.5.
    for (double phi : {0.0, 0.3, 1.7, 3.14159, 5.0}) {
        const OrbitPoint p = culCrossPosFromEmpty(o, phi);
        EXPECT_EQ(p.passes, 11) << phi;
        // Within a quarter point of the orbit along the ray.
        const rt::Point onOrbit{o.emptyX - p.offset.x, p.offset.y};
        const double q = pointInOrbit(o, onOrbit.x - o.centerX, onOrbit.y);
        EXPECT_NEAR(q, 1, 0.004) << phi;
    }
    // Angle 0 points from the empty focus through the Sun to the perihelion; a growing angle moves
    // the point downward (y grows), so the planet runs counterclockwise on the screen.
    const OrbitPoint start = culCrossPosFromEmpty(o, 0);
    EXPECT_NEAR(o.emptyX - start.offset.x, o.perihelionX, 0.25);
    EXPECT_GT(culCrossPosFromEmpty(o, 0.1).offset.y, 0);
}

TEST(KeplerOrbit, StepPerTickGrowsWithEccentricity) {
    // The three values fit 16/15 x (1 + e) degrees: 1.06667 x 1.4 = 1.49333 and 1.06667 x 1.7 =
    // 1.81333.
    EXPECT_NEAR(angelVelFor(0), 1.06667, 5e-6);
    EXPECT_NEAR(angelVelFor(0.4), 1.49333, 5e-6);
    EXPECT_NEAR(angelVelFor(0.7), 1.81333, 5e-6);
}

// The tick on which the summed angle first passes into sector 0 again, as the view computes it.
int lapEndTick(double e) {
    const double vel = angelVelFor(e);
    double degree = 0, lastRadian = 0;
    for (int tick = 1; tick < 1000; ++tick) {
        degree = nextDegree(degree, vel);
        const double radian = degree * DEGTORAD;
        // lastRadian is 0 only before the first tick. sectorIndex answers 0 for that case whatever
        // the angle, so without the guard the start of a lap could pass for its end.
        if (lastRadian != 0 && crossedBoundary(radian, lastRadian) && sectorIndex(radian, lastRadian) == 0)
            return tick;
        lastRadian = radian;
    }
    // No lap end within 999 ticks; -1 matches no expected tick, so the comparison fails instead of
    // looping on.
    return -1;
}

TEST(KeplerOrbit, LapEndsOnItsTickEvenAHairShortOf360Degrees) {
    // 270 steps of 1.33333 and 250 steps of 1.44 both come to exactly 360 on paper, so rounding in
    // the sum decides. The other two overshoot clearly: 242 x 1.49333 = 361.4 and 338 x 1.06667 =
    // 360.5.
    EXPECT_EQ(lapEndTick(0.25), 270);
    EXPECT_EQ(lapEndTick(0.35), 250);
    EXPECT_EQ(lapEndTick(0.4), 242);
    EXPECT_EQ(lapEndTick(0), 338);
    // At 0.25 the 270th step ends just under 360 degrees, beyond twenty sector angles in radians.
    double degree = 0;
    // The steps are added one by one, since a single multiplication would not gather the same
    // rounding error.
    for (int i = 0; i < 270; ++i)
        degree = nextDegree(degree, angelVelFor(0.25));
    EXPECT_LT(degree, 360);
    EXPECT_GT(degree, 359.999);
    // The previous angle 6.2 lies in sector 19 (6.2 / 0.314159 = 19.7), so the answer 0 means that
    // the lap has closed.
    EXPECT_EQ(sectorIndex(degree * DEGTORAD, 6.2), 0);
}

TEST(KeplerOrbit, SectorIndexAndCrossing) {
    // By its size alone 2.0 would fall in sector 6 (2.0 / 0.314159 = 6.4); a previous angle of 0
    // overrides that.
    EXPECT_EQ(sectorIndex(2.0, 0), 0) << "the first tick from the reset position";
    EXPECT_EQ(sectorIndex(0.314159 * 3.5, 0.9), 3);
    EXPECT_EQ(sectorIndex(0.314159 * 19.5, 6.0), 19);
    // The new angle comes first and the previous one second. The boundary at 0.314159 lies between
    // 0.31 and 0.32, but above both 0.30 and 0.31.
    EXPECT_TRUE(crossedBoundary(0.32, 0.31));
    EXPECT_FALSE(crossedBoundary(0.31, 0.30));
}

TEST(KeplerOrbit, BoundaryPointsLieOutsideTheOrbitOnTheRaysFromTheSun) {
    const OrbitLayout o = layoutFor(0.4);
    // 240 is the height of the Sun's axis, which is why it is taken off again before the points
    // are measured against the orbit.
    const auto b = boundaryPoints(o, 240);
    EXPECT_NEAR(b[0].y, 240, 1e-9);
    EXPECT_NEAR(b[0].x, 270 - 1.2 * (270 - 135), 0.5) << "B0 lies beyond the perihelion";
    for (const rt::Point& p : b)
        EXPECT_GT(pointInOrbit(o, p.x - o.centerX, p.y - 240), 1);
    // Five sectors of 18 degrees make a quarter turn from the perihelion, so this point shows the
    // direction of travel plainly.
    EXPECT_GT(b[5].y, 240) << "the sectors run downward first";
}

TEST(KeplerOrbit, FocalDistance) {
    EXPECT_NEAR(getR1ByAngel(0, 123), 225, 1e-12);
    // The distance is 225(1 - e²) / (1 + e cos): 189 / 1.4 = 135 at the perihelion and 189 / 0.6 =
    // 315 at the aphelion.
    EXPECT_NEAR(getR1ByAngel(0.4, 0), 225 * 0.84 / 1.4, 1e-9);
    EXPECT_NEAR(getR1ByAngel(0.4, 180), 225 * 0.84 / 0.6, 1e-3);
    // cos of 90 x 0.0174533 is about 2e-7, not below 1e-8, so it counts.
    EXPECT_NE(getR1ByAngel(0.5, 90), 225 * 0.75);
}

TEST(KeplerUtils, PointFromDistanceAndAngleZeroesTinyCosines) {
    const rt::Point p = MyUtils::getABFromCRadian(10, 3.14159265358979 / 2);
    // An exact comparison: the cosine of this double is about 6e-17, so an unrounded product would
    // not equal 0.
    EXPECT_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 10);
    const rt::Point q = MyUtils::getABFromCDegree(2, 180);
    EXPECT_NEAR(q.x, -2, 1e-9);
    EXPECT_NEAR(MyUtils::getRadianFromAB({0, 1}, {0, 0}), 1.5707963, 1e-6);
}

std::vector<std::pair<rt::Point, rt::Point>> segments(const rt::Graphics& g) {
    std::vector<std::pair<rt::Point, rt::Point>> out;
    rt::Point at;
    // Replays the pen. A MoveTo only shifts it, and a LineTo yields a segment from the pen's place
    // and moves it on, so gaps in a dashed line appear as jumps between one segment's end and the
    // next one's start.
    for (const auto& c : g.commands()) {
        if (const auto* m = std::get_if<rt::gfx::MoveTo>(&c)) at = m->p;
        if (const auto* l = std::get_if<rt::gfx::LineTo>(&c)) {
            out.emplace_back(at, l->p);
            at = l->p;
        }
    }
    return out;
}

TEST(KeplerUtils, DashedLineCutsItsLastDashAtTheEnd) {
    rt::Graphics g;
    // Dashes of 10 and gaps of 5 start at 0, 15 and 30; the third has only 2 left to cover.
    MyUtils::drawDashLine(g, {0, 0}, {32, 0});
    const auto s = segments(g);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].second, (rt::Point{10, 0}));
    EXPECT_EQ(s[1].first, (rt::Point{15, 0}));
    EXPECT_EQ(s[2].first, (rt::Point{30, 0}));
    EXPECT_EQ(s[2].second, (rt::Point{32, 0}));
    rt::Graphics none;
    MyUtils::drawDashLine(none, {0, 0}, {12, 0});
    EXPECT_EQ(segments(none).size(), 1u) << "12 leaves -3 after one dash and a gap: no second dash";
}

TEST(KeplerUtils, ArrowHeadSitsFifteenBeforeItsApexAndIsTenWide) {
    rt::Graphics g;
    MyUtils::drawPointTriangle(g, {100, 0}, {0, 0}, 0x123456);
    // The fill has to be the first command for the outline after it to be painted in that colour.
    const auto* fill = std::get_if<rt::gfx::BeginFill>(&g.commands().front());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->style.color, 0x123456u);
    const auto s = segments(g);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].first, (rt::Point{100, 0}));
    EXPECT_NEAR(s[0].second.x, 85, 1e-12);
    // The first two segments end at the two base corners, so their distance is the width of the
    // head; the third segment closes the outline.
    EXPECT_NEAR(std::abs(s[0].second.y - s[1].second.y), 10, 1e-12);
}

TEST(KeplerUtils, DisplayHelpers) {
    EXPECT_FALSE(MyUtils::getDOPoint(nullptr));
    MyUtils::setDOAtPoint(nullptr, {1, 2});
    auto box = std::make_shared<rt::Sprite>();
    auto dot = std::make_shared<rt::Sprite>();
    box->graphics().beginFill(0);
    box->graphics().drawRect(0, 0, 200, 100);
    dot->graphics().beginFill(0);
    dot->graphics().drawRect(0, 0, 20, 10);
    EXPECT_FALSE(MyUtils::setDOPosToCenter(*dot)) << "no container";
    box->addChild(dot);
    EXPECT_TRUE(MyUtils::setDOPosToCenter(*dot));
    // Half of the space left over on each axis: (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45.
    EXPECT_EQ(*MyUtils::getDOPoint(dot.get()), (rt::Point{90, 45}));
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(1024, 768, clock);
    auto other = std::make_shared<rt::Sprite>();
    other->graphics().beginFill(0);
    other->graphics().drawRect(0, 0, 24, 8);
    stage->addChild(other);
    EXPECT_TRUE(MyUtils::setDOPosToCenter(*other, stage.get()));
    EXPECT_EQ(*MyUtils::getDOPoint(other.get()), (rt::Point{500, 380}))
        << "the stage's size stands for its bounds";

    // One factor applies to both axes; the call below with two factors sets x and y separately.
    ASSERT_TRUE(MyUtils::scaleDO(*dot, 2));
    EXPECT_EQ(dot->scaleY(), 2);
    ASSERT_TRUE(MyUtils::scaleDO(*dot, 1, 3));
    EXPECT_EQ(dot->scaleX(), 1);
    EXPECT_EQ(dot->scaleY(), 3);
    const auto bad = MyUtils::scaleDO(*dot, std::nan(""));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "错误的缩放参数:NaN  NaN");
    EXPECT_EQ(dot->scaleX(), 1) << "a failed scale changes nothing";
}

} // namespace
