// The Kepler's-laws document on its art in both editions, under a host on a stage: the eccentricity
// text, the state table after construction and after init(), the law buttons, start, pause and
// reset, the panels' toggles, and the unwired quit button.
#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10205/view/ContentRander.h"
#include "physics/qzPhysicsSimE10205/view/LawPanels.h"
#include "physics/qzPhysicsSimE10205/view/Main.h"
#include "physics/qzPhysicsSimE10205/view/MyEvent.h"
#include "physics/qzPhysicsSimE10205/view/Registration.h"
#include "physics/qzPhysicsSimE10205/view/myAS/SmartLine.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qzPhysicsSimE10205;

namespace {

using namespace physicstest;

TEST(KeplerText, EccentricityTextPadsToTwoDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"}, {0.05, "0.05"}, {0.4, "0.40"}, {0.7, "0.70"}, {0.33, "0.33"}, {1, "1.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(eccentricityText(c.value), c.text) << c.value;
}

TEST(KeplerEvent, CopiesCarryAllFlagsAndTheTextNamesTheFirstLawFlags) {
    MyEvent e(MyEvent::LAW1CONCHANGED);
    EXPECT_TRUE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    EXPECT_FALSE(e.showSemiA || e.showSemiB || e.showCenter || e.playSound_flag);
    e.showSemiB = true;
    e.playSound_flag = true;
    // Copied after the flags are set, so a copy that carried only the event's type would show
    // false for both.
    const MyEvent copy = e;
    EXPECT_TRUE(copy.showSemiB);
    EXPECT_TRUE(copy.playSound_flag);
    // playSound_flag is true in this event and yet absent from the text, which lists only the
    // three first-law flags.
    EXPECT_EQ(copy.toString(),
              "[MyEvent type=\"law1conchanged\" showSemiA=false showSemiB=true showCenter=false]");
}

// Puts the document on a stage under a test host but leaves init() to the tests, so that the state
// between construction and init() can be looked at.
class KeplerDocument : public ::testing::TestWithParam<Edition> {
protected:
    KeplerDocument() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        const Edition edition = GetParam();
        registerClasses(names, edition);
        const auto loaded = names.loadFolder(std::filesystem::path(KEPLER_ASSETS_DIR) /
                                             (edition == Edition::Chinese ? "zh" : "en"));
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error());
        doc = names.create<Main>(className(edition, "Main"));
        EXPECT_TRUE(doc);
        // A constructor cannot stop the test, so it leaves the pointers below null, and each test
        // begins by asserting doc.
        if (!doc) return;
        host->addChild(doc);
        view = doc->content();
        slider = part<qzPhysicsUI::HScrollBar>("eccentricitySlider");
        law1 = part<law1ControlPanel_23>("law1ControlPanel");
        law2 = part<law2ControlPanel_34>("law2ControlPanel");
    }
    // Clears the static pointer before the member names goes away.
    ~KeplerDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Searches the whole tree below the document. A missing name and a part of another type both
    // give null.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    // The click goes through the stage's input at the part's centre and not straight to a handler.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void click(const std::string& name) {
        auto o = part(name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    // Reads the part's own flag, so a part inside a hidden panel can still count as shown.
    bool shown(const std::string& name) const { return part(name)->visible(); }
    // A part counts as enabled only if it carries no filter, the mark of a greyed part, and, when
    // it is interactive, also takes the mouse.
    static bool enabled(const rt::DisplayObject& o) {
        const auto* i = dynamic_cast<const rt::InteractiveObject*>(&o);
        return o.filters().empty() && (!i || i->mouseEnabled());
    }
    bool enabled(const std::string& name) const { return enabled(*part(name)); }
    std::string text() const { return part<rt::TextField>("eccentricity_txt")->text(); }
    // The slider moved by hand to a value, with its notification.
    void slide(double value) {
        // The value is set before the event goes out, so a listener that reads the slider finds
        // the new one.
        slider->setValue(value);
        slider->dispatchEvent(qzPhysicsEvents::ScrollBarEvent(qzPhysicsEvents::ScrollBarEvent::SCROLL));
    }
    bool toggled(const char* name) const { return part<qzPhysicsUI::SelectButton>(name)->isSelected; }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    // The stage takes the clock and the input takes the stage, so these members must keep their
    // order.
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
    std::shared_ptr<ContentRander> view;
    std::shared_ptr<qzPhysicsUI::HScrollBar> slider;
    std::shared_ptr<law1ControlPanel_23> law1;
    std::shared_ptr<law2ControlPanel_34> law2;
};

TEST_P(KeplerDocument, ConstructionAndInitLeaveDifferentScreens) {
    ASSERT_TRUE(doc);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    // After construction.
    EXPECT_FALSE(shown("start_btn"));
    EXPECT_FALSE(shown("pause_btn"));
    EXPECT_FALSE(shown("reset_btn"));
    EXPECT_TRUE(enabled("first_btn"));
    EXPECT_TRUE(enabled("second_btn"));
    EXPECT_TRUE(enabled("eccentricitySlider"));
    // The slider already stands at 0.4 although no text has been written yet; init() brings the
    // two together.
    EXPECT_DOUBLE_EQ(slider->value(), 0.4);
    EXPECT_TRUE(enabled("sound_cb"));
    EXPECT_FALSE(law1->visible());
    EXPECT_FALSE(law2->visible());
    for (const char* t : {"semiA_cb", "semiB_cb", "centre_cb", "sound_cb"})
        EXPECT_FALSE(toggled(t)) << t;
    EXPECT_EQ(text(), "") << "construction writes no eccentricity text";
    // The view is laid over the drawing area: same x, with the sun at half its height.
    EXPECT_EQ(view->x(), part("drawArea_mc")->x());
    EXPECT_EQ(view->sunPos().y, part("drawArea_mc")->height() / 2);
    EXPECT_EQ(doc->getChildIndex(view.get()), doc->numChildren() - 1)
        << "the view lies above the placed parts";

    doc->init();
    EXPECT_TRUE(shown("start_btn"));
    EXPECT_FALSE(shown("pause_btn"));
    EXPECT_FALSE(shown("reset_btn"));
    EXPECT_TRUE(enabled("first_btn"));
    EXPECT_TRUE(enabled("second_btn"));
    EXPECT_TRUE(enabled("eccentricitySlider"));
    EXPECT_TRUE(enabled("sound_cb"));
    EXPECT_FALSE(law1->visible());
    EXPECT_FALSE(law2->visible());
    for (const char* t : {"semiA_cb", "semiB_cb", "centre_cb", "sound_cb"})
        EXPECT_TRUE(toggled(t)) << t;
    EXPECT_EQ(text(), "0.40");
    EXPECT_EQ(view->lawID(), 0);
    // The sun is at x = 270 and half the long axis is 225, so at eccentricity 0.4 the planet
    // starts at 270 - 225 * (1 - 0.4) = 135, its nearest point to the sun.
    EXPECT_NEAR(view->planetPos().x, 135, 0.25);
}

TEST_P(KeplerDocument, SliderWritesTheTextAndLaysOutTheOrbit) {
    ASSERT_TRUE(doc);
    doc->init();
    // The empty focus lies at 270 + 2 * 225 * e: at 0 it falls on the sun, and at 0.7 it is 270 +
    // 315 = 585.
    const struct {
        double value;
        const char* text;
        double emptyX;
    } cases[] = {{0, "0", 270}, {0.05, "0.05", 292.5}, {0.7, "0.70", 585}, {0.4, "0.40", 450}};
    for (const auto& c : cases) {
        slide(c.value);
        EXPECT_EQ(text(), c.text);
        EXPECT_NEAR(view->orbit().emptyX, c.emptyX, 1e-9);
    }
    slide(0.7);
    click("second_btn");
    EXPECT_NEAR(view->eccentricity(), 0.7, 1e-12) << "a law button applies the slider's value again";
    // At 0.7 the nearest distance is 270 - 202.5 = 67.5, and the first sector line reaches 1.2
    // times as far, to x = 189. With the starting 0.4 it would end at 108, so the slider's value
    // is really in use.
    EXPECT_NEAR(view->boundaries()[0].x, 270 - 1.2 * (270 - 202.5), 0.5);
}

TEST_P(KeplerDocument, LawButtonsSwitchPanelsAndTheSecondTurnsTheSoundBackOn) {
    ASSERT_TRUE(doc);
    doc->init();
    click("first_btn");
    EXPECT_TRUE(shown("start_btn"));
    EXPECT_FALSE(shown("pause_btn"));
    EXPECT_TRUE(shown("reset_btn"));
    // The chosen law's button goes grey while the other stays usable, so the pair also shows which
    // law is on.
    EXPECT_FALSE(enabled("first_btn"));
    EXPECT_TRUE(enabled("second_btn"));
    EXPECT_TRUE(law1->visible());
    EXPECT_FALSE(law2->visible());
    EXPECT_EQ(view->lawID(), 1);
    // init() left the toggles selected, so one click deselects this one and hides its line; the
    // other axis must stay.
    click("semiA_cb");
    EXPECT_FALSE(toggled("semiA_cb"));
    EXPECT_FALSE(view->semiALine()->visible());
    EXPECT_TRUE(view->semiBLine()->visible());
    click("centre_cb");
    EXPECT_FALSE(view->centerMarker()->visible());

    click("second_btn");
    EXPECT_FALSE(law1->visible());
    EXPECT_TRUE(law2->visible());
    EXPECT_FALSE(enabled("second_btn"));
    EXPECT_TRUE(enabled("first_btn"));
    // Switched off here so that the return to the second law has something to restore.
    click("sound_cb");
    EXPECT_FALSE(toggled("sound_cb"));
    EXPECT_FALSE(view->playSound_flag);
    click("first_btn");
    EXPECT_TRUE(toggled("semiA_cb")) << "the first law's toggles are selected again";
    // Choosing a law selects its panel's toggles afresh, and the view's sound flag has to follow
    // the toggle.
    click("second_btn");
    EXPECT_TRUE(toggled("sound_cb"));
    EXPECT_TRUE(view->playSound_flag);
}

TEST_P(KeplerDocument, StartGreysSliderAndSoundToggleAndResetRevivesThem) {
    ASSERT_TRUE(doc);
    doc->init();
    click("second_btn");
    click("start_btn");
    // Starting the second law plays one sound at once, before the clock moves.
    EXPECT_EQ(view->fillSoundPlays(), 1);
    EXPECT_FALSE(shown("start_btn"));
    EXPECT_TRUE(shown("pause_btn"));
    EXPECT_FALSE(enabled("eccentricitySlider"));
    EXPECT_FALSE(enabled("sound_cb"));
    EXPECT_TRUE(enabled("first_btn")) << "the law buttons stay usable";
    clock.advance(3000);
    click("pause_btn");
    EXPECT_TRUE(shown("start_btn"));
    EXPECT_FALSE(enabled("eccentricitySlider")) << "a pause leaves the slider grey";
    click("start_btn");
    // One start sound and eight chimes within 3000 ms make nine. The clock has not moved since the
    // pause, so a tenth could only come from resuming.
    EXPECT_EQ(view->fillSoundPlays(), 1 + 8) << "eight chimes so far, and no start sound on resuming";
    clock.advance(1000);
    click("pause_btn");
    click("reset_btn");
    EXPECT_TRUE(enabled("eccentricitySlider"));
    EXPECT_TRUE(enabled("sound_cb"));
    EXPECT_TRUE(shown("start_btn"));
    // Looks at every sector's layer, including those the planet had not reached before the reset.
    for (int k = 0; k < SECTOR_COUNT; ++k)
        EXPECT_TRUE(view->fillLayer(k)->graphics().empty()) << "the reset clears sector " << k;
}

TEST_P(KeplerDocument, LawZeroStartKeepsTheSliderGreyUntilALawButton) {
    ASSERT_TRUE(doc);
    doc->init();
    // Starts with no law chosen: the planet runs, but neither the start sound nor a chime is
    // played.
    click("start_btn");
    clock.advance(300);
    EXPECT_TRUE(view->running());
    EXPECT_EQ(view->fillSoundPlays(), 0);
    EXPECT_FALSE(enabled("eccentricitySlider"));
    // Choosing a law stops the run, and that is what frees the slider again here.
    click("first_btn");
    EXPECT_TRUE(enabled("eccentricitySlider"));
    EXPECT_FALSE(view->running());
}

TEST_P(KeplerDocument, QuitButtonDoesNothingAndCloseReturnsToTheShelf) {
    ASSERT_TRUE(doc);
    doc->init();
    click("second_btn");
    click("start_btn");
    clock.advance(600);
    // The clock stands still from here to the comparison, so the angle can be compared exactly: a
    // change could only come from the click.
    const double degree = view->nowDegree();
    click("quit_btn");
    EXPECT_TRUE(view->running());
    EXPECT_EQ(view->lawID(), 2);
    EXPECT_EQ(view->nowDegree(), degree);
    EXPECT_EQ(host->backs, 0);
    // Unlike the quit button, this one tells the host once, stops the run and sets the law back to
    // 0.
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(view->running());
    EXPECT_EQ(view->lawID(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, KeplerDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& edition) {
                             // Names the cases by edition in the test report instead of by index.
                             return std::string(edition.param == Edition::Chinese ? "Chinese" : "English");
                         });

} // namespace
