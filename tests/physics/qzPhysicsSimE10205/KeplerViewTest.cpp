// The Kepler orbit view on the module's art and the virtual clock: the reset position, the second
// law's lap with its fills (checked as draw commands) and its sounds, the laps that end a hair short
// of 360 degrees, pause and resume, the start sound's dependence on the tick count, the law numbers
// and the silent fill.
#include "physics/qzPhysicsSimE10205/view/ContentRander.h"
#include "physics/qzPhysicsSimE10205/view/Registration.h"
#include "physics/qzPhysicsSimE10205/view/myAS/SmartLine.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace qzPhysicsSimE10205;

namespace {

// Runs the orbit view without a stage or buttons. The fixture loads the English art and creates
// the view; a test then picks a law and an eccentricity, resets, starts and advances the virtual
// clock tick by tick. What the view did is read back from its positions, its count of fill sounds
// and the draw commands kept in one fill layer per sector. The view is built inside the fixture's
// clock scope, so time moves for it only when a test advances the clock.
constexpr double HEIGHT = 480;

// Corners are kept in drawing order, Sun first for a sector's fill. A closing line back to the
// start would add a fourth, so readers test for at least three.
struct Triangle {
    std::uint32_t color;
    std::vector<rt::Point> corners;
};

// The filled polygons of a surface, each with its colour and corners.
std::vector<Triangle> fills(const rt::Graphics& g) {
    std::vector<Triangle> out;
    for (const auto& c : g.commands()) {
        if (const auto* f = std::get_if<rt::gfx::BeginFill>(&c)) out.push_back({f->style.color, {}});
        // Moves and lines before the first fill belong to no polygon, and back() on an empty
        // vector would be undefined.
        if (out.empty()) continue;
        if (const auto* m = std::get_if<rt::gfx::MoveTo>(&c)) out.back().corners.push_back(m->p);
        if (const auto* l = std::get_if<rt::gfx::LineTo>(&c)) out.back().corners.push_back(l->p);
    }
    return out;
}

class KeplerView : public ::testing::Test {
protected:
    KeplerView() {
        rt::installStandardFactories(names);
        registerClasses(names, Edition::English);
        const auto loaded = names.loadFolder(std::filesystem::path(KEPLER_ASSETS_DIR) / "en");
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error());
        view = ContentRander::create();
        // The Sun's axis lies at half this height, y = 240.
        view->setParentHeight(HEIGHT);
        view->showLaw(0);
        view->setEccentricity(0.4);
    }
    // Runs while `names` still exists, so the shared pointer never outlives the name space it may
    // point to.
    ~KeplerView() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Moves the clock by whole animation ticks, so n is the number of steps the running view
    // takes.
    void ticks(int n) { clock.advance(n * ContentRander::TICK_MS); }

    // Law 2 from the reset position with e, started and run one lap and a little more.
    void lap(double e) {
        // Stops after startAnima(); the callers advance the clock themselves. reset() comes after
        // the eccentricity, so the planet starts at the new orbit's perihelion, and before the
        // start, which sounds only while the tick count is zero.
        view->showLaw(2);
        view->setEccentricity(e);
        view->reset();
        view->startAnima();
    }

    void expectAllSectorsFilled() {
        for (int k = 0; k < SECTOR_COUNT; ++k) {
            const auto f = fills(view->fillLayer(k)->graphics());
            // A failed assertion here leaves only this helper; the calling test carries on.
            ASSERT_FALSE(f.empty()) << "sector " << k;
            for (const auto& t : f)
                EXPECT_EQ(t.color, ContentRander::FillColors_arr[k % 2]) << "sector " << k;
        }
        // The loop compares with the view's own table, so the two colours are pinned here as well.
        EXPECT_EQ(ContentRander::FillColors_arr[0], 0x9966FFu);
        EXPECT_EQ(ContentRander::FillColors_arr[1], 0x81007Fu);
    }

    // Whether sector k holds the whole triangle Sun, B(k), B(k+1).
    bool wholeSector(int k) const {
        const auto& b = view->boundaries();
        // The corners are compared exactly, so a slice ending at the planet's place does not
        // count, only the full triangle between two boundary points. Sector 19 wraps round and
        // ends at B0.
        for (const auto& t : fills(view->fillLayer(k)->graphics()))
            if (t.corners.size() >= 3 && t.corners[0] == view->sunPos() && t.corners[1] == b[k] &&
                t.corners[2] == b[(k + 1) % SECTOR_COUNT])
                return true;
        return false;
    }

    rt::VirtualClock clock;
    // Members are destroyed in reverse order: the view goes before the name space it was built
    // from, and the scope before the clock it refers to.
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<ContentRander> view;
};

TEST_F(KeplerView, ResetPutsThePlanetAtThePerihelionAndTheFirstTicksMoveItDown) {
    view->reset();
    // The bisection places the planet only to within a quarter point along x, while y on the axis
    // is exact.
    EXPECT_NEAR(view->planetPos().x, 135, 0.25);
    EXPECT_EQ(view->planetPos().y, HEIGHT / 2);
    EXPECT_EQ(view->sunPos(), (rt::Point{270, 240}));
    EXPECT_NEAR(view->getR1ByAngel(0), 225 * 0.84 / 1.4, 1e-9) << "the focal distance on the current orbit";
    view->startAnima();
    ticks(3);
    EXPECT_GT(view->planetPos().y, HEIGHT / 2);
    // Three steps of 1.49333 make 4.48 degrees, summed from zero at the reset.
    EXPECT_NEAR(view->nowDegree(), 3 * view->angelVel(), 1e-12);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("no symbol"), std::string::npos) << line;
}

TEST_F(KeplerView, FirstTickOfTheSecondLawFillsASliceOfSectorZeroFromThePerihelion) {
    lap(0.4);
    ticks(1);
    const auto f = fills(view->fillLayer(0)->graphics());
    // One tick covers 1.49 of the sector's 18 degrees, so a single slice is expected: Sun,
    // perihelion, present place.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].color, 0x9966FFu);
    EXPECT_EQ(f[0].corners[0], view->sunPos());
    EXPECT_NEAR(f[0].corners[1].x, 135, 0.25);
    EXPECT_EQ(f[0].corners[2], view->planetPos());
}

TEST_F(KeplerView, ALapFillsAllTwentySectorsAndPlaysTheChimeTwentyTimes) {
    for (double e : {0.0, 0.4, 0.7}) {
        // The count runs on across resets, so each round measures from its own starting value.
        const int before = view->fillSoundPlays();
        lap(e);
        EXPECT_EQ(view->fillSoundPlays(), before + 1) << "the start sound";
        // 400 ticks are more than the slowest lap needs, which is 338 at e = 0.
        ticks(400);
        EXPECT_TRUE(view->allFilled()) << e;
        // One sound at the start and one at each of the 19 inner boundaries; the crossing that
        // ends the lap adds none.
        EXPECT_EQ(view->fillSoundPlays(), before + 20) << e;
        expectAllSectorsFilled();
        for (int k = 0; k < SECTOR_COUNT; ++k)
            EXPECT_TRUE(wholeSector(k)) << "sector " << k << " at " << e;
        const rt::Point moving = view->planetPos();
        ticks(5);
        EXPECT_NE(view->planetPos(), moving) << "the planet goes on after the lap";
    }
}

TEST_F(KeplerView, LapsThatEndAHairShortOf360DegreesCompleteOnTheirTick) {
    const struct {
        double e;
        int lastTick;
    } cases[] = {{0.25, 270}, {0.35, 250}};
    for (const auto& c : cases) {
        lap(c.e);
        // Stopping one tick early shows that the lap is not closed too soon, and the next tick
        // that it is not closed late.
        ticks(c.lastTick - 1);
        EXPECT_FALSE(view->allFilled()) << c.e;
        ticks(1);
        EXPECT_TRUE(view->allFilled()) << c.e;
        // The summed angle is still below 360 here, so a test for 360 degrees in the view would
        // miss this lap end.
        EXPECT_LT(view->nowDegree(), 360);
        EXPECT_GT(view->nowDegree(), 359.999);
        EXPECT_TRUE(wholeSector(SECTOR_COUNT - 1)) << c.e;
        expectAllSectorsFilled();
    }
}

TEST_F(KeplerView, PauseAndStartMidLapContinueWithoutAStartSound) {
    lap(0.4);
    // 50 x 1.49333 = 74.7 degrees, and 74.7 / 18 = 4.1, so the planet stops inside sector 4 and
    // the next tick stays there.
    ticks(50);
    view->stopAnima();
    const int plays = view->fillSoundPlays();
    const rt::Point at = view->planetPos();
    ticks(20);
    EXPECT_EQ(view->planetPos(), at) << "paused";
    view->startAnima();
    EXPECT_EQ(view->fillSoundPlays(), plays) << "no start sound mid-lap";
    ticks(1);
    // The next slice of sector 4 starts where the planet stopped.
    const auto f = fills(view->fillLayer(4)->graphics());
    ASSERT_FALSE(f.empty());
    // back() is the newest slice. It has to start at the paused place, or a gap would be left in
    // the sector.
    EXPECT_EQ(f.back().corners[1], at);
    EXPECT_EQ(f.back().corners[2], view->planetPos());
    // With the 51 ticks already run this makes 351, past the 242 a lap takes at e = 0.4.
    ticks(300);
    EXPECT_TRUE(view->allFilled());
    EXPECT_EQ(view->fillSoundPlays(), 20);
    expectAllSectorsFilled();
}

TEST_F(KeplerView, StartSoundFollowsTheTickCountAlone) {
    lap(0.4);
    // No tick has run, so the count is still zero and this start is treated like the first.
    view->stopAnima();
    view->startAnima();
    EXPECT_EQ(view->fillSoundPlays(), 2) << "paused before its first tick: the start plays again";
    view->showLaw(1);
    view->reset();
    view->startAnima();
    EXPECT_EQ(view->fillSoundPlays(), 2) << "only the second law sounds";
}

TEST_F(KeplerView, LawThreeActsAsTwo) {
    // The number is stored as 2, and the parts shown are those of the second law: fills on, axis
    // lines and radius texts off.
    view->showLaw(3);
    EXPECT_EQ(view->lawID(), 2);
    EXPECT_TRUE(view->fillContainer()->visible());
    EXPECT_FALSE(view->semiALine()->visible());
    EXPECT_FALSE(view->r1Text()->visible());
    view->showLaw(1);
    EXPECT_TRUE(view->semiALine()->visible());
    EXPECT_TRUE(view->semiBLine()->visible());
    EXPECT_TRUE(view->centerMarker()->visible());
    EXPECT_TRUE(view->r1Text()->visible());
    EXPECT_FALSE(view->fillContainer()->visible());
    view->showLaw(0);
    EXPECT_FALSE(view->r2Text()->visible());
    EXPECT_FALSE(view->semiBLine()->visible());
}

TEST_F(KeplerView, SoundFlagOffFillsSilently) {
    view->showLaw(2);
    // Set before startAnima(), which would otherwise play the start sound at once.
    view->playSound_flag = false;
    view->reset();
    view->startAnima();
    ticks(400);
    EXPECT_EQ(view->fillSoundPlays(), 0);
    expectAllSectorsFilled();
}

TEST_F(KeplerView, FirstLawDrawsRadiiAndDimensionLines) {
    view->showLaw(1);
    view->reset();
    view->startAnima();
    ticks(40);
    const auto& c = view->lineCanvas()->graphics().commands();
    // The line style has to come first, since it applies to the lines drawn after it.
    const auto* line = std::get_if<rt::gfx::SetLine>(&c.front());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->style.color, 0xFFFFFFu);
    EXPECT_EQ(line->style.thickness, 2);
    const rt::Point planet = view->planetPos(), sun = view->sunPos();
    // The texts sit at the middle of their radii: r1 between Sun and planet, r2 between the empty
    // focus and the planet, both foci being at y = 240.
    EXPECT_EQ(view->r1Text()->x(), (sun.x + planet.x) / 2);
    EXPECT_EQ(view->r2Text()->y(), (240 + planet.y) / 2);
    EXPECT_TRUE(view->fillLayer(0)->graphics().empty()) << "no fills in the first law";
    // The line of a runs right from the centre, 3 short of the aphelion; that of b upward.
    EXPECT_EQ(view->semiALine()->startPoint(), (rt::Point{360, 240}));
    EXPECT_NEAR(view->semiALine()->endPoint().x, 360 + 225 - 3, 1e-9);
    // The end lies at 240 - 206.216 + 3 = 36.784; b is rounded to three decimals, hence the wider
    // tolerance.
    EXPECT_NEAR(view->semiBLine()->endPoint().y, 240 - 206.216 + 3, 5e-4);
    EXPECT_EQ(view->semiALine()->label()->text(), "a");
    EXPECT_EQ(view->semiBLine()->lineColor, 0x4A966Bu);
}

} // namespace
