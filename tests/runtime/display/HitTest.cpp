// Which object a pointer at a stage point goes to, for the input flags, visibility and masks.
#include "DisplayScene.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct Scene : DisplayScene {
    // The result is used without a null check, which holds because each point tested here has a
    // target: where no object is hit, even outside the stage, the stage answers.
    std::string at(double x, double y) { return input.hitTarget(x, y)->name(); }
};

struct HitCase {
    const char* what;
    std::function<void(Scene&)> setup;
    double x, y;
    const char* expected;
};

TEST(DisplayHit, TargetsFollowTheInputFlags) {
    // Serves as a mask and, in the shielding case, as an ordinary child. The setups capture this
    // lambda by reference, so it has to outlive the table.
    auto mask = [](double x, double y, double w, double h) {
        auto m = std::make_shared<rt::Shape>();
        m->graphics().beginFill(0);
        m->graphics().drawRect(x, y, w, h);
        return m;
    };
    // Empty braces as setup leave the scene as built. The first rows give the unchanged answers
    // that later cases are read against: inner at 25,25, box at 75,25 and below at 25,75.
    const HitCase cases[] = {
        {"a sprite's own drawing", {}, 25, 25, "inner"},
        {"a shape goes to its interactive parent", {}, 75, 25, "box"},
        {"only the lower sprite there", {}, 25, 75, "below"},
        {"nothing but the stage", {}, 150, 150, "stage"},
        {"outside the stage", {}, -10, 500, "stage"},
        {"mouseChildren off: the container takes its children's hits",
         [](Scene& s) { s.box->setMouseChildren(false); }, 25, 25, "box"},
        {"mouseEnabled off on the container: children still take input",
         [](Scene& s) { s.box->setMouseEnabled(false); }, 25, 25, "inner"},
        {"mouseEnabled off on the container: its shape goes further up",
         [](Scene& s) { s.box->setMouseEnabled(false); }, 75, 25, "stage"},
        {"disabled container lets the pointer through",
         [](Scene& s) {
             // Both flags are needed: with mouseEnabled off alone, inner would still take this
             // point, as an earlier case shows.
             s.box->setMouseEnabled(false);
             s.box->setMouseChildren(false);
         },
         25, 25, "below"},
        {"disabled container lets the pointer through its shapes too",
         [](Scene& s) {
             // With mouseEnabled off alone this point went to the stage, because the shape still
             // stopped the pointer. With both flags off it no longer does, and below is found.
             s.box->setMouseEnabled(false);
             s.box->setMouseChildren(false);
         },
         75, 25, "below"},
        {"a sprite not mouse enabled passes its drawing to its parent",
         [](Scene& s) { s.inner->setMouseEnabled(false); }, 25, 25, "box"},
        {"an invisible object is not hit", [](Scene& s) { s.inner->setVisible(false); }, 25, 25, "below"},
        {"an invisible container hides its children", [](Scene& s) { s.box->setVisible(false); }, 75, 25,
         "below"},
        {"alpha 0 still hits", [](Scene& s) { s.inner->setAlpha(0); }, 25, 25, "inner"},
        {"an alpha 0 fill still hits",
         [](Scene& s) {
             // Clearing removes the original drawing, so that the transparent fill alone accounts
             // for the hit.
             s.inner->graphics().clear();
             s.inner->graphics().beginFill(0, 0);
             s.inner->graphics().drawRect(0, 0, 50, 50);
         },
         25, 25, "inner"},
        {"outside the mask: no hit", [&](Scene& s) { s.inner->setMask(mask(0, 0, 10, 10)); }, 25, 25,
         "below"},
        {"inside the mask: hit", [&](Scene& s) { s.inner->setMask(mask(0, 0, 10, 10)); }, 5, 5, "inner"},
        {"a mask in the tree follows its parent's transform",
         [&](Scene& s) {
             // The mask spans 0 to 10 in its parent, and moving below by 20 puts it at 20 to 30 on
             // the stage. x = 25 is inside that but outside an unshifted mask.
             auto m = mask(0, 0, 10, 10);
             s.below->addChild(m);
             s.below->setX(20);
             s.inner->setMask(m);
         },
         25, 5, "inner"},
        {"a mask itself takes no input",
         [&](Scene& s) {
             // Added last, the mask covers the tested point from above. If it took input, the
             // stage would answer, as it does for the plain shape in the next case.
             auto m = mask(0, 0, 400, 300);
             s.stage->addChild(m);
             s.inner->setMask(m);
         },
         25, 75, "below"},
        {"a shape on top shields what is below and goes to the stage",
         [&](Scene& s) { s.stage->addChild(mask(0, 60, 100, 40)); }, 25, 75, "stage"},
        {"transforms are applied", [](Scene& s) { s.box->setScaleX(4); }, 150, 25, "inner"},
        {"a flattened object is never hit", [](Scene& s) { s.box->setScaleY(0); }, 25, 0, "below"},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps one setup's flags and masks out of the next.
        Scene s;
        if (c.setup) c.setup(s);
        EXPECT_EQ(s.at(c.x, c.y), c.expected) << c.what;
    }
}

} // namespace

namespace {

TEST(DisplayHit, AButtonAnswersWithItsHitState) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(400, 300, clock);
    auto square = [](double size) {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0x336699);
        s->graphics().drawRect(0, 0, size, size);
        return s;
    };
    // The drawn square is 20 wide and the hit state 60, so 50,50 tells the two apart: it misses
    // the drawing but still has to find the button.
    auto button = rt::SimpleButton::make(square(20), nullptr, nullptr, square(60));
    button->setName("button");
    stage->addChild(button);
    rt::StageInput input{stage};
    EXPECT_EQ(input.hitTarget(10, 10)->name(), "button");
    EXPECT_EQ(input.hitTarget(50, 50)->name(), "button") << "inside the hit state only";
    EXPECT_NE(input.hitTarget(70, 70)->name(), "button");
}

} // namespace
