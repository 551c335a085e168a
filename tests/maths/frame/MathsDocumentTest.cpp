// The tool's document object under a test host, the scene base, and the frame's dialogs.
#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/Helper.h"
#include "maths/qzMath/BaseSprite.h"
#include "maths/qzMath/BaseWin.h"
#include "maths/qzMath/CloseWin.h"
#include "maths/qzMath/GraphWin.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <stdexcept>

namespace {

using AppLib::G;
using AppLib::Helper;
using mathstest::MathsScene;

// The literals are joined at compile time, so KESTROVA_SOURCE_DIR must expand to a string literal.
constexpr const char* FIXTURE = KESTROVA_SOURCE_DIR "/tests/maths/fixtures/frame";

// A scene with a pressable square under where dialogs open.
class PadScene : public AppLib::SceneBase {
public:
    std::shared_ptr<rt::Sprite> pad = std::make_shared<rt::Sprite>();
    int presses{0};

protected:
    // The filled square gives the pad an area that can be hit. The count rises only when a click
    // really reaches it, which is how the tests tell whether a dialog is blocking the scene.
    void construct() override {
        pad->graphics().beginFill(0x000000);
        pad->graphics().drawRect(0, 0, 100, 100);
        pad->graphics().endFill();
        pad->addEventListener(rt::MouseEvent::CLICK, *this, [this](rt::Event&) { ++presses; });
        addChild(pad);
    }
};

// Building this scene throws, because the library has no clip of that name. It stands for a tool
// whose assets are incomplete.
class MissingAssetScene : public AppLib::SceneBase {
protected:
    void construct() override { addChild(Helper::createClip(qzMath::Config::getClassname("lib_scene"))); }
};

// A document of type 3, so its asset names end in _3, or in _3_ce when chinese is set.
class PadTool : public qzMath::BaseSprite {
public:
    explicit PadTool(bool chinese = false)
        : BaseSprite(AppLib::sceneClass<PadScene>("tests.PadScene"),
                     qzMath::ToolSettings{3, chinese, {}, {}}) {}
};

class MathsDocument : public MathsScene {
protected:
    MathsDocument() : MathsScene(FIXTURE) {}
    // Gives null when no scene is running or the running one is of another class, so tests check
    // the result before using it.
    std::shared_ptr<PadScene> scene() const { return std::dynamic_pointer_cast<PadScene>(G::curScene()); }
    // Looks inside the dialog's drawn clip, not among the dialog's own children, where the
    // backdrop sits.
    std::shared_ptr<rt::DisplayObject> part(const qzMath::BaseWin& win, const std::string& name) const {
        return win.ui()->getChildByName(name);
    }
};

TEST_F(MathsDocument, EveryAddToTheStageBuildsAFreshSceneAndTheHostFindsNoInit) {
    auto tool = std::make_shared<PadTool>();
    EXPECT_EQ(tool->initForm(), rt::ContentDocument::InitForm::None);
    EXPECT_FALSE(G::curScene()) << "nothing starts off the stage";

    host->addChild(tool);
    auto first = scene();
    ASSERT_TRUE(first);
    EXPECT_EQ(G::root(), tool);
    EXPECT_EQ(qzMath::Config::type, 3);
    EXPECT_EQ(tool->getChildIndex(first.get()), 0);
    first->addWin(AppLib::makeWin<qzMath::CloseWin>());

    // Another tool of the same bundle changes the shared settings meanwhile.
    qzMath::Config::apply({5, true, {}, {}});
    host->removeChild(tool);
    // Going back on the stage has to apply the tool's own settings again; otherwise type 5 and the
    // Chinese edition set just before would remain in force.
    host->addChild(tool);
    auto second = scene();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(tool->numChildren(), 1) << "the old scene and its dialog are gone";
    // The one child is the pad.
    EXPECT_EQ(second->numChildren(), 1) << "the fresh scene has no dialog";
    EXPECT_EQ(qzMath::Config::type, 3);
    EXPECT_FALSE(qzMath::Config::isChinese);
}

// G's class-level state outlives every document of its bundle; it must not keep a scene past its
// document, or the scene is destroyed at the program's exit after the runtime it needs.
TEST_F(MathsDocument, TheSceneGoesWithItsDocument) {
    auto tool = std::make_shared<PadTool>();
    host->addChild(tool);
    // Held weakly, so the test itself does not keep the scene alive and can see when it is
    // destroyed.
    std::weak_ptr<PadScene> built = scene();
    ASSERT_FALSE(built.expired());
    auto other = std::make_shared<PadTool>();
    other.reset(); // a document that never started leaves the running scene alone
    EXPECT_FALSE(built.expired());
    host->removeChild(tool);
    // Taking the tool off the host is not enough here, because this pointer still owns the
    // document.
    tool.reset();
    EXPECT_TRUE(built.expired());
    EXPECT_FALSE(G::curScene());
}

TEST_F(MathsDocument, YesGoesBackThroughTheHostOnceAndOnlyClosesWithoutOne) {
    auto tool = std::make_shared<PadTool>();
    host->addChild(tool);
    auto win = AppLib::makeWin<qzMath::CloseWin>();
    scene()->addWin(win);
    // The click makes the dialog close itself and ask the host to go back. The host counts the
    // request and removes the tool.
    clickCentre(*part(*win, "yes"));
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(win->parent());
    EXPECT_FALSE(tool->parent()) << "the host took the tool off";

    // Run by itself on the stage: yes closes the dialog and the tool stays.
    stage->addChild(tool);
    auto alone = AppLib::makeWin<qzMath::CloseWin>();
    // Adding the tool to the stage has built a new scene, so scene() is called again instead of
    // keeping the one from before.
    scene()->addWin(alone);
    clickCentre(*part(*alone, "yes"));
    EXPECT_FALSE(alone->parent());
    EXPECT_EQ(tool->parent(), stage.get());
    EXPECT_EQ(host->backs, 1);
}

TEST_F(MathsDocument, NoAndOkOnlyCloseTheirDialog) {
    // The Chinese setting makes the dialogs look up clips under names ending in _ce.
    auto tool = std::make_shared<PadTool>(true);
    host->addChild(tool);
    auto win = AppLib::makeWin<qzMath::CloseWin>();
    scene()->addWin(win);
    clickCentre(*part(*win, "no"));
    EXPECT_FALSE(win->parent());
    EXPECT_EQ(host->backs, 0);
    EXPECT_EQ(tool->parent(), host.get());

    auto graph = AppLib::makeWin<qzMath::GraphWin>();
    scene()->addWin(graph);
    clickCentre(*part(*graph, "ok"));
    EXPECT_FALSE(graph->parent());
    // The log is searched as well, so that a clip reported as missing there fails the test even
    // when the clicks above worked.
    EXPECT_FALSE(debug.contains("no clip named")) << "the Chinese edition's dialogs are in the library";
}

TEST_F(MathsDocument, ADialogIsCentredOnTheStageOverABackdropThatTakesEveryPress) {
    // Set before the tool is added, so the centre expected below is 683 across and 512 down.
    stage->setSize(1366, 1024);
    auto tool = std::make_shared<PadTool>();
    host->addChild(tool);
    // Shows first that the pad can be pressed at all; without this the blocked click further down
    // would prove nothing.
    clickCentre(*scene()->pad);
    EXPECT_EQ(scene()->presses, 1);

    auto win = AppLib::makeWin<qzMath::CloseWin>();
    scene()->addWin(win);
    const rt::Rectangle box = win->ui()->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(win->ui()->x(), 1366 / 2.0 - win->ui()->width() / 2);
    EXPECT_DOUBLE_EQ(win->ui()->y(), 1024 / 2.0 - win->ui()->height() / 2);
    // The drawn bounds may differ from the exact centre by up to one pixel, unlike the position
    // checked above.
    EXPECT_NEAR(box.x + box.width / 2, 683, 1);
    // Child 0 lies beneath the dialog's clip, so the backdrop covers the scene but not the
    // buttons.
    auto backdrop = win->getChildAt(0);
    EXPECT_EQ(backdrop->getBounds(stage.get()), (rt::Rectangle{0, 0, 1366, 1024}));

    clickCentre(*scene()->pad);
    EXPECT_EQ(scene()->presses, 1) << "nothing behind the dialog takes a press";
    clickCentre(*part(*win, "no"));
    clickCentre(*scene()->pad);
    EXPECT_EQ(scene()->presses, 2) << "usable again once the dialog is closed";
}

TEST_F(MathsDocument, AClosePartIsMovedAndEnlarged) {
    auto tool = std::make_shared<PadTool>();
    host->addChild(tool);
    // A second copy of the clip, untouched by any dialog, supplies the drawn position. It is asked
    // for by its full name, while the dialog below gets the bare name and adds the type itself.
    auto drawn = Helper::createClip("lib_testWin_3")->getChildByName("close");
    auto win = AppLib::makeWin<qzMath::BaseWin>("lib_testWin");
    auto close = part(*win, "close");
    ASSERT_TRUE(close);
    // The part moves 40 to the left and 10 up from where it was drawn, and grows to three times
    // its size.
    EXPECT_DOUBLE_EQ(close->x(), drawn->x() - 40);
    EXPECT_DOUBLE_EQ(close->y(), drawn->y() - 10);
    EXPECT_DOUBLE_EQ(close->scaleX(), 3);
    EXPECT_DOUBLE_EQ(close->scaleY(), 3);
    EXPECT_FALSE(part(*AppLib::makeWin<qzMath::GraphWin>(), "close"))
        << "a dialog without one is left as drawn";
}

TEST_F(MathsDocument, AnUnknownNameIsAnErrorThatNamesIt) {
    try {
        Helper::createClip("lib_nothing_3");
        // Reached only when createClip returns normally. An exception that is not a runtime_error
        // passes the handler and fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"lib_nothing_3\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(Helper::getClass("tests.Nothing"), std::runtime_error);
    // getClass returns something to call, and the second pair of brackets makes the object.
    EXPECT_TRUE(Helper::getClass("lib_graph_3")());

    // A tool whose scene names a missing asset starts without a scene and says why.
    auto tool =
        std::make_shared<qzMath::BaseSprite>(AppLib::sceneClass<MissingAssetScene>("tests.MissingAssetScene"),
                                             qzMath::ToolSettings{3, false, {}, {}});
    // The error raised while the scene is being built does not leave addChild. It ends up in the
    // debug log, which must name both the scene's class and the missing asset.
    host->addChild(tool);
    EXPECT_FALSE(G::curScene());
    EXPECT_TRUE(debug.contains("tests.MissingAssetScene"));
    EXPECT_TRUE(debug.contains("lib_scene_3"));
}

TEST_F(MathsDocument, ClassNamesAreDottedAndShortOnRequest) {
    // Putting a tool on the host applies its settings before the dialog is made.
    host->addChild(std::make_shared<PadTool>());
    auto win = AppLib::makeWin<qzMath::GraphWin>();
    EXPECT_EQ(Helper::getClassName(*win), "qzMath.GraphWin");
    EXPECT_EQ(Helper::getClassName(*win, true), "GraphWin");
    EXPECT_EQ(Helper::getClassName(*host), "rt.test.TestHost");
    // A null container is accepted and ignored. The next call removes the tool, which was the
    // host's child.
    Helper::clearContainer(nullptr);
    Helper::clearContainer(host.get());
    EXPECT_EQ(host->numChildren(), 0);
}

} // namespace
