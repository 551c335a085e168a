// G, the scene manager: replacing and rebuilding the scene, and the debug chord on a stub overlay.
#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/SoundManager.h"
#include "maths/qzMath/GraphWin.h"
#include "runtime/display/MouseEvent.h"

#include <stdexcept>
#include <vector>

namespace {

using AppLib::G;
using mathstest::MathsScene;

// The macro has to expand to a string literal, because it is joined to the path at compile time.
constexpr const char* FIXTURE = KESTROVA_SOURCE_DIR "/tests/maths/fixtures/frame";

// Records the scenes it builds and the destroy() calls they get.
struct SceneLog {
    // Builds and destroys go into one list, so the order between two scenes can be checked as well
    // as the calls themselves.
    std::vector<std::string> events;
    int built{0};
};
// A scene is built from its class with no arguments, so it finds its log through this pointer. The
// fixture must have set it before a LoggedScene is built or told to destroy().
SceneLog* g_log = nullptr;

class LoggedScene : public AppLib::SceneBase {
public:
    // The counter goes up before it is read, so the first scene of a test has id 1.
    LoggedScene() : m_id(++g_log->built) { g_log->events.push_back("build " + std::to_string(m_id)); }
    void destroy() override { g_log->events.push_back("destroy " + std::to_string(m_id)); }
    int id() const { return m_id; }

private:
    int m_id;
};

// The throw comes from the constructor, so the caller of the scene class never receives an object.
class FailingScene : public AppLib::SceneBase {
public:
    FailingScene() { throw std::runtime_error("no such asset"); }
};

// Records what G passes on.
class StubOverlay : public AppLib::DebugOverlay {
public:
    void update() override { ++updates; }
    void addLog(const std::string& text) override { calls.push_back("log " + text); }
    void clearLog() override { calls.push_back("clearLog"); }
    // The value function is called at once, so the recorded line shows what it returned at that
    // moment. The target object is ignored.
    void addWatch(const std::shared_ptr<rt::EventDispatcher>&, const std::string& property,
                  std::function<std::string()> value, const std::string& displayName) override {
        calls.push_back("watch " + property + " " + value() + " " + displayName);
    }
    void removeWatch(const rt::EventDispatcher&, const std::string& property) override {
        calls.push_back("unwatch " + property);
    }
    void clearWatch() override { calls.push_back("clearWatch"); }
    int updates{0};
    std::vector<std::string> calls;
};

class MathsSceneManager : public MathsScene {
protected:
    // The constructor body runs after the member log is built, so the pointer refers to a live
    // object.
    MathsSceneManager() : MathsScene(FIXTURE) { g_log = &log; }
    // The pointer is cleared while log still exists. After this no LoggedScene may be built or
    // have destroy() called, since both go through g_log.
    ~MathsSceneManager() override { g_log = nullptr; }
    // Gives null both when there is no scene and when the scene is of another class.
    std::shared_ptr<LoggedScene> current() const {
        return std::dynamic_pointer_cast<LoggedScene>(G::curScene());
    }

    SceneLog log;
    AppLib::SceneClass logged = AppLib::sceneClass<LoggedScene>("tests.LoggedScene");
};

// The marker is on the root before the first scene. Finding the scene at index 0 therefore shows
// that it was put below the marker, where a plain addChild would have given index 1.
TEST_F(MathsSceneManager, EachSwitchDestroysThenRemovesTheOldSceneAndPutsTheNewOneAtTheBottom) {
    auto marker = std::make_shared<rt::Sprite>();
    host->addChild(marker);
    G::init(1024, 768, host);
    EXPECT_EQ(G::stage(), stage.get());
    EXPECT_EQ(G::width(), 1024);

    G::switchScene(logged);
    // Holding the old scene keeps it alive after its removal, so that its parent can still be
    // read.
    auto first = current();
    G::switchScene(logged);
    EXPECT_EQ(log.events, (std::vector<std::string>{"build 1", "destroy 1", "build 2"}))
        << "the new scene is built after the old one is destroyed and removed";
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(current()->id(), 2);
    EXPECT_EQ(host->getChildIndex(current().get()), 0);
    EXPECT_EQ(host->numChildren(), 2);

    // A root cleared by its document: the old scene is destroyed and nothing more is removed.
    host->removeChildren();
    // Clearing the root took the scene out along with the marker, and only the marker is put back.
    // The final count of 2 is the marker plus scene 3, and "destroy 2" shows that a scene already
    // off the root still gets its destroy().
    host->addChild(marker);
    G::switchScene(logged);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"build 1", "destroy 1", "build 2", "destroy 2", "build 3"}));
    EXPECT_EQ(host->numChildren(), 2);
}

// A reset goes through the same build and destroy order as a switch, but takes the class from the
// current scene. With no current scene it builds nothing.
TEST_F(MathsSceneManager, ResetRebuildsTheSceneOfItsOwnClassWithoutItsDialog) {
    G::init(1024, 768, host);
    G::resetScene();
    EXPECT_FALSE(G::curScene()) << "no scene: nothing to reset";
    EXPECT_EQ(log.built, 0);

    qzMath::Config::apply({3, false, {}, {}});
    G::switchScene(logged);
    auto old = current();
    old->addWin(AppLib::makeWin<qzMath::GraphWin>());
    // Makes sure that the dialog really was on the old scene; otherwise the 0 children checked
    // after the reset would prove nothing.
    ASSERT_EQ(old->numChildren(), 1);
    G::resetScene();
    EXPECT_EQ(log.events, (std::vector<std::string>{"build 1", "destroy 1", "build 2"}));
    ASSERT_TRUE(current());
    // The old scene is still held here, so its address cannot have been reused and the two
    // pointers can be compared.
    EXPECT_NE(current(), old);
    EXPECT_EQ(current()->numChildren(), 0) << "the fresh scene has no dialog";
    EXPECT_EQ(host->getChildIndex(current().get()), 0);
    EXPECT_FALSE(old->parent());
}

// The old scene is destroyed and removed before the new one is built, so an exception from the new
// constructor leaves neither: the current scene is null and the root is empty. The exception
// itself reaches the caller.
TEST_F(MathsSceneManager, ASceneThatFailsToBuildLeavesNoCurrentScene) {
    G::init(1024, 768, host);
    G::switchScene(logged);
    EXPECT_THROW(G::switchScene(AppLib::sceneClass<FailingScene>("tests.FailingScene")), std::runtime_error);
    EXPECT_FALSE(G::curScene());
    EXPECT_EQ(host->numChildren(), 0);
}

TEST_F(MathsSceneManager, WithoutAnOverlayTheChordAndTheHooksDoNothing) {
    // A factory is set on purpose, so the missing overlay comes from calling init without its
    // debug argument and not from having nothing to build.
    G::setOverlayFactory([] { return std::make_shared<StubOverlay>(); });
    G::init(1024, 768, host);
    input.keyDown(17);
    input.keyDown(192);
    input.keyUp(192);
    EXPECT_FALSE(G::visualDebug());
    G::log("x");
    G::clearWatch();
    EXPECT_FALSE(G::overlay());
}

TEST_F(MathsSceneManager, TheChordTogglesTheOverlayOnAnyReleaseWhileBothKeysAreHeld) {
    G::setOverlayFactory([] { return std::make_shared<StubOverlay>(); });
    G::init(1024, 768, host, true);
    auto overlay = std::dynamic_pointer_cast<StubOverlay>(G::overlay());
    ASSERT_TRUE(overlay);
    // The last child of a container is drawn on top.
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1), overlay) << "on top of the root";
    EXPECT_FALSE(overlay->visible());

    struct Step {
        bool down;
        unsigned key;
        bool shownAfter;
    };
    // Each row is one key event and the visibility expected after it. A key still counts as held
    // during its own release: ` up with Ctrl down toggles, while the Ctrl up that follows does
    // not, because ` is no longer held. In the last group, releasing 65 finds both chord keys down
    // and shows the overlay, and releasing ` hides it again.
    const std::vector<Step> steps{
        {true, 17, false},  {true, 192, false},  {false, 192, true},  // Ctrl, ` down, ` up: shown
        {false, 17, true},                                            // Ctrl up: no change
        {true, 17, true},   {true, 192, true},   {false, 192, false}, // the chord again: hidden
        {false, 17, false}, {true, 17, false},   {true, 192, false},
        {true, 65, false},                       // a third key down and up
        {false, 65, true},  {false, 192, false}, // toggles, then ` up toggles again
        {false, 17, false},
    };
    // The rows share one key state that is not reset between them, so a row inserted or moved
    // changes what the later rows should expect. The index in the message counts from 0.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        s.down ? input.keyDown(s.key) : input.keyUp(s.key);
        EXPECT_EQ(overlay->visible(), s.shownAfter) << "after step " << i;
        EXPECT_EQ(G::visualDebug(), s.shownAfter) << "after step " << i;
    }

    // The steps end with the overlay hidden, so these frame ticks reach an overlay that is not
    // visible.
    clock.advance(200);
    EXPECT_GT(overlay->updates, 0) << "update() runs on frame ticks, shown or hidden";

    G::log("hello");
    G::clearLog();
    G::watch(
        host, "x", [] { return std::string("12"); }, "host.x");
    G::unwatch(*host, "x");
    G::clearWatch();
    EXPECT_EQ(overlay->calls, (std::vector<std::string>{"log hello", "clearLog", "watch x 12 host.x",
                                                        "unwatch x", "clearWatch"}));
}

// The second init must find the overlay of the first: one factory call and one child on the root.
TEST_F(MathsSceneManager, ASecondDebugInitReusesTheOverlayAndItsListeners) {
    int built = 0;
    G::setOverlayFactory([&built] {
        ++built;
        return std::make_shared<StubOverlay>();
    });
    G::init(1024, 768, host, true);
    G::init(1024, 768, host, true);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(host->numChildren(), 1);
    auto overlay = std::dynamic_pointer_cast<StubOverlay>(G::overlay());
    input.keyDown(17);
    input.keyDown(192);
    input.keyUp(192);
    // Two key listeners would toggle twice on one release and leave the overlay hidden.
    EXPECT_TRUE(overlay->visible()) << "one toggle: the listeners were not added twice";
    // Earlier updates are subtracted. One second should then bring as many updates as the frame
    // rate, give or take one at the edges, whereas a second frame listener would bring twice as
    // many.
    const int before = overlay->updates;
    clock.advance(1000);
    EXPECT_NEAR(overlay->updates - before, stage->frameRate(), 1) << "one update a frame";
}

// Compares addresses, so two equal but separate managers would fail.
TEST_F(MathsSceneManager, TheSoundManagerIsBuiltOnceOnDemand) { EXPECT_EQ(&G::sound(), &G::sound()); }

} // namespace
