// The geocentric model's document built from its art in both editions, on the virtual clock under a
// host: the clock and its buttons, the boxes, the reset that lines the outer planets up with the
// Sun, and the Back key's removal without init().
#include "physics/qzPhysicsSimE10203/model/Edition.h"
#include "physics/qzPhysicsSimE10203/view/Main.h"
#include "physics/qzPhysicsSimE10203/view/Registration.h"
#include "physics/qzPhysicsSimE10203/view/TrackRun.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE10203;

namespace {

using namespace physicstest;

// Runs the planets' document in steps of its timer on a virtual clock and compares positions,
// angles, visibility and trail lengths before and after. Most tests call start() first, which
// loads the library's text, optionally edited, and creates and initialises the document; the last
// test builds it without a library. Clicks go through the stage input and pass no time themselves,
// so the document's time can be checked to the exact tick. Positions are read relative to each
// part's own parent, and angles are compared after whole turns are taken off.
constexpr double PI = std::numbers::pi;
// One step of the document's timer, 30 ms by the check that 625 of them make 18750. Advancing by
// whole ticks keeps the expected times exact.
constexpr double TICK = Main::RUN_INTERVAL;
// These five carry an epicycle, reached by selfRunner(); the Sun and the Moon run directly on
// their tracks and so are not listed.
const char* const DEFERENTS[] = {"mercuryRun", "venusRun", "marsRun", "jupiterRun", "saturnRun"};
// The three whose planets a reset turns to the direction from the Earth to the Sun.
const char* const OUTER[] = {"marsRun", "jupiterRun", "saturnRun"};
const char* const TRAIL_BOXES[] = {"merCb", "venCb", "marsCb", "jupCb", "satCb"};
const char* const TRAILS[] = {"merTrail", "venTrail", "marsTrail", "jupTrail", "satTrail"};

const char* folderOf(Edition edition) { return edition == Edition::Chinese ? "zh" : "en"; }

// Reads the bytes unchanged. A file that can't be opened gives an empty string rather than an
// error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The angle of a turn, in -pi..pi, so that angles a whole number of turns apart compare equal.
double wrapped(double a) { return std::remainder(a, 2 * PI); }

// Holds the stage, the host and the name space; the document stays null until start() or the test
// itself creates it.
class GeocentricDocument : public ::testing::TestWithParam<Edition> {
protected:
    GeocentricDocument() {
        rt::installStandardFactories(names);
        stage->addChild(host);
    }
    // The name space is a member, so a pointer to it must not stay behind in the class manager for
    // the next test.
    ~GeocentricDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // The edition's art, with `edit` applied to the library's text first.
    void start(const std::function<std::string(std::string)>& edit = {}) {
        // A fatal assertion in here leaves only this function, not the test that called it, so a
        // caller can go on with a null document.
        const Edition edition = GetParam();
        registerClasses(names, edition);
        std::string xml = readFile(fs::path(GEOCENTRIC_ASSETS_DIR) / folderOf(edition) / "library.xml");
        if (edit) xml = edit(xml);
        // The text is loaded from memory under the library's file name, so an edit reaches the
        // document without touching the file on disk.
        ASSERT_TRUE(names.loadFiles({{"library.xml", rt::Bytes(xml.begin(), xml.end())}}));
        doc = names.create<Main>(className(edition, "Main"));
        ASSERT_TRUE(doc);
        host->addChild(doc);
        doc->init();
    }

    // Searches the whole tree below the document, since the stars and boxes need not be its direct
    // children. A part of another type comes back as null.
    template <class T = rt::DisplayObject> std::shared_ptr<T> star(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    std::shared_ptr<TrackRun> run(const std::string& name) const { return star<TrackRun>(name); }
    std::shared_ptr<qzPhysicsUI::SCheckBox> box(const std::string& name) const {
        return star<qzPhysicsUI::SCheckBox>(name);
    }
    // The angle about the parent's origin, which is the centre of the circle the part moves on.
    // Because y grows downwards, a counterclockwise turn on the screen makes it smaller.
    static double angleOf(const rt::DisplayObject& o) { return std::atan2(o.y(), o.x()); }
    // Where each moving part stands: the Sun, the Moon, the epicycle centres and the planets.
    std::map<std::string, rt::Point> positions() const {
        std::map<std::string, rt::Point> out;
        for (const char* name : {"sunRun", "moonRun"})
            out[name] = {run(name)->runner()->x(), run(name)->runner()->y()};
        for (const char* name : DEFERENTS) {
            auto self = run(name)->selfRunner();
            out[name] = {self->x(), self->y()};
            // The planet's point is its offset from the epicycle's centre, not its place on the
            // deferent, so the two motions are compared separately.
            out[std::string(name) + ".planet"] = {self->runner()->x(), self->runner()->y()};
        }
        return out;
    }
    void expectSamePositions(const std::map<std::string, rt::Point>& a,
                             const std::map<std::string, rt::Point>& b) {
        // Walks the names in the first map; one that the second lacks makes at() throw, while
        // extra ones there go unnoticed.
        for (const auto& [name, p] : a) {
            EXPECT_NEAR(b.at(name).x, p.x, 1e-6) << name;
            EXPECT_NEAR(b.at(name).y, p.y, 1e-6) << name;
        }
    }
    void click(const std::string& name) {
        auto o = star(name);
        // A hidden button counts as a failure here, so a test can't press start while pause is
        // shown in its place.
        ASSERT_TRUE(o && o->visible()) << name;
        clickCentre(input, *stage, *o);
    }
    int segments(const std::string& runName) const { return run(runName)->trailSegments(); }
    // Paused at the start: the clock at 0, the orbit boxes on, the trail boxes off and every trail
    // empty and hidden, start shown.
    void expectPausedStart() {
        EXPECT_FALSE(doc->running());
        EXPECT_EQ(doc->currentTotalTime(), 0);
        EXPECT_TRUE(star("startButton")->visible());
        EXPECT_FALSE(star("pauseButton")->visible());
        EXPECT_TRUE(box("epiCb")->checked());
        EXPECT_TRUE(box("defCb")->checked());
        for (const char* name : TRAIL_BOXES)
            EXPECT_FALSE(box(name)->checked()) << name;
        // Hidden and empty are checked apart, because a trail that is merely hidden could still
        // hold its old segments.
        for (const char* name : TRAILS)
            EXPECT_FALSE(star(name)->visible()) << name;
        for (const char* name : DEFERENTS)
            EXPECT_EQ(segments(name), 0) << name;
    }

    // Runs a while, resets, and checks the outer planets on their epicycles against the direction
    // from the Earth to the Sun: right after the reset, and after running again.
    void expectOuterPlanetsAlongTheEarthSunLine() {
        // Stops here if start() failed, since its own assertion did not end the test.
        ASSERT_TRUE(doc);
        click("startButton");
        // Moves everything away from the start first, so that the reset has to bring the line-up
        // about.
        clock.advance(2000);
        click("resetButton");
        // The first round looks right after the reset, the second after 4320 ms of running, which
        // is 144 ticks.
        for (int check = 0; check < 2; ++check) {
            SCOPED_TRACE(check);
            auto sunRun = run("sunRun");
            // The Sun and the Earth may sit in different containers, so both are taken to stage
            // coordinates before the direction is computed.
            const auto sun = sunRun->localToGlobal({sunRun->runner()->x(), sunRun->runner()->y()});
            const auto earth = star("earth")->localToGlobal({0, 0});
            const double direction = std::atan2(sun.y - earth.y, sun.x - earth.x);
            for (const char* name : OUTER) {
                auto self = run(name)->selfRunner();
                // The starting angle is fixed by the reset, so it matches the direction only then;
                // later the planet's present angle has to follow the moving Sun.
                if (check == 0) {
                    EXPECT_NEAR(wrapped(self->initAngle() - direction), 0, 1e-12) << name;
                }
                EXPECT_NEAR(wrapped(angleOf(*self->runner()) - direction), 0, 1e-9) << name;
            }
            // The epicycles turn at the Sun's rate: the planet's offset stays parallel to the line.
            click("startButton");
            clock.advance(4320);
            click("pauseButton");
        }
    }

    // Declared first and so destroyed last, because the stage is built on this clock.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(GeocentricDocument, StartsPausedWithEveryPartFound) {
    start();
    expectPausedStart();
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    clock.advance(3000);
    EXPECT_EQ(doc->currentTotalTime(), 0) << "nothing runs before start";
}

TEST_P(GeocentricDocument, After625TicksTheSunAndTheEpicyclesAreBackAtTheirStart) {
    start();
    // For the Sun, Mercury and Venus the turn is measured on the large circle, for the outer
    // planets on the epicycle; these are the motions that share the Sun's period.
    const double sun = angleOf(*run("sunRun")->runner());
    const double mercury = angleOf(*run("mercuryRun")->runner());
    const double venus = angleOf(*run("venusRun")->runner());
    std::map<std::string, double> outer;
    for (const char* name : OUTER)
        outer[name] = angleOf(*run(name)->selfRunner()->runner());
    click("startButton");
    clock.advance(625 * TICK);
    // 625 * 30 = 18750, the time after which these angles must have made whole turns.
    EXPECT_EQ(doc->currentTotalTime(), 18750);
    EXPECT_NEAR(wrapped(angleOf(*run("sunRun")->runner()) - sun), 0, 1e-9);
    EXPECT_NEAR(wrapped(angleOf(*run("mercuryRun")->runner()) - mercury), 0, 1e-9);
    EXPECT_NEAR(wrapped(angleOf(*run("venusRun")->runner()) - venus), 0, 1e-9);
    for (const char* name : OUTER)
        EXPECT_NEAR(wrapped(angleOf(*run(name)->selfRunner()->runner()) - outer[name]), 0, 1e-9) << name;
}

TEST_P(GeocentricDocument, AfterAResetTheOuterPlanetsPointAlongTheEarthSunLine) {
    start();
    expectOuterPlanetsAlongTheEarthSunLine();
}

TEST_P(GeocentricDocument, TheOuterPlanetsLineUpWhereverTheArtPlacesThem) {
    // The positions keep each planet's distance and are given with y downwards: 44 at 135 degrees
    // becomes -31.113, -31.113. The optional _ce in the patterns lets them match either edition.
    start([](std::string xml) {
        // Mars, Jupiter and Saturn drawn at 135, -100 and 200 degrees on their epicycles.
        const std::pair<const char*, const char*> moves[] = {
            {R"((symbol="qzPhysicsSimE10203_mars(_ce)?") x="44" y="0")", "$1 x=\"-31.113\" y=\"-31.113\""},
            {R"((symbol="qzPhysicsSimE10203_jupiter(_ce)?") x="30" y="0")", "$1 x=\"-5.209\" y=\"29.544\""},
            {R"((symbol="qzPhysicsSimE10203_saturn(_ce)?") x="24" y="0")", "$1 x=\"-22.553\" y=\"8.208\""},
        };
        for (const auto& [from, to] : moves) {
            const std::string edited = std::regex_replace(xml, std::regex(from), to);
            // A pattern that matches nothing would leave the art unchanged, and the test would
            // pass without trying the new places.
            EXPECT_NE(edited, xml) << from;
            xml = edited;
        }
        return xml;
    });
    expectOuterPlanetsAlongTheEarthSunLine();
}

TEST_P(GeocentricDocument, TheDeferentBoxHidesTheDeferentsTheOrbitsAndTheEarthsLabelOnly) {
    start();
    std::vector<std::shared_ptr<rt::DisplayObject>> all;
    // A std::function, because the lambda has to call itself for the children. It lists an object
    // before its children, and the order stays the same for the comparisons below.
    std::function<void(const std::shared_ptr<rt::DisplayObject>&)> collect = [&](const auto& o) {
        all.push_back(o);
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o.get()))
            for (const auto& child : c->childList())
                collect(child);
    };
    collect(doc);
    // Some parts, such as the pause button and the trails, are hidden already, so the state before
    // the click is kept rather than taken as visible.
    std::vector<bool> before;
    for (const auto& o : all)
        before.push_back(o->visible());
    click("defCb");
    EXPECT_FALSE(box("defCb")->checked());
    // Eight objects in all: the Earth's label, the tracks of the Sun and the Moon, and the five
    // deferent tracks added below.
    std::set<const rt::DisplayObject*> expected{star("earthName").get(), run("sunRun")->track().get(),
                                                run("moonRun")->track().get()};
    for (const char* name : DEFERENTS)
        expected.insert(run(name)->track().get());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool hidden = expected.count(all[i].get()) > 0;
        // Every other object must keep its own flag, which shows that the box hides the circles
        // and not a container with the planets in it. The cast turns the vector's bit proxy into a
        // plain bool.
        EXPECT_EQ(all[i]->visible(), hidden ? false : bool(before[i]))
            << all[i]->name() << " " << all[i]->className();
    }
    // The second click must restore exactly the state before the first, without showing what was
    // hidden from the start.
    click("defCb");
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->visible(), bool(before[i])) << all[i]->name();
    // The epicycle box: the five epicycle circles only.
    click("epiCb");
    for (const char* name : DEFERENTS) {
        // The circle goes, but the deferent's track and the planet riding on the epicycle stay.
        EXPECT_FALSE(run(name)->selfRunner()->track()->visible()) << name;
        EXPECT_TRUE(run(name)->track()->visible()) << name;
        EXPECT_TRUE(run(name)->selfRunner()->runner()->visible()) << name;
    }
}

TEST_P(GeocentricDocument, PauseThenStartGoesOnWithoutAJump) {
    start();
    click("startButton");
    EXPECT_TRUE(doc->running());
    EXPECT_TRUE(star("pauseButton")->visible());
    EXPECT_FALSE(star("startButton")->visible());
    clock.advance(10 * TICK);
    click("pauseButton");
    const auto paused = positions();
    // A long wait while paused; a clock that used the time passed since its last step would jump
    // by it after the restart.
    clock.advance(5000);
    EXPECT_EQ(doc->currentTotalTime(), 10 * TICK);
    expectSamePositions(paused, positions());
    click("startButton");
    clock.advance(TICK);
    // Ten ticks before the pause and one after it make 11 * 30 = 330 ms.
    EXPECT_EQ(doc->currentTotalTime(), 11 * TICK)
        << "the clock moves one step, not by the real time that passed";
    const auto sun = run("sunRun");
    // The angle comes from the total time and not from the previous position: the start angle less
    // 330 ms times the turn per millisecond. The minus sign gives the counterclockwise motion.
    EXPECT_NEAR(angleOf(*sun->runner()), wrapped(sun->initAngle() - 11 * TICK * sun->anglePerFixTime()),
                1e-9);
}

TEST_P(GeocentricDocument, ATrailBoxTurnedOnWhilePausedGrowsOnceRunning) {
    start();
    click("marsCb");
    EXPECT_TRUE(star("marsTrail")->visible());
    // Turning the box on shows the trail, but it stays empty as long as no tick moves the planet.
    EXPECT_EQ(segments("marsRun"), 0);
    click("startButton");
    clock.advance(100 * TICK);
    // The bounds leave room for a few ticks that add no segment, such as one that merely sets the
    // trail's first point.
    EXPECT_GT(segments("marsRun"), 90);
    EXPECT_LE(segments("marsRun"), 100) << "at most one segment a tick";
    click("marsCb");
    click("marsCb");
    EXPECT_EQ(segments("marsRun"), 0) << "off and on discards the old trail";
}

TEST_P(GeocentricDocument, AResetWhileRunningReturnsToThePausedStart) {
    start();
    const auto atStart = positions();
    click("startButton");
    // Boxes are changed while the clock runs, so the reset has trails to turn off and the
    // epicycles to show again.
    click("merCb");
    click("satCb");
    click("epiCb");
    clock.advance(200 * TICK);
    // Makes sure that a trail has grown, or the empty trails after the reset would prove nothing.
    EXPECT_GT(segments("mercuryRun"), 0);
    click("resetButton");
    expectPausedStart();
    expectSamePositions(atStart, positions());
    for (const char* name : DEFERENTS)
        EXPECT_TRUE(run(name)->selfRunner()->track()->visible()) << name;
    clock.advance(1000);
    EXPECT_EQ(doc->currentTotalTime(), 0) << "the timer stopped";
}

TEST_P(GeocentricDocument, TheBackKeyLeavesTheTimerRunningUntilInit) {
    start();
    click("startButton");
    clock.advance(10 * TICK);
    host->removeChild(doc); // the Back key: no call into the module
    clock.advance(10 * TICK);
    // Ten ticks on the stage and ten off it: leaving the host does not stop the timer.
    EXPECT_EQ(doc->currentTotalTime(), 20 * TICK);
    host->addChild(doc);
    clock.advance(TICK);
    EXPECT_TRUE(doc->running());
    // This call is what stops the timer and takes the time back to 0 when the document is opened
    // again.
    doc->init();
    expectPausedStart();
}

TEST_P(GeocentricDocument, TheCloseButtonResetsAndGoesBack) {
    start();
    click("startButton");
    click("venCb");
    clock.advance(50 * TICK);
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    // The document has left the host, and the start state checked next must hold although it is
    // off the stage.
    EXPECT_FALSE(doc->parent());
    expectPausedStart();
}

TEST_P(GeocentricDocument, ADocumentWithoutItsArtStartsAndResetsWithDebugLines) {
    // Registers the classes without going through start(), so no library is loaded and the
    // document finds none of its parts.
    registerClasses(names, GetParam());
    doc = names.create<Main>(className(GetParam(), "Main"));
    ASSERT_TRUE(doc) << "the class alone, no library";
    host->addChild(doc);
    doc->init();
    clock.advance(1000);
    // A second init() on the bare document takes the reset path once more; it must get through
    // with the parts absent.
    doc->init();
    EXPECT_FALSE(doc->running());
    // The absent parts are named in the debug output, one from the stars and one from the buttons.
    EXPECT_TRUE(debug.contains("part \"allStars\" missing"));
    EXPECT_TRUE(debug.contains("part \"startButton\" missing"));
}

// The folder names, en and zh, double as the suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(Editions, GeocentricDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& edition) { return std::string(folderOf(edition.param)); });

} // namespace
