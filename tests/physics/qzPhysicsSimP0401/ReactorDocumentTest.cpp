// The reactor's document built from its art in both editions, on the virtual clock: the sequences of
// the control rods and their reversal, init() in the middle of one, the panels, the part buttons'
// labels, glows and info panel, the control button's disabling, and the stage rate.
#include "physics/qzPhysicsSimP0401/model/PartTable.h"
#include "physics/qzPhysicsSimP0401/model/PartTexts.h"
#include "physics/qzPhysicsSimP0401/model/RodsSequence.h"
#include "physics/qzPhysicsSimP0401/view/Reactor.h"
#include "physics/qzPhysicsSimP0401/view/lib/CustomButton.h"
#include "physics/qzPhysicsSimP0401/view/lib/Highlight.h"
#include "physics/qzPhysicsSimP0401/view/lib/ScaleButton.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsSimP0401;

namespace {

using namespace physicstest;

// Drives a Reactor with simulated pointer input and a clock that moves only when a test advances
// it, then reads the resulting positions, alphas, filters and texts off the display objects. The
// fixture registers the classes, loads the edition's art, creates the document and shows it, so a
// test starts with init() already run. Pointer helpers aim at parts by name, and seconds() lets
// timelines and tweens run on between checks. Glow checks go through a lookup of the first glow
// filter, which gives null when a part has none. Each test runs once per edition.
const rt::GlowFilter* glowOf(const rt::DisplayObject& o) {
    for (const auto& f : o.filters())
        if (const auto* g = std::get_if<rt::GlowFilter>(&f)) return g;
    return nullptr;
}

// ASSERT_ macros cannot be used in a constructor, so a document that fails to build leaves doc
// null, and each test opens with ASSERT_TRUE(doc) before touching it.
class ReactorDocument : public ::testing::TestWithParam<Edition> {
protected:
    ReactorDocument() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        const Edition edition = GetParam();
        names.registerClass(documentClassName(edition),
                            [edition] { return std::make_shared<Reactor>(edition); });
        names.registerClass<lib::CustomButton>(className(edition, "lib.custombutton"));
        names.registerClass<lib::ScaleButton>(className(edition, "lib.scalebutton"));
        names.registerClass<lib::Highlight>(className(edition, "lib.highlight"));
        const auto loaded =
            names.loadFolder(fs::path(REACTOR_ASSETS_DIR) / (edition == Edition::Chinese ? "zh" : "en"));
        EXPECT_TRUE(loaded) << loaded.error();
        // Set before the document is added, since the add changes the rate and init() puts back
        // the one found: the rate test expects sFrameRate() to be 30.
        stage->setFrameRate(30);
        stage->addChild(host);
        doc = names.create<Reactor>(documentClassName(edition));
        EXPECT_TRUE(doc);
        if (doc) show();
    }
    // The class manager was given the address of a member, so it is cleared here, in the body,
    // which runs before names is destroyed; otherwise the shared pointer would outlive the name
    // space it points to.
    ~ReactorDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // What the host does on each show: add the document, then init().
    void show() {
        host->addChild(doc);
        doc->init();
    }
    // Looks among the document's direct children only and gives null for an absent name or another
    // type. The helpers below use the result unchecked, so the names passed to them must exist in
    // the art.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(doc->getChildByName(name));
    }
    std::shared_ptr<lib::CustomButton> control() const { return part<lib::CustomButton>("btn_control"); }
    std::string caption() const {
        return std::dynamic_pointer_cast<rt::TextField>(control()->getChildByName("control_text"))->text();
    }
    std::string expectedCaption(bool rodsDown) const { return std::string(captionOf(GetParam(), rodsDown)); }
    std::string text(const std::string& name) const { return part<rt::TextField>(name)->text(); }
    bool playing(const std::string& name) const { return part<rt::MovieClip>(name)->isPlaying(); }

    // A point on the part: the centre of its bounds, or for part1 the vessel's wall, whose middle the
    // inner parts cover, and for part1b its left strip beside the rods.
    rt::Point pointOn(const std::string& name) const {
        if (name == "part1") return {76, 336};
        if (name == "part1b") return {90, 290};
        rt::Rectangle r = part(name)->getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void hover(const std::string& name) {
        input.move(4, 760); // off every part first, so the next move rolls over
        const rt::Point p = pointOn(name);
        input.move(p.x, p.y);
    }
    // Unlike hover(), goes straight to the point: a pointer already on the part does not roll over
    // again, and a roll-over would empty the info panel.
    void press(const std::string& name) {
        const rt::Point p = pointOn(name);
        input.move(p.x, p.y);
        input.press(p.x, p.y);
        input.release(p.x, p.y);
    }
    void pressControl() { clickCentre(input, *stage, *control()); }
    // The virtual clock counts in milliseconds: seconds(5.9) advances it by 5900.
    void seconds(double s) { clock.advance(s * 1000); }
    // A failed ASSERT_ leaves only this helper, not the calling test. The glow's alpha need only
    // exceed 0.7, while the tint offsets must have arrived at the given value.
    void expectLit(const std::string& name, double offset) {
        SCOPED_TRACE(name);
        const auto* g = glowOf(*part(name));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->color, GLOW_COLOR);
        EXPECT_GT(g->alpha, 0.7);
        EXPECT_DOUBLE_EQ(part(name)->colorTransform().redOffset, offset);
        EXPECT_DOUBLE_EQ(part(name)->colorTransform().blueOffset, offset);
    }
    void expectDim(const std::string& name) {
        SCOPED_TRACE(name);
        const auto* g = glowOf(*part(name));
        // A dimmed part may keep its filter at alpha 0 or have none at all.
        EXPECT_TRUE(!g || g->alpha == 0);
        EXPECT_DOUBLE_EQ(part(name)->colorTransform().greenOffset, 0);
    }
    // Water at rest has WATER_ALPHA, where the steam and the flashlight return to 1, so the tests
    // check it apart from them.
    void expectUntinted(const std::string& water) {
        SCOPED_TRACE(water);
        EXPECT_DOUBLE_EQ(part(water)->colorTransform().redMultiplier, 1);
        EXPECT_DOUBLE_EQ(part(water)->colorTransform().blueOffset, 0);
        EXPECT_DOUBLE_EQ(part(water)->alpha(), WATER_ALPHA);
    }
    int labelsShown() const {
        int shown = 0;
        for (const auto l : LABELS)
            shown += part(std::string(l))->alpha() > 0;
        return shown;
    }

    // Declaration order is construction order: the clock scope, the engine and the stage need the
    // clock, and the input needs the stage. Destruction runs backwards, so doc is released first
    // and the clock goes last.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Reactor> doc;
};

TEST_P(ReactorDocument, StartsWithTheRodsUpThePlantRunningAndNothingShown) {
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->rodsDown());
    EXPECT_EQ(caption(), expectedCaption(false));
    EXPECT_EQ(labelsShown(), 0);
    EXPECT_EQ(text("titlebox"), "");
    EXPECT_EQ(text("infobox"), "");
    EXPECT_EQ(part("stopText")->alpha(), 0);
    EXPECT_EQ(part("startText")->alpha(), 0);
    EXPECT_EQ(part("rods")->y(), RODS_UP_Y);
    // With mouseChildren off the pointer meets the button itself and not the caption field inside
    // it.
    EXPECT_FALSE(control()->mouseChildren());
    for (const auto name : RUNNING_CLIPS)
        EXPECT_TRUE(playing(std::string(name))) << name;
    for (const auto name : {"s1stay", "s2stay", "s3stay", "s1anire"})
        EXPECT_FALSE(playing(name)) << name;
    // The title field's format: the heading font's face, the edition's size, bold.
    const auto format = part<rt::TextField>("titlebox")->defaultTextFormat();
    EXPECT_EQ(format.font, "Noto Sans");
    EXPECT_EQ(format.size, titleSizeOf(GetParam()));
    EXPECT_EQ(format.bold, true);
    EXPECT_TRUE(part<rt::TextField>("titlebox")->embedFonts());
}

TEST_P(ReactorDocument, LoweringTintsTheWaterStopsTheTurbineAtSixAndShowsTheStopPanel) {
    ASSERT_TRUE(doc);
    pressControl();
    EXPECT_TRUE(doc->rodsDown());
    EXPECT_FALSE(control()->mouseEnabled());
    EXPECT_FALSE(control()->filters().empty()) << "washed out";
    // The checks at 5.9 s and 6 s bracket the moment when the rods arrive and the caption, the
    // button and the turbine change together.
    seconds(5.9);
    EXPECT_EQ(caption(), expectedCaption(false));
    EXPECT_TRUE(playing("turbine"));
    EXPECT_GT(part("rods")->y(), RODS_UP_Y);
    EXPECT_LT(part("rods")->y(), RODS_DOWN_Y);
    seconds(0.1);
    EXPECT_EQ(part("rods")->y(), RODS_DOWN_Y);
    EXPECT_EQ(part("rods2")->y(), RODS_DOWN_Y);
    EXPECT_EQ(caption(), expectedCaption(true));
    EXPECT_TRUE(control()->mouseEnabled());
    EXPECT_FALSE(control()->mouseChildren());
    EXPECT_TRUE(control()->filters().empty());
    EXPECT_FALSE(playing("turbine"));
    for (const auto name : {"wp1", "wp2", "redball", "greenball"})
        EXPECT_TRUE(playing(name)) << name;
    seconds(1);
    EXPECT_EQ(part("flashlight")->alpha(), 0);
    EXPECT_EQ(part("stopText")->alpha(), 1);
    seconds(6);
    for (const auto name : WATER) {
        SCOPED_TRACE(name);
        // The values are a tint of strength 0.6 towards red 0, green 153, blue 255: the
        // multipliers fall to 1 - 0.6 = 0.4, and the offsets are 0.6 * 153 = 91.8 and 0.6 * 255 =
        // 153.
        const auto& ct = part(std::string(name))->colorTransform();
        EXPECT_DOUBLE_EQ(ct.redMultiplier, 0.4);
        EXPECT_DOUBLE_EQ(ct.greenMultiplier, 0.4);
        EXPECT_DOUBLE_EQ(ct.blueMultiplier, 0.4);
        EXPECT_DOUBLE_EQ(ct.redOffset, 0);
        EXPECT_NEAR(ct.greenOffset, 91.8, 1e-9);
        EXPECT_NEAR(ct.blueOffset, 153, 1e-9);
        EXPECT_DOUBLE_EQ(part(std::string(name))->alpha(), 0.9);
    }
    for (const auto name : STEAM)
        EXPECT_EQ(part(std::string(name))->alpha(), 0) << name;
}

TEST_P(ReactorDocument, APressInTheFirstSixSecondsDoesNothing) {
    ASSERT_TRUE(doc);
    pressControl();
    seconds(3);
    const double rodsAt = part("rods")->y();
    // The button is disabled from the press until 6 s, so this click does not reach it and the
    // lowering timeline stays the one that plays.
    pressControl();
    EXPECT_TRUE(doc->rodsDown());
    EXPECT_TRUE(doc->rodsDownTimeline()->isPlaying());
    EXPECT_FALSE(doc->rodsUpTimeline()->isPlaying());
    seconds(0.5);
    EXPECT_GT(part("rods")->y(), rodsAt) << "still lowering";
}

TEST_P(ReactorDocument, APressBetweenSixAndThirteenSecondsReversesFromTheValuesReached) {
    ASSERT_TRUE(doc);
    pressControl();
    // At 8 s the rods have been down for 2 s and the button works again, but the tints and fades
    // are still on their way to 13 s.
    seconds(8);
    const double multiplier = part("water1")->colorTransform().redMultiplier;
    const double steam = part("s1ani")->alpha();
    // Makes sure the tint is caught between its two ends; at either end the later comparison would
    // say nothing about resuming from a half-way value.
    ASSERT_GT(multiplier, 0.4);
    ASSERT_LT(multiplier, 1);
    pressControl();
    EXPECT_FALSE(doc->rodsDown());
    EXPECT_EQ(part("stopText")->alpha(), 0);
    EXPECT_FALSE(control()->mouseEnabled());
    seconds(0.5);
    // The cleared timeline left the tints and fades where they stood; the new one starts at 1 s.
    EXPECT_DOUBLE_EQ(part("water1")->colorTransform().redMultiplier, multiplier);
    EXPECT_DOUBLE_EQ(part("s1ani")->alpha(), steam);
    EXPECT_LT(part("rods")->y(), RODS_DOWN_Y);
    seconds(5.5);
    EXPECT_EQ(part("rods")->y(), RODS_UP_Y) << "the whole 66 points in 6 s";
    EXPECT_EQ(caption(), expectedCaption(false));
    EXPECT_TRUE(playing("turbine"));
    seconds(1);
    EXPECT_EQ(part("startText")->alpha(), 1);
    // 7 s into the raising the flashlight only begins to fade in; it was dark already, as its fade
    // in the lowering ended at 7 s.
    EXPECT_LT(part("flashlight")->alpha(), 1);
    seconds(6);
    for (const auto name : WATER)
        expectUntinted(std::string(name));
    for (const auto name : {"s1ani", "blueball", "s2ani", "s3ani", "flashlight"})
        EXPECT_EQ(part(name)->alpha(), 1) << name;
    // Lowered again from the top.
    pressControl();
    EXPECT_TRUE(doc->rodsDown());
    EXPECT_EQ(part("startText")->alpha(), 0);
}

TEST_P(ReactorDocument, InitMidSequenceReturnsToTheStartAtOnceOrWithinHalfASecond) {
    ASSERT_TRUE(doc);
    pressControl();
    seconds(4);
    // Called without removing the document first, so it has to undo a running sequence by itself.
    // The rods, the button, the caption and the panels are checked with no time passing, the
    // water, steam and flashlight after half a second.
    doc->init();
    EXPECT_FALSE(doc->rodsDown());
    EXPECT_EQ(part("rods")->y(), RODS_UP_Y);
    EXPECT_EQ(part("rods2")->y(), RODS_UP_Y);
    EXPECT_TRUE(control()->mouseEnabled());
    EXPECT_TRUE(control()->filters().empty());
    EXPECT_EQ(caption(), expectedCaption(false));
    EXPECT_EQ(part("stopText")->alpha(), 0);
    EXPECT_EQ(part("startText")->alpha(), 0);
    EXPECT_TRUE(playing("turbine"));
    seconds(0.5);
    for (const auto name : WATER)
        expectUntinted(std::string(name));
    for (const auto name : {"s1ani", "blueball", "s2ani", "s3ani", "flashlight"})
        EXPECT_EQ(part(name)->alpha(), 1) << name;
    // The callbacks of the cleared timeline never run.
    seconds(10);
    // 4 + 0.5 + 10 = 14.5 s after the press, so a timeline left running would have passed its
    // changes at 6 s and its end at 13 s.
    EXPECT_EQ(caption(), expectedCaption(false));
    EXPECT_TRUE(playing("turbine"));
    EXPECT_EQ(part("rods")->y(), RODS_UP_Y);
    EXPECT_EQ(part("stopText")->alpha(), 0);
}

TEST_P(ReactorDocument, APanelCloseHidesTheStartPanelBeforeTheStopPanel) {
    ASSERT_TRUE(doc);
    // Both panels are opened by hand. The button used is the stop panel's own, yet its first click
    // closes the start panel, so the order does not depend on which panel the button belongs to.
    part("startText")->setAlpha(1);
    part("stopText")->setAlpha(1);
    auto close =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("stopText"))->getChildByName("btn_close");
    ASSERT_TRUE(close);
    clickCentre(input, *stage, *close);
    EXPECT_EQ(part("startText")->alpha(), 0);
    EXPECT_EQ(part("stopText")->alpha(), 1);
    clickCentre(input, *stage, *close);
    EXPECT_EQ(part("stopText")->alpha(), 0);
}

TEST_P(ReactorDocument, TheHiddenPanelsLieClearOfEveryPartButton) {
    ASSERT_TRUE(doc);
    for (const auto panel : {"stopText", "startText"}) {
        // A panel at alpha 0 still has its bounds, so hidden panels can be measured. Both
        // rectangles are taken in the document's coordinates.
        const rt::Rectangle p = part(panel)->getBounds(doc.get());
        for (const auto& b : PART_BUTTONS) {
            const rt::Rectangle r = part(std::string(b.name))->getBounds(doc.get());
            // Apart when one ends at or before the other's start on either axis; rectangles that
            // merely touch pass, such as one from 100 to 150 beside one from 150 on.
            const bool apart = r.x >= p.x + p.width || p.x >= r.x + r.width || r.y >= p.y + p.height ||
                               p.y >= r.y + r.height;
            EXPECT_TRUE(apart) << panel << " over " << b.name;
        }
    }
}

TEST_P(ReactorDocument, EachPartHoveredShowsItsLabelsAndPressedShowsItsEntry) {
    ASSERT_TRUE(doc);
    for (const auto& b : PART_BUTTONS) {
        SCOPED_TRACE(std::string(b.name));
        hover(std::string(b.name));
        EXPECT_EQ(labelsShown(), 2);
        EXPECT_EQ(part(std::string(b.circuitLabel))->alpha(), 1);
        EXPECT_EQ(part(std::string(b.partLabel))->alpha(), 1);
        EXPECT_EQ(doc->lastMC(), b.glowTarget);
        press(std::string(b.name));
        const PartText& t = PART_TEXTS[static_cast<std::size_t>(b.entry)];
        EXPECT_EQ(text("titlebox"), titleOf(t, GetParam()));
        EXPECT_EQ(text("infobox"), infoOf(t, GetParam()));
        hover(std::string(b.name));
        EXPECT_EQ(text("titlebox"), "") << "a hover empties the panel";
        EXPECT_EQ(text("infobox"), "");
    }
    // Leaving for empty space changes nothing; init() hides the labels but keeps the lit part.
    input.move(4, 760);
    EXPECT_EQ(labelsShown(), 2);
    seconds(0.5);
    doc->init();
    EXPECT_EQ(labelsShown(), 0);
    // The loop ended on the last button in the table, whose clip is wp2; the 0.5 s before init()
    // gave its glow time to come up.
    EXPECT_EQ(doc->lastMC(), "wp2");
    expectLit("wp2", 50);
}

TEST_P(ReactorDocument, GlowsLightTheNewPartAndDimTheOldOneTheOverlaysVanishing) {
    ASSERT_TRUE(doc);
    hover("part2");
    seconds(0.1);
    expectLit("p2", 50);
    for (const auto name : {"p3", "p4", "part1", "wptube"})
        EXPECT_FALSE(glowOf(*part(name))) << "the first hover fades nothing: " << name;
    // Hovered twice: the fade-out and the glow start together and the glow wins.
    hover("part2");
    seconds(0.3);
    expectLit("p2", 50);
    // wptube follows wp1 both ways: it lights together with it here and dims together with it at
    // the next hover.
    hover("wp1");
    seconds(0.3);
    expectLit("wp1", 50);
    expectLit("wptube", 50);
    expectDim("p2");
    hover("part1a");
    seconds(0.3);
    expectDim("wp1");
    expectDim("wptube");
    // An overlay is also shown and hidden by its own alpha: w1a comes up to 0.4 and must be back
    // at 0 once part1c has taken over.
    EXPECT_DOUBLE_EQ(part("w1a")->alpha(), 0.4);
    hover("part1c");
    seconds(0.3);
    EXPECT_DOUBLE_EQ(part("w1a")->alpha(), 0);
    EXPECT_DOUBLE_EQ(part("p1c")->alpha(), 0.8);
    expectLit("p1c", 80);
    EXPECT_DOUBLE_EQ(glowOf(*part("p1c"))->strength, 4);
    hover("part1b");
    seconds(0.3);
    EXPECT_DOUBLE_EQ(part("p1c")->alpha(), 0);
    EXPECT_DOUBLE_EQ(part("w1b")->alpha(), 0.4);
    hover("rods2");
    seconds(0.3);
    EXPECT_DOUBLE_EQ(part("w1b")->alpha(), 0);
    expectLit("rods", 50);
    EXPECT_DOUBLE_EQ(glowOf(*part("rods"))->blurX, 7);
    EXPECT_DOUBLE_EQ(glowOf(*part("rods"))->alpha, 1);
    // The water is no part button: the pointer on it lights nothing and keeps its tint untouched.
    EXPECT_EQ(partButtonNamed("water1"), nullptr);
    EXPECT_FALSE(glowOf(*part("water1")));
}

TEST_P(ReactorDocument, DisableThenEnableLeavesNoFilterAndAnIdentityTransform) {
    ASSERT_TRUE(doc);
    auto button = control();
    // A glow and an offset set from outside go in first, to show that enable() clears all filters
    // and the whole transform, not just what disable() added.
    button->setFilters({rt::GlowFilter{}});
    rt::ColorTransform tinted;
    tinted.redOffset = 40;
    button->setColorTransform(tinted);
    button->disable();
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_FALSE(button->buttonMode());
    ASSERT_FALSE(button->filters().empty());
    button->enable();
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->buttonMode());
    EXPECT_TRUE(button->filters().empty());
    EXPECT_TRUE(button->colorTransform().isIdentity());
}

TEST_P(ReactorDocument, TheControlButtonShowsItsHoverLeaveAndPressFrames) {
    ASSERT_TRUE(doc);
    auto button = control();
    EXPECT_EQ(button->currentFrameLabel(), "out");
    const rt::Point p = pointOn("btn_control");
    input.move(p.x, p.y);
    EXPECT_EQ(button->currentFrameLabel(), "over");
    input.press(p.x, p.y);
    EXPECT_EQ(button->currentFrameLabel(), "down");
    input.release(p.x, p.y);
    input.move(4, 760);
    EXPECT_EQ(button->currentFrameLabel(), "out");
    EXPECT_EQ(caption(), expectedCaption(false)) << "the caption stays through the frames";
    // A scalebutton keeps its frame.
    lib::ScaleButton still;
    // Built alone, off the stage and without art; both effects must leave it on frame 1, the first
    // one.
    still.overEffect();
    still.downEffect();
    EXPECT_EQ(still.currentFrame(), 1);
}

TEST_P(ReactorDocument, TheStageRateAfterAnAddAndInitIsTheEarlierOne) {
    ASSERT_TRUE(doc);
    EXPECT_EQ(stage->frameRate(), 30);
    EXPECT_EQ(doc->sFrameRate(), 30);
    // The second show uses another rate: 40 must come back, not the 30 of the first show, so the
    // rate has to be read anew at each add.
    host->removeChild(doc);
    stage->setFrameRate(40);
    host->addChild(doc);
    EXPECT_EQ(stage->frameRate(), ADDED_FRAME_RATE) << "between the add and init()";
    doc->init();
    EXPECT_EQ(stage->frameRate(), 40);
}

TEST_P(ReactorDocument, TheChineseEditionWritesItsRateAndTimelinesToTheDebugChannel) {
    ASSERT_TRUE(doc);
    rt::test::DebugCapture debug;
    // The fixture's own show ran before the capture existed, so the document is taken off and
    // shown again to have its rate written while the capture listens.
    host->removeChild(doc);
    host->addChild(doc);
    doc->init();
    pressControl();
    seconds(6);
    pressControl();
    const bool chinese = GetParam() == Edition::Chinese;
    // Compared with the flag, so the English edition is checked for the absence of these lines
    // too.
    EXPECT_EQ(debug.contains("rodsMovingDown"), chinese);
    EXPECT_EQ(debug.contains("rodsMovingUp"), chinese);
    EXPECT_EQ(debug.contains("24"), chinese);
}

INSTANTIATE_TEST_SUITE_P(Editions, ReactorDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& e) { return e.param == Edition::Chinese ? "Chinese" : "English"; });

} // namespace
