// The track runners built in a name space: on small fixture symbols (tracks of chosen sizes, a part
// at a chosen place, a deferent runner whose trail surface the test moves) and on the module's art.
#include "physics/qzPhysicsSimE10203/model/Edition.h"
#include "physics/qzPhysicsSimE10203/view/Registration.h"
#include "physics/qzPhysicsSimE10203/view/TrackRun.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

using namespace qzPhysicsSimE10203;

namespace {

constexpr double PI = std::numbers::pi;

// Year with 3.75 means one turn in 18750 ms, so run(9375) lands opposite the start and run(18750)
// back on it. The position tests below count on these numbers.
constexpr RunnerSpec FIXTURE_SELF{"FixtureSelfRun", RunType::Self, TimeType::Year, 3.75, true, ""};
// The false here is fixChange, so the deferent's rate is not added to the epicycle it carries.
constexpr RunnerSpec FIXTURE_DEFERENT{"FixtureRun", RunType::Deferent, TimeType::Year, 3.75, false, ""};

// Tracks are filled rectangles (no stroke), so their bounds are exactly the sizes named.
constexpr const char* FIXTURE = R"(<library>
  <symbol name="dot"><frame><shape><path d="M-1 -1 H1 V1 H-1 Z" fill="#FFFFFF"/></shape></frame></symbol>
  <symbol name="circle201x200" class="fx.Self"><frame>
    <shape name="track"><path d="M-100.5 -100 H100.5 V100 H-100.5 Z" fill="#444444"/></shape>
    <instance name="runner" symbol="dot" x="0" y="-50"/>
  </frame></symbol>
  <symbol name="tall100x300" class="fx.Self"><frame>
    <shape name="track"><path d="M-50 -150 H50 V150 H-50 Z" fill="#444444"/></shape>
    <instance name="runner" symbol="dot" x="0" y="-50"/>
  </frame></symbol>
  <symbol name="epicycle" class="fx.Self"><frame>
    <shape name="track"><path d="M-10 -10 H10 V10 H-10 Z" fill="#444444"/></shape>
    <instance name="runner" symbol="dot" x="10" y="0"/>
  </frame></symbol>
  <symbol name="deferent" class="fx.Deferent"><frame>
    <instance name="runner" symbol="epicycle" x="100" y="0"/>
    <shape name="track"><path d="M-100 -100 H100 V100 H-100 Z" fill="#444444"/></shape>
  </frame></symbol>
  <symbol name="noParts" class="fx.Deferent"><frame/></symbol>
</library>)";

// Measures the place in the parent's coordinates, about the track's centre at the origin. The
// result lies between -pi and pi, and it equals the runner's own angle only on a round track.
double angleOf(const rt::DisplayObject& o) { return std::atan2(o.y(), o.x()); }

// The trail's pixel at a point of the trail's coordinates, unpremultiplied 0xAARRGGBB.
uint32_t pixelAt(const rt::Sprite& trail, double x, double y) {
    // A trail without a bitmap reads as an empty pixel.
    auto bitmap = trail.getChild<rt::Bitmap>("pixels");
    if (!bitmap) return 0;
    // Subtracting the bitmap's place turns trail coordinates into columns and rows: with a bitmap
    // at x = -200, the point x = -10.5 falls in column 189. Just left of or above the bitmap floor
    // gives -1, where a bare cast would give 0 and read the edge.
    return bitmap->bitmapData()->getPixel32(static_cast<int>(std::floor(x - bitmap->x())),
                                            static_cast<int>(std::floor(y - bitmap->y())));
}

// Each test gets its own clock, name space and empty root, so nothing a runner draws or registers
// here carries over to the next test. Nothing moves until a test calls run() or setPos() itself.
class GeocentricRunner : public ::testing::Test {
protected:
    GeocentricRunner() {
        rt::installStandardFactories(names);
        // Both class names build a TrackRun; only the spec handed to it makes it a self or a
        // deferent runner.
        names.registerClass("fx.Self", [] { return std::make_shared<TrackRun>(FIXTURE_SELF); });
        names.registerClass("fx.Deferent", [] { return std::make_shared<TrackRun>(FIXTURE_DEFERENT); });
        // The byte range ends at strlen, so the terminating zero does not become part of the XML.
        rt::FileMap files{{"library.xml", rt::Bytes(FIXTURE, FIXTURE + std::strlen(FIXTURE))}};
        // An ASSERT cannot be used in a constructor, so a failed load is only recorded and the
        // test body still runs.
        EXPECT_TRUE(names.loadFiles(files));
    }
    // The shared name space is static and outlives the test. It is cleared here because this body
    // runs before the member names is destroyed.
    ~GeocentricRunner() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // A symbol that gives no TrackRun is reported by name, and the null pointer is still returned.
    std::shared_ptr<TrackRun> make(const std::string& symbol) {
        auto run = names.create<TrackRun>(symbol);
        EXPECT_TRUE(run) << symbol;
        return run;
    }
    // A deferent runner placed so that its planet starts at (0, 0) of the root, beside a trail
    // surface at the root's origin.
    std::shared_ptr<TrackRun> deferentWithTrail() {
        auto run = make("deferent");
        // The epicycle sits at x = 100 on the deferent and the planet at x = 10 on the epicycle,
        // so -110 + 100 + 10 puts the planet at 0.
        run->setX(-110);
        root->addChild(trail);
        root->addChild(run);
        // Comes after the placing, because the trail's pen starts where the planet stands at this
        // moment.
        run->init(trail);
        return run;
    }

    rt::VirtualClock clock;
    // Declared after the clock it refers to, so that it is also destroyed before it.
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> trail = std::make_shared<rt::Sprite>();
};

TEST_F(GeocentricRunner, A201By200TrackGivesACircleOfRadius100) {
    auto run = make("circle201x200");
    EXPECT_EQ(run->trackA(), 100);
    EXPECT_EQ(run->trackB(), 100);
    // Sixteen clock values, 0 to 18510, spread over nearly one whole turn.
    for (double t = 0; t < 18750; t += 1234) {
        run->run(t);
        EXPECT_NEAR(std::hypot(run->runner()->x(), run->runner()->y()), 100, 1e-9) << t;
    }
}

TEST_F(GeocentricRunner, A100By300TrackReaches150SidewaysAnd50UpAndDown) {
    auto run = make("tall100x300");
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Steps of a tenth of a degree over a full turn. Steps 0, 900, 1800 and 2700 fall on the ends
    // of both axes, which is why the extremes can be compared to within 1e-9.
    for (int i = 0; i < 3600; ++i) {
        run->setPos(i * PI / 1800);
        minX = std::min(minX, run->runner()->x());
        maxX = std::max(maxX, run->runner()->x());
        minY = std::min(minY, run->runner()->y());
        maxY = std::max(maxY, run->runner()->y());
    }
    EXPECT_NEAR(maxX, 150, 1e-9);
    EXPECT_NEAR(minX, -150, 1e-9);
    EXPECT_NEAR(maxY, 50, 1e-9);
    EXPECT_NEAR(minY, -50, 1e-9);
}

TEST_F(GeocentricRunner, APartPlacedAtTheTopStartsAtMinusHalfPiAndTurnsOnce) {
    auto run = make("circle201x200");
    // The art puts the part at (0, -50), and atan2(-50, 0) is -pi/2. Only the direction is taken
    // from the art; the distance comes from the track.
    EXPECT_DOUBLE_EQ(run->initAngle(), -PI / 2);
    run->init();
    EXPECT_NEAR(run->runner()->x(), 0, 1e-9);
    EXPECT_NEAR(run->runner()->y(), -100, 1e-9) << "on the track, not where the art placed it";
    run->run(1);
    // The angle falls as the clock rises, which is counterclockwise on a screen whose y points
    // down.
    EXPECT_NEAR(angleOf(*run->runner()), -PI / 2 - 2 * PI / 18750, 1e-12);
    // run() takes the clock value, not a step. Were the values added up, the earlier run(1) would
    // leave the part about 0.03 off the opposite point.
    run->run(9375);
    EXPECT_NEAR(run->runner()->x(), 0, 1e-9);
    EXPECT_NEAR(run->runner()->y(), 100, 1e-9) << "opposite";
    run->run(18750);
    EXPECT_NEAR(run->runner()->x(), 0, 1e-9);
    EXPECT_NEAR(run->runner()->y(), -100, 1e-9) << "back at the start";
}

TEST_F(GeocentricRunner, InitAfterResetInitAngleUsesTheNewAngle) {
    auto run = make("circle201x200");
    run->resetInitAngle(1.0);
    EXPECT_NEAR(angleOf(*run->runner()), 1.0, 1e-12) << "placed at once";
    run->run(4321);
    // The run has moved the part away, so a return to 1.0 shows that init() uses the replaced
    // angle and not the -pi/2 read from the art.
    run->init();
    EXPECT_NEAR(angleOf(*run->runner()), 1.0, 1e-12);
}

TEST_F(GeocentricRunner, ADeferentRunnerPutsItsTrackBelowItsSelfRunner) {
    auto run = make("deferent");
    // The fixture symbol lists the runner before the track, so this order is made by the deferent
    // runner and not by the art.
    EXPECT_EQ(run->getChildIndex(run->track().get()), 0);
    EXPECT_EQ(run->getChildIndex(run->runner().get()), 1);
    ASSERT_TRUE(run->selfRunner());
    // Both rates are the same here, so adding the deferent's would show as exactly twice the
    // expected value.
    EXPECT_DOUBLE_EQ(run->selfRunner()->anglePerFixTime(), anglePerFixTime(TimeType::Year, 3.75))
        << "fixChange false: the self runner keeps its own rate";
}

TEST_F(GeocentricRunner, ATenthOfAPointAddsNoSegmentAndTheNextStepStartsAtThePen) {
    auto run = deferentWithTrail();
    EXPECT_FALSE(trail->visible()) << "hidden when taken";
    EXPECT_EQ(run->lastDrawPoint(), (rt::Point{0, 0}));
    EXPECT_EQ(run->trailPen(), (rt::Point{0, 0}));
    // Moving the surface moves the planet in the trail's coordinates without moving the runner.
    trail->setX(0.1);
    // Clock value 0 keeps the runner at its start angle, so the surface's shift is the whole step.
    run->run(0);
    EXPECT_EQ(run->trailSegments(), 0) << "a step of exactly 0.1";
    EXPECT_EQ(run->lastDrawPoint(), (rt::Point{-0.1, 0}));
    EXPECT_EQ(run->trailPen(), (rt::Point{0, 0})) << "the pen stays at the last point drawn";
    // The step is measured from the last point seen, -0.1 to -0.3, and its 0.2 is enough to draw.
    // The segment itself starts at the pen, so it runs from 0 to -0.3 and leaves no gap.
    trail->setX(0.3);
    run->run(0);
    EXPECT_EQ(run->trailSegments(), 1);
    EXPECT_EQ(run->trailPen(), (rt::Point{-0.3, 0}));
    // A longer segment shows in the trail's colour, one point wide: a line along y = 0 covers half
    // of the rows above and below it.
    trail->setX(20.3);
    run->run(0);
    EXPECT_EQ(run->trailSegments(), 2);
    for (double y : {-0.5, 0.5}) {
        // x = -10.5 lies near the middle of the segment from -0.3 to -20.3, well away from its
        // ends. Half cover gives an alpha near 128, and the tolerance of 2 takes up rounding in
        // the premultiplied colour.
        const uint32_t argb = pixelAt(*trail, -10.5, y);
        EXPECT_NEAR(int(argb >> 24), 128, 2) << y;
        EXPECT_NEAR(int((argb >> 16) & 0xFF), 0x3E, 2) << y;
        EXPECT_NEAR(int((argb >> 8) & 0xFF), 0x97, 2) << y;
        EXPECT_NEAR(int(argb & 0xFF), 0x58, 2) << y;
    }
    EXPECT_EQ(pixelAt(*trail, -10.5, 1.5), 0u);
    EXPECT_EQ(pixelAt(*trail, -10.5, -1.5), 0u);
}

TEST_F(GeocentricRunner, HidingAndShowingATrailRestartsItEmptyAtThePlanet) {
    auto run = deferentWithTrail();
    run->displayTrail(true);
    // The deferent alone carries the planet about one point per 30 ms tick, far above the tenth
    // that a segment needs.
    for (double t = 30; t <= 3000; t += 30)
        run->run(t);
    EXPECT_GT(run->trailSegments(), 50);
    run->displayTrail(false);
    EXPECT_FALSE(trail->visible());
    for (double t = 3030; t <= 4500; t += 30)
        run->run(t);
    EXPECT_GT(run->trailSegments(), 0) << "the trail goes on while hidden";
    run->displayTrail(true);
    EXPECT_TRUE(trail->visible());
    EXPECT_EQ(run->trailSegments(), 0);
    EXPECT_EQ(pixelAt(*trail, run->trailPen().x, run->trailPen().y), 0u) << "erased";
    const auto& planet = run->selfRunner()->runner();
    // The planet's x and y belong to the self runner, so that object converts them. Root and trail
    // both lie at the origin, which makes global and trail coordinates the same.
    const rt::Point at = run->selfRunner()->localToGlobal({planet->x(), planet->y()});
    EXPECT_NEAR(run->trailPen().x, at.x, 1e-9);
    EXPECT_NEAR(run->trailPen().y, at.y, 1e-9);
    // A second init() keeps the surface and its visibility, and empties it.
    auto other = std::make_shared<rt::Sprite>();
    // Draws once more, so that the zero count after init() comes from init() and not from the show
    // before it.
    run->run(5000);
    run->init(other);
    EXPECT_EQ(run->trail(), trail);
    EXPECT_TRUE(trail->visible());
    EXPECT_EQ(run->trailSegments(), 0);
    EXPECT_EQ(other->numChildren(), 0);
}

TEST_F(GeocentricRunner, RunnersWithoutPartsOrTrailDoNothing) {
    auto run = make("noParts");
    ASSERT_TRUE(run);
    // These calls come before init() on purpose: with neither track, runner nor trail, each has to
    // return without touching a null part.
    run->run(30);
    run->displayTrail(true);
    run->displaySelfTrack(false);
    run->init(trail);
    EXPECT_EQ(trail->numChildren(), 0) << "no canvas without a self runner";
    EXPECT_TRUE(debug.contains("part \"track\" missing"));
    auto deferent = make("deferent");
    deferent->run(30);
    deferent->displayTrail(true);
    EXPECT_FALSE(deferent->trail()) << "a run or a show before the first init() has no trail";
}

struct ArtCase {
    const char* deferent;
    // Mercury's 0.1143 and Venus's 0.07122 include the deferent's rate. The outer planets have 2
    // pi / 18750 * 30, about 0.01005.
    double epicycleTurnPerTick; // radians the planet turns about the epicycle's centre in 30 ms
};

class GeocentricArtRunner : public ::testing::TestWithParam<ArtCase> {
protected:
    GeocentricArtRunner() {
        rt::installStandardFactories(names);
        registerClasses(names, Edition::English);
        EXPECT_TRUE(names.loadFolder(std::filesystem::path(GEOCENTRIC_ASSETS_DIR) / "en"));
    }
    // Same duty as in the fixture above: the static pointer is cleared while names still exists.
    ~GeocentricArtRunner() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
};

TEST_P(GeocentricArtRunner, TheEpicycleTurnsAtItsRate) {
    auto run = names.create<TrackRun>(assetName(Edition::English, GetParam().deferent));
    ASSERT_TRUE(run && run->selfRunner());
    auto self = run->selfRunner();
    // Cuts in before the last three letters, so "MercuryRun" becomes "MercurySelfRun".
    EXPECT_EQ(self->className(),
              std::string(GetParam().deferent).insert(std::strlen(GetParam().deferent) - 3, "Self"));
    EXPECT_NEAR(self->anglePerFixTime() * 30, GetParam().epicycleTurnPerTick, 5e-5);
    run->init();
    run->run(30);
    // Start minus present angle is positive because the angle falls. The plain difference holds as
    // long as the step does not cross the jump of atan2 at pi.
    EXPECT_NEAR(self->initAngle() - angleOf(*self->runner()), self->anglePerFixTime() * 30, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Planets, GeocentricArtRunner,
                         ::testing::Values(ArtCase{"MercuryRun", 0.1143}, ArtCase{"VenusRun", 0.07122},
                                           ArtCase{"MarsRun", 0.01005}, ArtCase{"JupiterRun", 0.01005},
                                           ArtCase{"SaturnRun", 0.01005}),
                         [](const auto& planet) { return std::string(planet.param.deferent); });

TEST(GeocentricArt, EveryRunnerWritesItsDebugLineOnceWhenBuilt) {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    // In place before the runner is created, since the lines are written while it is being built.
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::installStandardFactories(names);
    registerClasses(names, Edition::Chinese);
    ASSERT_TRUE(names.loadFolder(std::filesystem::path(GEOCENTRIC_ASSETS_DIR) / "zh"));
    ASSERT_TRUE(names.create(assetName(Edition::Chinese, "MarsRun")));
    // Compares the whole list, so a repeated line, an extra one or the other order fails.
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{"MarsSelfRun", "mars"}))
        << "the self runner is built first";
    qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr);
}

} // namespace
