// The parallax document built from its art in both editions under a host: the start state and
// init(), the distance and the eye's place against the background, a drag past the track's ends,
// the choices, the kit (picture cache, window showing, emptying) and two documents of one edition.
#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10401/view/Main.h"
#include "physics/qzPhysicsSimE10401/view/Registration.h"
#include "physics/qzPhysicsSimE10401/view/common/Util.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE10401;

namespace {

using namespace physicstest;

// Binary mode keeps the picture bytes unchanged. A file that cannot be opened gives an empty
// string and no error here.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds one edition's document from its folder of art, with a fresh name space, stage and host
// for each test. The parameter is the edition's package name, which also prefixes its class names.
class ParallaxDocument : public ::testing::TestWithParam<std::string> {
protected:
    // Classes are registered and the art is loaded before Main is created, because creation looks
    // both up in the name space. A constructor cannot use ASSERT, so a failed build leaves doc
    // null and each test checks it first.
    ParallaxDocument() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        registerClasses(names, GetParam());
        const fs::path folder = fs::path(PARALLAX_ASSETS_DIR) / (GetParam().ends_with("_ce") ? "zh" : "en");
        rt::FileMap files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) {
                const std::string data = readFile(entry.path());
                // Keys are paths relative to the edition's folder with forward slashes, so they
                // come out the same on every platform.
                files.emplace(fs::relative(entry.path(), folder).generic_string(),
                              rt::Bytes(data.begin(), data.end()));
            }
        EXPECT_TRUE(names.loadFiles(files));
        doc = makeDocument();
        if (doc) doc->init();
    }
    // The shared name space pointer is static and outlives the fixture, so it is cleared before
    // names is destroyed.
    ~ParallaxDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Adds a new document to the same host without calling init(), so a second one can be examined
    // just as its constructor left it. Gives null if the class cannot be created.
    std::shared_ptr<Main> makeDocument() {
        auto d = names.create<Main>(GetParam() + ".Main");
        if (d) host->addChild(d);
        return d;
    }
    // Searches below doc only, so with two documents on the host it still finds the first one's
    // parts. A missing name or a part of another type gives null.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    BookWin& win() const { return *doc->bookWin(); }
    bool selected(const std::string& name) const { return part<qzPhysicsUI::SelectButton>(name)->isSelected; }
    // Sets the value and then sends SCROLL by hand, so the document's listener runs as it would
    // after a user's scroll.
    void setDistance(double d) {
        auto slider = part<qzPhysicsUI::HScrollBar>("position1");
        slider->setValue(d);
        slider->dispatchEvent(rt::Event(qzPhysicsEvents::ScrollBarEvent::SCROLL));
    }
    double lineX() const { return part("line")->x(); }
    double lineRight() const { return part("line")->x() + part("line")->width(); }
    // The width by which the current picture overhangs the window, and so the whole travel of the
    // background. It follows curBg(), so its value may change when another background is chosen.
    double extra() const { return win().curBg()->width() - win().areaWidth(); }
    void click(const std::string& name) { clickCentre(input, *stage, *part(name)); }

    // Shared by the check after construction and the one after a later init(), so both must give
    // the same state. At distance 4 the scale is 1 - 0.52 * 4 / 8 = 0.74, and a centred eye puts
    // the background halfway along its travel, at -extra() / 2.
    void expectStartState() {
        EXPECT_TRUE(selected("forest"));
        EXPECT_TRUE(selected("finger"));
        EXPECT_FALSE(selected("city") || selected("grid") || selected("pencil"));
        EXPECT_DOUBLE_EQ(part<qzPhysicsUI::HScrollBar>("position1")->value(), 4);
        EXPECT_DOUBLE_EQ(part("eye")->x(), (lineX() + lineRight()) / 2);
        EXPECT_DOUBLE_EQ(part("eye")->rotation(), 0);
        EXPECT_EQ(win().curObject(), doc->resources()->getObject("finger"));
        EXPECT_NEAR(win().curObject()->scaleX(), 0.74, 1e-12);
        EXPECT_NEAR(win().curObject()->scaleY(), 0.74, 1e-12);
        EXPECT_DOUBLE_EQ(win().curObject()->x(), win().areaWidth() / 2);
        EXPECT_DOUBLE_EQ(win().curObject()->y(), 250);
        EXPECT_EQ(win().curBg(), doc->resources()->getBackground("forest"));
        EXPECT_NEAR(win().curBg()->x(), -extra() / 2, 1e-9);
    }

    // Declaration order matters: the scope and the stage take the clock, and the input takes the
    // stage. Destruction runs in reverse, so the clock outlives its users.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(ParallaxDocument, StartsWithForestFingerAndTheEyeCentredAlsoAfterInit) {
    ASSERT_TRUE(doc && doc->bookWin());
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    // The window lies at the bottom of the document, below the controls.
    EXPECT_EQ(doc->getChildIndex(win().ui().get()), 0);
    // With no overhang the background could not move, and the position checks would pass at zero
    // whatever the eye did.
    EXPECT_GT(extra(), 0);
    expectStartState();

    // Object, background, distance and eye are all moved off their start values, so init() has to
    // restore each of them.
    click("grid");
    click("pencil");
    setDistance(7);
    win().moveEyeTo(lineX());
    doc->init();
    expectStartState();
}

TEST_P(ParallaxDocument, DistanceSetsTheObjectsScaleAndTheEyeTheBackgroundsX) {
    ASSERT_TRUE(doc && doc->bookWin());
    struct Case {
        double distance, scale;
    };
    // The scale falls in a straight line: at distance 2 it is 1 - 0.52 * 2 / 8 = 0.87.
    for (Case c : {Case{0, 1}, Case{8, 0.48}, Case{2, 0.87}}) {
        setDistance(c.distance);
        EXPECT_NEAR(win().curObject()->scaleX(), c.scale, 1e-12) << c.distance;
    }
    // At distance 0 the eye's track covers the background's full travel, from 0 at the right end
    // to -extra() at the left.
    setDistance(0);
    win().moveEyeTo(lineRight());
    EXPECT_NEAR(win().curBg()->x(), 0, 1e-9);
    win().moveEyeTo(lineX());
    EXPECT_NEAR(win().curBg()->x(), -extra(), 1e-9);
    setDistance(8);
    win().moveEyeTo(lineRight());
    // Farther away the same eye movement shifts less: the shift is 2.5 instead of 9, and (9 - 2.5)
    // / 18 = 6.5 / 18 of the travel.
    EXPECT_NEAR(win().curBg()->x(), -extra() * 6.5 / 18, 1e-9);
}

TEST_P(ParallaxDocument, DragPastEitherEndLeavesTheEyeThereTurned) {
    ASSERT_TRUE(doc && doc->bookWin());
    auto eye = part("eye");
    // Bounds are taken in stage coordinates, because the pointer input works in them. The press
    // must land on the eye to start the drag.
    const double y = eye->getBounds(stage.get()).y + eye->getBounds(stage.get()).height / 2;
    input.move(eye->getBounds(stage.get()).x + eye->getBounds(stage.get()).width / 2, y);
    input.press(eye->getBounds(stage.get()).x + eye->getBounds(stage.get()).width / 2, y);
    // The pointer is left of the stage, yet the eye stops at the track's left end with the turn
    // that belongs there.
    input.move(-100, 10);
    EXPECT_DOUBLE_EQ(eye->x(), lineX());
    EXPECT_DOUBLE_EQ(eye->rotation(), 45);
    // Kept to show that the pointer's jump from y 10 to y 700 does not move the eye off its track.
    const double eyeY = eye->y();
    input.move(2000, 700);
    EXPECT_DOUBLE_EQ(eye->x(), lineRight());
    EXPECT_DOUBLE_EQ(eye->rotation(), -45);
    EXPECT_DOUBLE_EQ(eye->y(), eyeY);
    input.release(2000, 700);
    // After the release the pointer no longer carries the eye, even when it comes back over the
    // stage.
    input.move(500, 700);
    EXPECT_DOUBLE_EQ(eye->x(), lineRight());
}

TEST_P(ParallaxDocument, ChoicesKeepThePlaceUntilTheNextMove) {
    ASSERT_TRUE(doc && doc->bookWin());
    // A distance other than the start's 4 shows that a newly chosen object takes the current
    // scale, 0.87, and not the default 0.74.
    setDistance(2);
    click("pencil");
    EXPECT_EQ(win().curObject(), doc->resources()->getObject("pencil"));
    EXPECT_NEAR(win().curObject()->scaleX(), 0.87, 1e-12);
    EXPECT_DOUBLE_EQ(win().curObject()->x(), win().areaWidth() / 2);
    const double forestX = win().curBg()->x();
    click("city");
    EXPECT_EQ(win().curBg(), doc->resources()->getBackground("city"));
    // The new background takes over the old one's x as it is. It is placed by its own width only
    // when the eye next moves.
    EXPECT_DOUBLE_EQ(win().curBg()->x(), forestX);
    win().moveEyeTo(lineRight());
    // extra() now measures the city picture. The eye's offset 4 at distance 2 gives a shift of 4 *
    // 16 / 10 = 6.4, so x is -extra() * 2.6 / 18.
    EXPECT_NEAR(win().curBg()->x(), -extra() * (9 - 4 * 16 / 10.0) / 18, 1e-9);
}

TEST_P(ParallaxDocument, ClickOnTheChosenButtonSendsOneChangeAndChangesNothing) {
    ASSERT_TRUE(doc && doc->bookWin());
    int changes = 0;
    auto forest = part<qzPhysicsUI::SelectButton>("forest");
    forest->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    const auto bg = win().curBg();
    // A copy of the matrix, so a later change to the picture cannot change the value compared with
    // it.
    const rt::Matrix before = bg->matrix();
    click("forest");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(forest->isSelected);
    EXPECT_EQ(win().curBg(), bg);
    EXPECT_EQ(bg->matrix().tx, before.tx);
    // Choosing the same background again must not stack a second picture in the window.
    EXPECT_EQ(bg->parent()->numChildren(), 1);
}

// A display object has one parent at a time, so a picture shared between documents would leave the
// first when the second took it. Each document therefore needs pictures of its own.
TEST_P(ParallaxDocument, TwoDocumentsOfOneEditionBothShowTheirScreens) {
    ASSERT_TRUE(doc && doc->bookWin());
    auto second = makeDocument();
    ASSERT_TRUE(second && second->bookWin());
    EXPECT_EQ(second->getChildIndex(second->bookWin()->ui().get()), 0);
    EXPECT_NE(second->bookWin()->curBg(), doc->bookWin()->curBg());
    // The first document's background still hangs two levels below its own area, after the second
    // was built.
    EXPECT_EQ(doc->bookWin()->curBg()->parent()->parent(), part("area").get());
    EXPECT_TRUE(doc->contains(doc->bookWin()->curBg().get()));
    EXPECT_TRUE(second->contains(second->bookWin()->curBg().get()));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ParallaxDocument,
                         ::testing::Values("qzPhysicsSimE10401", "qzPhysicsSimE10401_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

// The kit on its own, over a name space that counts the pictures it builds.
class ParallaxKit : public ::testing::Test {
protected:
    ParallaxKit() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        // The class name is the manager's prefix, then "lib_", then the picture's key. The counter
        // shows whether a picture was built again or came from the cache.
        names.registerClass("p_lib_city", [this] {
            ++made;
            return std::make_shared<rt::MovieClip>();
        });
        names.registerClass("p_layout", [] { return std::make_shared<rt::MovieClip>(); });
    }
    ~ParallaxKit() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    rt::test::DebugCapture debug;
    rt::NameSpace names;
    int made{0};
};

TEST_F(ParallaxKit, PictureCacheBuildsEachPictureOnceAndKnowsItsKeys) {
    ResourceManager resources("p_");
    auto first = resources.getBackground("city");
    ASSERT_TRUE(first);
    EXPECT_EQ(resources.getBackground("city"), first);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(resources.getObject("forest"));
    EXPECT_FALSE(resources.getBackground("finger"));
    // The class p_lib_city exists, so the null comes from the manager's own division of keys into
    // objects and backgrounds, and not from a failed lookup.
    EXPECT_FALSE(resources.getObject("city"));
}

TEST_F(ParallaxKit, ShowPutsTheWindowOnceAtTheBottomAndNeedsAContainer) {
    auto container = std::make_shared<rt::Sprite>();
    CommonWin win("p_layout", container);
    win.show();
    // A sibling is added between the two calls: the second show() must neither add the window
    // again nor leave it above the sibling.
    container->addChild(std::make_shared<rt::Sprite>());
    win.show();
    EXPECT_EQ(container->numChildren(), 2);
    EXPECT_EQ(container->getChildIndex(win.ui().get()), 0);
    win.close();
    EXPECT_EQ(container->numChildren(), 1);

    // Without a container show() logs a message and leaves the window's ui built but unattached.
    CommonWin orphan("p_layout", {});
    orphan.show();
    EXPECT_TRUE(debug.contains("rootContainerUI为空"));
    EXPECT_FALSE(orphan.ui()->parent());
}

TEST_F(ParallaxKit, ClearContainerEmptiesItAndIgnoresNone) {
    auto container = std::make_shared<rt::Sprite>();
    // Three children, because a loop that counts upwards while the list shrinks would leave one
    // behind.
    for (int i = 0; i < 3; ++i)
        container->addChild(std::make_shared<rt::Sprite>());
    Util::clearContainer(container.get());
    EXPECT_EQ(container->numChildren(), 0);
    Util::clearContainer(nullptr);
}

TEST_F(ParallaxKit, GroupSelectsOneMemberAndSendsNothingItself) {
    auto a = std::make_shared<qzPhysicsUI::SelectButton>(), b = std::make_shared<qzPhysicsUI::SelectButton>();
    // These buttons are made directly and not by a name space, so the test runs their construction
    // hook itself.
    a->onConstructed();
    b->onConstructed();
    SelectButtonGroup group({a, b});
    EXPECT_FALSE(group.currentButton);
    int changes = 0;
    // Listens through a selection, a repeat of it and a deselection. None may send CHANGE, which
    // comes from the button's own click.
    a->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    group.setSelectedButton(a);
    group.setSelectedButton(a);
    EXPECT_TRUE(a->isSelected);
    group.setSelectedButton(b);
    EXPECT_FALSE(a->isSelected);
    EXPECT_TRUE(b->isSelected);
    EXPECT_EQ(changes, 0);
}

} // namespace
