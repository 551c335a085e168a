// The CT scanning's document built from its art in both editions, on the virtual clock, driven by
// the pointer: the start, turning the ring, manual scans up to 20, automatic series and their cover,
// the mode check boxes, the step buttons, and init() in the middle of a series.
#include "physics/qzPhysicsSimE40301/model/Edition.h"
#include "physics/qzPhysicsSimE40301/view/Main.h"
#include "physics/qzPhysicsSimE40301/view/ScanResult.h"
#include "physics/qzPhysicsSimE40301/view/XRay.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE40301;

namespace {

using namespace physicstest;

// The parameter of a whole run: `edition` picks the class names through className(), `folder` the
// art under CT_ASSETS_DIR and also the suffix of the test's name.
struct EditionCase {
    Edition edition;
    const char* folder;
    const char* firstPart; // the list's first label as the display shows it
};

// Builds the document the way a name space builds it and puts it on a real stage, so that the
// tests reach it through pointer input and read the result back from its named parts. The helpers
// look parts up by name on each call and keep no copies.
class CtDocument : public ::testing::TestWithParam<EditionCase> {
protected:
    // The classes are registered before the art is loaded and the document created by name, and
    // the document is under the host on the stage before init() runs.
    CtDocument() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        const Edition e = GetParam().edition;
        // Main's constructor takes the edition, so it needs a factory of its own; the classes
        // below are registered by type alone.
        names.registerClass(className(e, "Main"), [e] { return std::make_shared<Main>(e); });
        names.registerClass<XRay>(className(e, "XRay"));
        names.registerClass<ScanResult>(className(e, "ScanResult"));
        names.registerClass<qzPhysicsUI::SCheckBox>(className(e, "sim.SCheckBox"));
        // A constructor cannot use ASSERT_, which returns from its function, so a failed load is
        // only recorded here. If no document comes out, `doc` stays null and each test's opening
        // ASSERT_TRUE(doc) stops it.
        EXPECT_TRUE(names.loadFolder(fs::path(CT_ASSETS_DIR) / GetParam().folder));
        stage->addChild(host);
        doc = names.create<Main>(className(e, "Main"));
        if (!doc) return;
        host->addChild(doc);
        doc->init();
    }
    // The class manager holds a pointer to the member `names`. This body runs before the members
    // are destroyed, so the pointer is cleared while its target still exists.
    ~CtDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Gives null both when no descendant has the name and when the one found is not a T.
    template <class T = rt::DisplayObject> std::shared_ptr<T> find(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    std::string textOf(const std::string& name) const {
        auto field = find<rt::TextField>(name);
        return field ? field->text() : "(missing)";
    }
    // Null counts as not live, because the cast of a null pointer is null and the filters are then
    // not read. A part that takes the pointer but still carries a filter is not live either.
    static bool live(const std::shared_ptr<rt::DisplayObject>& o) {
        auto* i = dynamic_cast<rt::InteractiveObject*>(o.get());
        return i && i->mouseEnabled() && o->filters().empty();
    }
    // Exactly one filter is required, so greying twice without removing the first filter would
    // show up here. This is not the opposite of live(): a part only half switched off is neither.
    static bool greyed(const std::shared_ptr<rt::DisplayObject>& o) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o.get());
        return c && !c->mouseEnabled() && !c->mouseChildren() && o->filters().size() == 1;
    }
    int strips() const { return find<ScanResult>("scanResult")->imageContainer()->numChildren(); }
    // The angles of the strips in the picture, earliest first.
    std::vector<int> stripAngles() const {
        // A strip's direction is its holder's rotation, which can be negative: -90 is read as 270.
        // Rounding to the nearest degree removes floating-point noise, but it would also turn a
        // strip laid at 89.7 into 90.
        std::vector<int> out;
        for (const auto& holder : find<ScanResult>("scanResult")->imageContainer()->childList())
            out.push_back(static_cast<int>(
                std::lround(holder->rotation() < 0 ? holder->rotation() + 360 : holder->rotation())));
        return out;
    }
    // The press goes to the stage at the part's centre and not to the part itself, so whatever
    // lies on top there receives it. A failed ASSERT_ leaves only this helper; the calling test
    // goes on.
    void click(const std::string& name) {
        auto o = find(name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    void choosePart(int row) {
        auto display = find("partSelectUI");
        ASSERT_TRUE(display);
        clickCentre(input, *stage, *display);
        auto list = doc->partList()->list();
        ASSERT_TRUE(list && list->visible());
        clickCentre(input, *stage, *doc->partList()->rowAt(row));
    }
    // The part's origin in stage coordinates, the centre from which the tests measure the ring's
    // angles.
    rt::Point partAt() const {
        auto p = find("part");
        return p->localToGlobal({0, 0});
    }
    // Presses the ring on its gantry above the part, moves to each point and releases at the last.
    void drag(std::vector<rt::Point> to) {
        // `to` must hold at least one point, since the release reads its last element.
        const rt::Point c = partAt();
        input.move(c.x, c.y - 184);
        input.press(c.x, c.y - 184);
        for (const auto& p : to)
            input.move(p.x, p.y);
        input.release(to.back().x, to.back().y);
    }
    // In manual mode each click is one scan; in automatic mode a single click starts a whole
    // series.
    void scanTimes(int n) {
        for (int i = 0; i < n; ++i)
            click("scanButton");
    }
    // A click toggles the box, so this switches automatic mode on only while the box is unchecked.
    void checkAuto() { click("autoCb"); }

    // The order of declaration counts: the clock scope and the stage take `clock`, and the input
    // takes `stage`, so each must come after what it is built from.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(CtDocument, StartsInManualModeOnTheRibCageWithAnEmptyPicture) {
    ASSERT_TRUE(doc);
    // The same list of expectations serves for the start, the reset and init(), which proves that
    // both lead back to the very state the document started in. `when` tells in a failure which of
    // the three it was.
    auto check = [&](const char* when) {
        EXPECT_TRUE(doc->manualMode()) << when;
        EXPECT_FALSE(doc->autoMode()) << when;
        EXPECT_TRUE(find<qzPhysicsUI::SCheckBox>("manualCb")->checked()) << when;
        EXPECT_FALSE(find<qzPhysicsUI::SCheckBox>("autoCb")->checked()) << when;
        EXPECT_EQ(doc->partList()->selectedLabel(), GetParam().firstPart) << when;
        EXPECT_EQ(find<rt::MovieClip>("part")->currentFrameLabel(), "cage") << when;
        EXPECT_EQ(textOf("scanCountTxt"), "0") << when;
        EXPECT_EQ(textOf("manualAngleTxt"), "0") << when;
        EXPECT_EQ(textOf("numberOfScanTxt"), "2") << when;
        // The step between scans is 360 divided by the number of scans: 360 / 2 = 180.
        EXPECT_EQ(textOf("sepTxt"), "180") << when;
        EXPECT_EQ(strips(), 0) << when;
        EXPECT_TRUE(greyed(find("autoScanParam"))) << when;
        EXPECT_TRUE(live(find("manualScanParam"))) << when;
        EXPECT_TRUE(live(find("scanButton"))) << when;
        EXPECT_FALSE(doc->cover()->visible()) << when;
        EXPECT_EQ(find("xRay")->rotation(), 0) << when;
    };
    check("at the start");
    EXPECT_EQ(find("part")->scaleX(), 0.95);
    // The cover must be the last child to take presses meant for the parts below it; the part list
    // comes next, so that its open rows lie over the rest.
    EXPECT_EQ(doc->getChildAt(doc->numChildren() - 1), doc->cover()) << "the cover lies on top";
    EXPECT_EQ(doc->getChildAt(doc->numChildren() - 2), doc->partList());
    EXPECT_NEAR(find("partSelectUI")->localToGlobal({0, 0}).x, 42.1, 1e-9);
    // These steps move the part, the ring, the mode and the number of scans away from the start.
    // The three strips are already gone before the reset, because checking a mode box clears the
    // picture.
    choosePart(1);
    drag({{700, 324}});
    scanTimes(3);
    checkAuto();
    click("numRightButton");
    click("resetButton");
    check("after reset");
    checkAuto();
    doc->init();
    check("after init()");
}

// The shown angle runs from 0 to 359 while the ring's own rotation may be negative, so a pointer
// to the left shows 270 at a rotation of -90. The cases run on one document without a reset
// between them: only the last pointer position decides the angle.
TEST_P(CtDocument, DraggingTheRingTurnsItTowardsThePointer) {
    ASSERT_TRUE(doc);
    const rt::Point c = partAt();
    const struct {
        double dx, dy;
        const char* shown;
        double rotation;
    } cases[] = {{100, 0, "90", 90},
                 {-100, 0, "270", -90},
                 {0, 100, "180", 180},
                 {0, -100, "0", 0},
                 // far off the ring: the drag goes on while the button is held
                 {-300, -300, "315", -45}};
    for (const auto& k : cases) {
        drag({{c.x + k.dx, c.y + k.dy}});
        EXPECT_EQ(textOf("manualAngleTxt"), k.shown) << k.dx << "," << k.dy;
        EXPECT_NEAR(find("xRay")->rotation(), k.rotation, 1e-9) << k.dx << "," << k.dy;
    }
    // This point would give 90 if the drag were still on.
    input.move(c.x + 100, c.y);
    EXPECT_EQ(textOf("manualAngleTxt"), "315") << "after the release a move turns nothing";
}

TEST_P(CtDocument, ARotationOf89Point7ScansAndShows89) {
    ASSERT_TRUE(doc);
    const rt::Point c = partAt();
    // Angles count clockwise from straight up and y grows downwards, hence sin for x and minus cos
    // for y. At a distance of 150 the pointer is about 150 to the right and 0.8 above the part.
    const double a = 89.7 * std::numbers::pi / 180;
    drag({{c.x + 150 * std::sin(a), c.y - 150 * std::cos(a)}});
    EXPECT_NEAR(find("xRay")->rotation(), 89.7, 1e-6);
    // The ring keeps the fraction, but the shown angle and the scan drop it. Rounding would give
    // 90 in both places.
    EXPECT_EQ(textOf("manualAngleTxt"), "89");
    EXPECT_EQ(doc->manualAngle(), 89);
    scanTimes(1);
    EXPECT_EQ(stripAngles(), std::vector<int>{89});
    EXPECT_EQ(textOf("scanCountTxt"), "1");
    EXPECT_TRUE(find<XRay>("xRay")->pan()->visible()) << "the ring flashes";
    clock.advance(200);
    EXPECT_FALSE(find<XRay>("xRay")->pan()->visible());
}

TEST_P(CtDocument, TheTwentiethManualScanGreysScanUntilAPartChoiceACheckOrReset) {
    ASSERT_TRUE(doc);
    // The actions run in turn on one document, so the second choice of row 2 picks the part
    // already selected and must clear the picture all the same.
    const std::vector<std::pair<const char*, std::function<void()>>> revivers{
        {"a part choice", [&] { choosePart(2); }},
        {"the same part again", [&] { choosePart(2); }},
        {"a check", [&] { checkAuto(); }},
        {"reset", [&] { click("resetButton"); }},
    };
    for (const auto& [what, revive] : revivers) {
        // The check in the list leaves automatic mode on, so manual mode is switched back before
        // the next round.
        if (!doc->manualMode()) click("manualCb");
        scanTimes(19);
        EXPECT_TRUE(live(find("scanButton"))) << what;
        scanTimes(1);
        EXPECT_EQ(textOf("scanCountTxt"), "20") << what;
        EXPECT_FALSE(live(find("scanButton"))) << what;
        // A 21st press on the greyed button must add nothing.
        scanTimes(1);
        EXPECT_EQ(strips(), 20) << what << ": at most 20 strips";
        revive();
        EXPECT_TRUE(live(find("scanButton"))) << what;
        EXPECT_EQ(textOf("scanCountTxt"), "0") << what;
        EXPECT_EQ(strips(), 0) << what;
    }
    EXPECT_EQ(find<rt::MovieClip>("part")->currentFrameLabel(), "cage") << "after reset";
}

// Scans fall every 500 ms starting 500 ms after the press, and the series ends one more interval
// after the last: (2 + 1) * 500 = 1500. Stepping 499 and then 1 ms pins each moment exactly.
TEST_P(CtDocument, ASeriesOfTwoScans0And180ThenEndsAt1500Ms) {
    ASSERT_TRUE(doc);
    checkAuto();
    EXPECT_FALSE(doc->manualMode());
    EXPECT_TRUE(greyed(find("manualScanParam")));
    EXPECT_TRUE(live(find("autoScanParam")));
    click("scanButton");
    EXPECT_TRUE(doc->cover()->visible());
    clock.advance(499);
    EXPECT_EQ(strips(), 0);
    clock.advance(1);
    EXPECT_EQ(stripAngles(), std::vector<int>{0});
    clock.advance(500);
    EXPECT_EQ(stripAngles(), (std::vector<int>{0, 180}));
    EXPECT_EQ(textOf("manualAngleTxt"), "180") << "the shown angle follows a series";
    EXPECT_TRUE(doc->cover()->visible());
    clock.advance(499);
    EXPECT_TRUE(doc->seriesRunning());
    clock.advance(1);
    EXPECT_FALSE(doc->seriesRunning());
    EXPECT_FALSE(doc->cover()->visible());
    EXPECT_EQ(textOf("scanCountTxt"), "2");
    // A second series clears the first picture before its first scan.
    click("scanButton");
    // No time has passed since the press, so the clearing and the ring's return from 180 to 0
    // happen in the click itself and not at the first scan.
    EXPECT_EQ(strips(), 0);
    EXPECT_EQ(find("xRay")->rotation(), 0);
    clock.advance(1500);
    EXPECT_EQ(stripAngles(), (std::vector<int>{0, 180}));
}

TEST_P(CtDocument, ASeriesOfFifteenScansEvery24DegreesAndEndsAt8Seconds) {
    ASSERT_TRUE(doc);
    checkAuto();
    for (int i = 0; i < 5; ++i)
        click("numLeftButton");
    EXPECT_EQ(textOf("numberOfScanTxt"), "2") << "the left button stops at 2";
    // The right button does not add one at a time: six clicks lead from 2 to 15.
    for (int i = 0; i < 6; ++i)
        click("numRightButton");
    EXPECT_EQ(textOf("numberOfScanTxt"), "15");
    EXPECT_EQ(textOf("sepTxt"), "24");
    click("scanButton");
    // The fifteenth scan falls at 15 * 500 = 7500 ms and the end at 16 * 500 = 8000, so 1 ms
    // before the end the picture is complete and the cover still up.
    clock.advance(7999);
    std::vector<int> expected;
    for (int k = 0; k < 15; ++k)
        expected.push_back(24 * k);
    EXPECT_EQ(stripAngles(), expected);
    EXPECT_TRUE(doc->cover()->visible());
    clock.advance(1);
    EXPECT_FALSE(doc->cover()->visible());
    for (int i = 0; i < 5; ++i)
        click("numRightButton");
    EXPECT_EQ(textOf("numberOfScanTxt"), "20") << "the right button stops at 20";
    EXPECT_EQ(textOf("sepTxt"), "18");
    EXPECT_EQ(strips(), 15) << "changing n leaves the picture";
}

TEST_P(CtDocument, DuringASeriesTheCoverTakesEveryPress) {
    ASSERT_TRUE(doc);
    checkAuto();
    click("scanButton");
    // At 600 ms the first scan is done and the second, due at 1000, is pending, which is why one
    // strip is expected after the presses.
    clock.advance(600);
    for (const char* name : {"resetButton", "closeAppButton", "manualCb", "autoCb", "numRightButton",
                             "scanButton", "partSelectUI"})
        click(name);
    drag({{partAt().x + 100, partAt().y}});
    EXPECT_EQ(host->backs, 0);
    EXPECT_FALSE(doc->partList()->isOpen());
    EXPECT_TRUE(doc->autoMode());
    EXPECT_EQ(textOf("numberOfScanTxt"), "2");
    EXPECT_EQ(strips(), 1);
    // This reaches 1600 ms, past the end at 1500: the presses neither stopped nor delayed the
    // series.
    clock.advance(1000);
    EXPECT_EQ(stripAngles(), (std::vector<int>{0, 180}));
    EXPECT_FALSE(doc->cover()->visible());
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1) << "after the series the close button works";
}

// Both modes off is a state of its own: the ring and the scan button do nothing, but the picture
// stays until a box is checked again.
TEST_P(CtDocument, UncheckingTheCheckedBoxLeavesBothModesOff) {
    ASSERT_TRUE(doc);
    scanTimes(2);
    click("manualCb");
    EXPECT_FALSE(doc->manualMode());
    EXPECT_FALSE(doc->autoMode());
    EXPECT_TRUE(greyed(find("manualScanParam")));
    EXPECT_TRUE(greyed(find("autoScanParam")));
    drag({{partAt().x + 100, partAt().y}});
    EXPECT_EQ(find("xRay")->rotation(), 0) << "dragging does nothing";
    scanTimes(1);
    EXPECT_EQ(strips(), 2) << "the picture and count stay";
    EXPECT_EQ(textOf("scanCountTxt"), "2");
    click("autoCb");
    EXPECT_TRUE(doc->autoMode());
    EXPECT_EQ(strips(), 0) << "a check clears the picture";
}

TEST_P(CtDocument, InitInTheMiddleOfASeriesStopsIt) {
    ASSERT_TRUE(doc);
    checkAuto();
    click("scanButton");
    clock.advance(600);
    // Called between the first scan and the second, so a scan is still pending when the document
    // starts over.
    doc->init();
    EXPECT_FALSE(doc->seriesRunning());
    EXPECT_FALSE(doc->cover()->visible());
    EXPECT_TRUE(doc->manualMode());
    // Long enough for everything left of the old series to have run; a leftover scan would add a
    // strip to the fresh picture.
    clock.advance(2000);
    EXPECT_EQ(strips(), 0);
    EXPECT_EQ(textOf("scanCountTxt"), "0");
    scanTimes(1);
    EXPECT_EQ(strips(), 1) << "the scan button takes the pointer again";
}

TEST_P(CtDocument, AnUnreadableStepFallsBackTo360OverNWithADebugLine) {
    ASSERT_TRUE(doc);
    // Capturing starts here, after the fixture has built the document, so the start's own debug
    // lines are not among those searched.
    rt::test::DebugCapture debug;
    checkAuto();
    // One click leads from 2 to 4 scans, so the fallback step is 360 / 4 = 90 and the series ends
    // at (4 + 1) * 500 = 2500 ms.
    click("numRightButton");
    find<rt::TextField>("sepTxt")->setText("ninety");
    click("scanButton");
    clock.advance(2500);
    EXPECT_EQ(stripAngles(), (std::vector<int>{0, 90, 180, 270}));
    EXPECT_TRUE(debug.contains("ninety"));
}

// A document whose art lacks every part: it starts, takes a reset and a scan press, and says what is missing.
TEST(CtDocumentWithoutArt, StartsAndTakesClicksWithDebugLines) {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    auto host = std::make_shared<TestHost>();
    // Made directly and not through a name space, so onConstructed() has to be called by hand
    // before init().
    auto doc = std::make_shared<Main>(Edition::English);
    host->addChild(doc);
    doc->onConstructed();
    doc->init();
    for (const char* name : {"scanButton", "resetButton", "numRightButton"}) {
        // There is no stage or pointer here: bare sprites take the buttons' names and the click is
        // dispatched on them directly.
        auto target = std::make_shared<rt::Sprite>();
        target->setName(name);
        doc->addChild(target);
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        target->dispatchEvent(click);
    }
    // Gives work delayed by the clicks time to run; the scan press must still count nothing.
    clock.advance(1000);
    EXPECT_EQ(doc->scanCount(), 0);
    EXPECT_TRUE(debug.contains("part \"xRay\" missing"));
}

// The folder becomes part of the test's name, so it must differ between the editions and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, CtDocument,
                         ::testing::Values(EditionCase{Edition::English, "en", "rib cage"},
                                           EditionCase{Edition::Chinese, "zh", "肋骨籃"}),
                         [](const auto& e) { return std::string(e.param.folder); });

} // namespace
