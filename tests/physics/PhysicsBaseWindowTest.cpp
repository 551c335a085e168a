// The base window: the three construction stages through the name space, the close path to the
// host, and the window operations without a window.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/SoundControl.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/sound/SoundChannel.h"

#include <functional>

namespace {

// Modules are built by class name through the name space, so the fixture cannot hand them its log
// and they reach it through this pointer. The callbacks dereference it unchecked, so a TestModule
// may only be made, reset or shown while a PhysicsBaseWindow fixture is alive.
std::vector<std::string>* g_log = nullptr;

// A module that, like the decay module, builds a control in its first reset and uses it in its own
// steps, and whose steps create a timer that reset() stops when it exists.
class TestModule : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    void reset() override {
        // Looks up the placed children by name and also needs the bar's node(), so "with parts"
        // means that the typed control is wired up, not merely present.
        bool parts = getChildByName("closeAppButton") && getChild<qzPhysicsUI::HScrollBar>("speedBar") &&
                     getChild<qzPhysicsUI::HScrollBar>("speedBar")->node();
        g_log->push_back(std::string("reset") + (parts ? " with parts" : " without parts") +
                         (timer ? " and timer" : ""));
        // Guards the one-time build: without it each reset would add another marker and replace
        // the one the test compares.
        if (!isInit) {
            isInit = true;
            marker = std::make_shared<rt::Sprite>();
            addChild(marker);
        }
        // The first reset runs before construct() has made the timer, so the pointer can still be
        // null here.
        if (timer) timer->stop();
    }
    using QZPhysicsBaseWindow::init;
    // Logs before it calls reset(), so a show or a close reads as "init" followed by a "reset"
    // entry.
    void init() override {
        g_log->push_back("init");
        ++inits;
        reset();
        // Sound that init itself starts is stopped too by the close path.
        if (tone) tone->play();
    }
    void close() { closeWindow(); }
    bool maximize() { return maximizeWindow(); }
    bool minimize() { return minimizeWindow(); }
    bool button(const std::string& name) { return handleWindowButton(name, nullptr); }
    void giveWindow(std::shared_ptr<Window> w) { window = std::move(w); }
    bool resizeFlag() const { return needResizeHandler; }

    bool isInit{false};
    int inits{0};
    std::shared_ptr<rt::Sprite> marker;
    std::shared_ptr<rt::Timer> timer;
    std::unique_ptr<qzPhysicsUI::SoundControl> tone;

protected:
    void construct() override {
        // The marker exists only if the first reset has already run on the finished object; a base
        // constructor could not have reached this class's override.
        g_log->push_back(std::string("construct") + (marker ? " sees the marker" : ""));
        timer = std::make_shared<rt::Timer>(100);
    }
};

// A desktop window that records the operations.
struct FakeWindow : qzPhysicsUI::QZPhysicsBaseWindow::Window {
    std::vector<std::string> calls;
    void maximize() override { calls.push_back("max"); }
    void minimize() override { calls.push_back("min"); }
    void restore() override { calls.push_back("restore"); }
};

// Stands in for the frame that owns the module: going back detaches what it shows.
class Host : public rt::Sprite, public rt::ContentHost {
public:
    void doback() override {
        // The callback runs while the module is still a child, so a test can look at the module's
        // state at the moment of the call.
        if (onDoback) onDoback();
        removeChildren();
    }
    void gojump() override {}
    void goprev() override {}
    void gonext() override {}
    std::function<void()> onDoback;
};

class PhysicsBaseWindow : public physicstest::ControlsScene {
protected:
    PhysicsBaseWindow() {
        g_log = &log;
        ns.registerClass<TestModule>("TestModule");
    }
    // The log member dies after this body, so the pointer is cleared first and does not dangle
    // between tests.
    ~PhysicsBaseWindow() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(PhysicsBaseWindow, FirstResetSeesThePlacedPartsAndRunsBeforeTheModulesOwnSteps) {
    auto module = make<TestModule>("TestModule");
    ASSERT_TRUE(module);
    // Exactly two entries: building a module does not call init(), which is left to the host.
    EXPECT_EQ(log, (std::vector<std::string>{"reset with parts", "construct sees the marker"}));
    EXPECT_EQ(module->initForm(), rt::ContentDocument::InitForm::NoParameter);
    log.clear();
    auto marker = module->marker;
    module->reset();
    EXPECT_EQ(log, std::vector<std::string>{"reset with parts and timer"});
    EXPECT_EQ(module->marker, marker);
}

TEST_F(PhysicsBaseWindow, CloseRunsInitStopsAllSoundThenCallsDobackOnce) {
    auto module = make<TestModule>("TestModule");
    module->tone = std::make_unique<qzPhysicsUI::SoundControl>("TestTone", 1, true);
    auto host = std::make_shared<Host>();
    // Starts as true so that the later check fails if the callback never runs.
    bool playingAtDoback = true;
    host->onDoback = [&] {
        log.push_back("doback");
        playingAtDoback = module->tone->soundChannel()->playing();
    };
    stage->addChild(host);
    host->addChild(module);
    module->init(); // the host's show
    // Makes sure the tone really sounds, or the silence found after the close would prove nothing.
    ASSERT_TRUE(module->tone->soundChannel()->playing());
    log.clear();
    module->close();
    // The sound that init() started again is stopped as well, before the host is called.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "reset with parts and timer", "doback"}));
    EXPECT_FALSE(playingAtDoback);
    EXPECT_EQ(module->parent(), nullptr);
    host->addChild(module);
    module->init();
    // One init from the first show, one from the close and one from the second show make 3, so a
    // closed module can be shown again.
    EXPECT_EQ(module->inits, 3);
}

TEST_F(PhysicsBaseWindow, WithoutAHostCloseLeavesTheModuleResetSilentAndInPlace) {
    auto module = make<TestModule>("TestModule");
    module->tone = std::make_unique<qzPhysicsUI::SoundControl>("TestTone");
    // A plain sprite is no ContentHost, so the close finds nobody to call and the module keeps its
    // parent.
    auto plain = std::make_shared<rt::Sprite>();
    stage->addChild(plain);
    plain->addChild(module);
    module->tone->play();
    // Started by hand so that the stopped timer below can be put down to the reset that init()
    // runs.
    module->timer->start();
    log.clear();
    module->close();
    EXPECT_EQ(log.front(), "init");
    EXPECT_FALSE(module->timer->running());
    EXPECT_FALSE(module->tone->soundChannel()->playing());
    EXPECT_EQ(module->parent(), plain.get());
    // With no parent at all, the close still runs init() once.
    auto orphan = make<TestModule>("TestModule");
    orphan->close();
    EXPECT_EQ(orphan->inits, 1);
}

TEST_F(PhysicsBaseWindow, WindowOperationsWithoutAWindowDoNothingAndSaySo) {
    auto module = make<TestModule>("TestModule");
    EXPECT_FALSE(module->maximize());
    EXPECT_FALSE(module->resizeFlag());
    EXPECT_FALSE(module->minimize());
    EXPECT_FALSE(module->restoreWindow());

    auto window = std::make_shared<FakeWindow>();
    module->giveWindow(window);
    EXPECT_TRUE(module->maximize());
    EXPECT_TRUE(module->resizeFlag());
    EXPECT_TRUE(module->minimize());
    // The flag follows the last operation: maximizing set it, minimizing clears it again.
    EXPECT_FALSE(module->resizeFlag());
    EXPECT_TRUE(module->restoreWindow());
    EXPECT_EQ(window->calls, (std::vector<std::string>{"max", "min", "restore"}));
}

TEST_F(PhysicsBaseWindow, WindowButtonsDispatchToTheirOperationsAndOtherNamesAreLeft) {
    auto host = std::make_shared<Host>();
    int backs = 0;
    host->onDoback = [&] { ++backs; };
    auto module = make<TestModule>("TestModule");
    host->addChild(module);
    auto window = std::make_shared<FakeWindow>();
    module->giveWindow(window);

    // False means that the name is not a window operation; the fake window's call list below
    // confirms that nothing was forwarded.
    EXPECT_FALSE(module->button("resetButton"));
    EXPECT_TRUE(module->button("maxAppButton")) << "no screen switch is needed";
    EXPECT_TRUE(module->button("minAppButton"));
    EXPECT_TRUE(module->button("restoreAppButton"));
    EXPECT_EQ(window->calls, (std::vector<std::string>{"max", "min", "restore"}));
    // The three window operations must not reach the host; only the close button raises the count,
    // from 0 to 1.
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(module->button("closeAppButton"));
    EXPECT_EQ(backs, 1);
}

} // namespace
