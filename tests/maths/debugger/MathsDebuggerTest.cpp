// The debug overlay as a debug G::init builds it: the header buttons and their look under the
// pointer, the layouts and the share, the log, the watch panel, the monitor, and G's part.
#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/Debugger.h"
#include "runtime/core/DecimalText.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "runtime/widgets/FrameRateMonitor.h"

#include <filesystem>
#include <vector>

namespace {

using AppLib::Debugger;
using AppLib::G;
using mathstest::MathsScene;

constexpr const char* FIXTURE = KESTROVA_SOURCE_DIR "/tests/maths/fixtures/frame";

class MathsDebugger : public MathsScene {
protected:
    MathsDebugger() : MathsScene(FIXTURE) {}

    // A shown overlay for the design size.
    std::shared_ptr<Debugger> open(double width = 1024, double height = 768) {
        // The last argument asks for the debug overlay, which starts hidden; setVisualDebug then
        // shows it. The cast gives null if the overlay is of another type.
        G::init(width, height, host, true);
        G::setVisualDebug(true);
        return std::dynamic_pointer_cast<Debugger>(G::overlay());
    }
    // The pointer stays on the button after the click, so the button is still lit by it. Tests
    // that read the lasting look call pointAway() first.
    void click(Debugger& d, Debugger::Button b, int times = 1) {
        for (int i = 0; i < times; ++i)
            clickCentre(*d.button(b));
    }
    // Moves the pointer without pressing. The bounds are taken in stage coordinates because that
    // is what the input's move expects here.
    void pointAt(const rt::DisplayObject& o) {
        const rt::Rectangle r = o.getBounds(stage.get());
        input.move(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The point lies well below the header row, which is 24 high, so no button is under the
    // pointer.
    void pointAway() { input.move(500, 300); }
    // Lit, fixed, for each button.
    static std::vector<std::pair<bool, bool>> looks(const Debugger& d) {
        std::vector<std::pair<bool, bool>> out;
        for (int i = 0; i < Debugger::BUTTON_COUNT; ++i) {
            const auto& b = d.button(static_cast<Debugger::Button>(i));
            out.emplace_back(b->lit(), b->fixed());
        }
        return out;
    }
    // The position is read from the sprite and the size from the panel's own drawing, so a panel
    // that moved without being redrawn fails here.
    void expectPanel(rt::Sprite& panel, double x, double y, double w, double h) {
        EXPECT_TRUE(panel.visible());
        EXPECT_DOUBLE_EQ(panel.x(), x);
        EXPECT_DOUBLE_EQ(panel.y(), y);
        const rt::Rectangle r = panel.graphics().bounds(false);
        EXPECT_DOUBLE_EQ(r.width, w);
        EXPECT_DOUBLE_EQ(r.height, h);
    }
    // Both ends count: 2 to 40 adds 39 lines. With from above to, nothing is added.
    void addLines(Debugger& d, int from, int to) {
        for (int i = from; i <= to; ++i)
            d.addLog("line " + std::to_string(i));
    }
};

TEST_F(MathsDebugger, ADebugInitBuildsItHiddenOnTopOnceAndTheChordShowsIt) {
    // A child that is there before the overlay gives "on top" a meaning: the overlay has to be the
    // last of two children, not just the single one.
    host->addChild(std::make_shared<rt::Sprite>());
    G::init(1024, 768, host, true);
    auto d = std::dynamic_pointer_cast<Debugger>(G::overlay());
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->visible());
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1), d);
    // A second init on the same host has to keep the first overlay and its listeners. The key
    // checks below depend on this too, since doubled listeners would toggle twice on one release
    // and cancel out.
    G::init(1024, 768, host, true);
    EXPECT_EQ(G::overlay(), d);
    EXPECT_EQ(host->numChildren(), 2) << "no second overlay";

    // Keys 17 and 192 form the chord and 65 stands for some other key. Nothing is asserted on the
    // presses; the toggle is expected once 65 is released.
    input.keyDown(17);
    input.keyDown(192);
    input.keyDown(65);
    input.keyUp(65);
    EXPECT_TRUE(d->visible()) << "the release of a third key while both are held";
    input.keyUp(192);
    input.keyUp(17);
    EXPECT_FALSE(d->visible()) << "one toggle a release: the listeners are there once";

    // The log field holds its line at once, while the watch texts wait for a frame tick. That is
    // why the clock is advanced before the watch names are read, both here and after the unwatch.
    G::log("from G");
    EXPECT_EQ(d->logField()->text(), "from G");
    G::watch(
        host, "x", [] { return std::string("7"); }, "host.x");
    clock.advance(100);
    EXPECT_EQ(d->watchNames()->text(), "host.x") << "update() runs every frame tick, hidden too";
    // No property is named, so everything watched on the host goes.
    G::unwatch(*host);
    G::clearLog();
    clock.advance(100);
    EXPECT_EQ(d->watchNames()->text(), "");
    EXPECT_EQ(d->logField()->text(), "");
}

TEST_F(MathsDebugger, TheHeaderRowIsCentredWithItsGapsAndStartsWithThreeButtonsLitAndFixed) {
    auto d = open();
    // One gap in front of each button, in the order of the Button values. The 15s at indexes 5, 8
    // and 10 set the groups apart. A new button needs an entry here, or gaps[i] reads past the
    // end.
    const std::vector<double> gaps{0, 5, 5, 5, 5, 15, 5, 5, 15, 5, 15};
    double row = 0;
    for (int i = 0; i < Debugger::BUTTON_COUNT; ++i) {
        const auto& b = d->button(static_cast<Debugger::Button>(i));
        // A separate field with the same size of 13 measures the glyph, so the expected width
        // follows the font in use instead of being a fixed number.
        rt::TextField measure;
        rt::TextFormat format;
        format.size = 13;
        measure.setDefaultTextFormat(format);
        measure.setText(b->glyph());
        EXPECT_DOUBLE_EQ(b->buttonWidth(), measure.textWidth() + 15) << b->glyph();
        EXPECT_DOUBLE_EQ(b->y(), (24 - b->buttonHeight()) / 2) << b->glyph();
        if (i > 0) {
            const auto& prev = d->button(static_cast<Debugger::Button>(i - 1));
            EXPECT_DOUBLE_EQ(b->x() - (prev->x() + prev->buttonWidth()), gaps[i]) << b->glyph();
        }
        // The sum of gaps and widths is the whole row, from which the first button's left edge
        // follows as half of what remains of 1024.
        row += gaps[i] + b->buttonWidth();
    }
    EXPECT_DOUBLE_EQ(d->button(Debugger::COPY)->x(), (1024 - row) / 2);
    EXPECT_EQ(d->button(Debugger::COPY)->glyph(), "\u270E");
    EXPECT_EQ(d->button(Debugger::STATS)->glyph(), "\u25A3");

    // The buttons not named on the next line must be neither lit nor fixed. The three that are
    // fixed are the chosen layout, following the log's end, and the shown monitor.
    std::vector<std::pair<bool, bool>> start(Debugger::BUTTON_COUNT, {false, false});
    start[Debugger::TYPE1] = start[Debugger::AT_BOTTOM] = start[Debugger::STATS] = {true, true};
    EXPECT_EQ(looks(*d), start);
}

TEST_F(MathsDebugger, ThePointerLightsAButtonAndOnlyAFixedOneStaysLit) {
    auto d = open();
    const auto& copy = d->button(Debugger::COPY);
    pointAt(*copy);
    EXPECT_TRUE(copy->lit());
    pointAway();
    EXPECT_FALSE(copy->lit());

    pointAt(*d->button(Debugger::TYPE1));
    pointAway();
    EXPECT_TRUE(d->button(Debugger::TYPE1)->lit()) << "fixed";

    const auto& follow = d->button(Debugger::AT_BOTTOM);
    // Following is on at the start, so this click turns it off. The pointer is still there, which
    // keeps the button lit although it is no longer fixed.
    click(*d, Debugger::AT_BOTTOM);
    EXPECT_FALSE(d->atBottom());
    EXPECT_TRUE(follow->lit());
    EXPECT_FALSE(follow->fixed());
    pointAway();
    EXPECT_FALSE(follow->lit()) << "switched off: normal once the pointer leaves";
    // The second click turns following on again; now the button has to stay lit after the pointer
    // has left.
    click(*d, Debugger::AT_BOTTOM);
    pointAway();
    EXPECT_TRUE(d->atBottom());
    EXPECT_TRUE(follow->lit());
    EXPECT_TRUE(follow->fixed());

    const auto& stats = d->button(Debugger::STATS);
    // The monitor's button keeps the same rule: fixed exactly while the monitor is visible, and
    // unlit without the pointer once it is hidden.
    click(*d, Debugger::STATS);
    pointAway();
    EXPECT_FALSE(d->monitor()->visible());
    EXPECT_FALSE(stats->fixed());
    EXPECT_FALSE(stats->lit());
    click(*d, Debugger::STATS);
    pointAway();
    EXPECT_TRUE(d->monitor()->visible());
    EXPECT_TRUE(stats->fixed());
    EXPECT_TRUE(stats->lit());
}

TEST_F(MathsDebugger, LayoutButtonsAndTheShareLayThePanelsOut) {
    auto d = open();
    // A fresh overlay starts with both panels side by side at three tenths of the free height.
    expectPanel(*d->logPanel(), 3, 543.6, 507.5, 221.4);
    expectPanel(*d->watchPanel(), 513.5, 543.6, 507.5, 221.4);

    click(*d, Debugger::TYPE2);
    EXPECT_EQ(d->showType(), 2);
    expectPanel(*d->logPanel(), 3, 543.6, 1018, 221.4);
    EXPECT_FALSE(d->watchPanel()->visible());
    pointAway();
    // Taken after the pointer has left, as is the look it is compared with, so the difference
    // cannot come from hovering.
    const auto before = looks(*d);
    EXPECT_TRUE(before[Debugger::TYPE2].second);
    EXPECT_FALSE(before[Debugger::TYPE1].first);
    click(*d, Debugger::TYPE2);
    pointAway();
    EXPECT_EQ(looks(*d), before) << "the lit layout button changes nothing";
    EXPECT_EQ(d->showType(), 2);

    click(*d, Debugger::TYPE3);
    EXPECT_FALSE(d->logPanel()->visible());
    expectPanel(*d->watchPanel(), 3, 543.6, 1018, 221.4);

    click(*d, Debugger::TYPE1);
    // From 3 tenths, seven clicks reach 10 and the panel's top moves up to 27, directly under the
    // header.
    click(*d, Debugger::ADD, 7);
    EXPECT_EQ(d->shareTenths(), 10);
    expectPanel(*d->logPanel(), 3, 27, 507.5, 738);
    click(*d, Debugger::ADD);
    EXPECT_EQ(d->shareTenths(), 10) << "at most 1";
    // Seven of the eight clicks go from 10 down to 3; the eighth has to change nothing.
    click(*d, Debugger::REDUCE, 8);
    EXPECT_EQ(d->shareTenths(), 3) << "at least 0.3";
    expectPanel(*d->watchPanel(), 513.5, 543.6, 507.5, 221.4);
}

TEST_F(MathsDebugger, TheLayoutFollowsGsSizeAndNotTheStage) {
    auto d = open(800, 600);
    // For 800 by 600 the panels are 395.5 wide and the free height is 570. Three tenths of it,
    // 171, is the panel's height, and the other seven tenths, 399, plus 27 put its top at 426.
    const double w = (800 - 9) / 2.0;
    const double top = (600 - 30) * 7 / 10.0 + 27;
    expectPanel(*d->watchPanel(), 6 + w, top, w, (600 - 30) * 3 / 10.0);
    EXPECT_DOUBLE_EQ(d->monitor()->x(), 800 - d->monitor()->width() - 3);
    EXPECT_DOUBLE_EQ(d->monitor()->y(), 27);
    // Resizing the stage alone might not lay anything out, so ADD and REDUCE force two layouts and
    // return to the same share. Had the layout read the stage, the panels would now fit 1366 by
    // 1024.
    stage->setSize(1366, 1024);
    click(*d, Debugger::ADD);
    click(*d, Debugger::REDUCE);
    expectPanel(*d->watchPanel(), 6 + w, top, w, (600 - 30) * 3 / 10.0);
    EXPECT_DOUBLE_EQ(d->monitor()->x(), 800 - d->monitor()->width() - 3);
}

TEST_F(MathsDebugger, TheLogFollowsNewLinesUntilTopOrBottomAndCopiesAndClears) {
    auto d = open();
    const auto& log = d->logField();
    d->addLog("first");
    EXPECT_EQ(log->text(), "first") << "no leading line break";
    addLines(*d, 2, 40);
    // The log has to overflow its panel. With a maxScrollV of 1, top and bottom would be the same
    // place and the scroll checks below would prove nothing.
    ASSERT_GT(log->maxScrollV(), 1);
    EXPECT_EQ(log->scrollV(), log->maxScrollV()) << "following";

    // Going to the top ends following as well; otherwise the next line would pull the log down
    // again.
    click(*d, Debugger::TOP);
    EXPECT_FALSE(d->atBottom());
    EXPECT_FALSE(d->button(Debugger::AT_BOTTOM)->fixed());
    EXPECT_EQ(log->scrollV(), 1);
    addLines(*d, 41, 60);
    EXPECT_EQ(log->scrollV(), 1) << "new lines no longer move it";

    click(*d, Debugger::BOTTOM);
    const int bottom = log->scrollV();
    EXPECT_EQ(bottom, log->maxScrollV());
    addLines(*d, 61, 80);
    EXPECT_EQ(log->scrollV(), bottom);

    click(*d, Debugger::ADD);
    EXPECT_EQ(log->scrollV(), log->maxScrollV()) << "laying it out scrolls to the last line";
    addLines(*d, 81, 90);
    EXPECT_LT(log->scrollV(), log->maxScrollV()) << "yet it still does not follow";
    // TOP had switched following off, so this one click switches it on again and the added lines
    // move the log.
    click(*d, Debugger::AT_BOTTOM);
    addLines(*d, 91, 95);
    EXPECT_EQ(log->scrollV(), log->maxScrollV());

    click(*d, Debugger::COPY);
    EXPECT_EQ(clipboard->text(), log->text());
    EXPECT_EQ(clipboard->text()->substr(0, 13), "first\nline 2\n");
    {
        // Within these braces the module is linked with a null clipboard. COPY has to report this
        // in the debug output instead of using the pointer.
        AppLib::ModuleLinkScope noClipboard{ns, {nullptr, saveDialog, memory}};
        click(*d, Debugger::COPY);
        EXPECT_TRUE(debug.contains("the log could not be put on the clipboard"));
    }
    click(*d, Debugger::CLEAR);
    EXPECT_EQ(log->text(), "");
    // After clearing, the next line counts as the first one again and gets no line break in front.
    d->addLog("again");
    EXPECT_EQ(log->text(), "again");
}

TEST_F(MathsDebugger, TheWatchPanelWritesNamesAndValuesLineByLine) {
    auto d = open();
    auto target = std::make_shared<rt::Sprite>();
    target->setX(12);
    // The callback holds the target by shared pointer, so it stays valid for as long as the watch
    // entry keeps the callback.
    auto x = [target] { return rt::shortestDecimal(target->x()); };
    // An empty name asks for the default one, short class name and property, which gives Sprite.x;
    // the second entry keeps the name it was given. The same property may be watched twice.
    d->addWatch(target, "x", x, "");
    d->addWatch(target, "x", x, "again");
    d->addWatch(
        target, "alpha", [target] { return rt::shortestDecimal(target->alpha()); }, "");
    // Called directly so that the texts can be read without advancing the clock.
    d->update();
    EXPECT_EQ(d->watchNames()->text(), "Sprite.x\nagain\nSprite.alpha");
    EXPECT_EQ(d->watchValues()->text(), "12\n12\n1");
    target->setX(3.5);
    d->update();
    EXPECT_EQ(d->watchValues()->text(), "3.5\n3.5\n1");
    // Names and values are two separate fields, so they must share one scroll position for each
    // value to stand beside its name.
    EXPECT_EQ(d->watchValues()->scrollV(), d->watchNames()->scrollV());

    // Of the two entries for x, the later one, named "again", is removed.
    d->removeWatch(*target, "x");
    d->update();
    EXPECT_EQ(d->watchNames()->text(), "Sprite.x\nSprite.alpha");
    d->removeWatch(*target, "");
    d->update();
    EXPECT_EQ(d->watchNames()->text(), "");
}

TEST_F(MathsDebugger, OnlyTheHeaderButtonsTakeThePointer) {
    auto d = open();
    int clicks = 0;
    // The listener sits on the overlay itself, so it counts a click on a button inside it. A panel
    // or monitor that took the pointer would be counted in the same way.
    d->addEventListener(rt::MouseEvent::CLICK, [&clicks](rt::Event&) { ++clicks; });
    clickCentre(*d->logPanel());
    clickCentre(*d->monitor());
    EXPECT_EQ(clicks, 0);
    clickCentre(*d->button(Debugger::CLEAR));
    EXPECT_EQ(clicks, 1);
}

// Writes a picture of the overlay over a plain scene for the docs, with lines in the log, two
// watched values and a second of monitor figures.
TEST_F(MathsDebugger, Photograph) {
    // The scene is added before the overlay is built, so the overlay stands above it in the
    // picture.
    auto scene = std::make_shared<rt::Sprite>();
    scene->graphics().beginFill(0xE8F0F8);
    scene->graphics().drawRect(0, 0, 1024, 768);
    host->addChild(scene);
    auto d = open();
    for (int i = 1; i <= 12; ++i)
        G::log("step " + std::to_string(i) + ": zoom " + rt::shortestDecimal(0.25 * i));
    G::watch(
        scene, "x", [scene] { return rt::shortestDecimal(scene->x()); }, "");
    G::watch(
        scene, "alpha", [scene] { return rt::shortestDecimal(scene->alpha()); }, "");
    // Watch texts are written on frame ticks, so the clock has to run before the picture is taken
    // or the watch panel would be empty.
    clock.advance(2100);
    const std::filesystem::path dir = std::filesystem::path(KESTROVA_BINARY_DIR) / "screenshots";
    // Does nothing when the folder is there already, so the test can be repeated.
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt::saveStagePng(*stage, (dir / "maths_debugger.png").string()));
}

} // namespace
