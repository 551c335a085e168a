// The check box, the select button and the grey-out of the user-interface helpers, on a stage.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/SCheckBox.h"
#include "physics/qzPhysicsUI/SCheckBoxEvent.h"
#include "physics/qzPhysicsUI/SelectButton.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"

using qzPhysicsUI::SCheckBox;
using qzPhysicsUI::SCheckBoxEvent;
using qzPhysicsUI::SelectButton;
using qzPhysicsUI::UIController;

namespace {

// Two boxes in a document on the stage: a at (0, 0), b at (100, 0), each 20 by 20.
class PhysicsCheckBox : public physicstest::ControlsScene {
protected:
    PhysicsCheckBox() {
        stage->addChild(document);
        document->addChild(a);
        document->addChild(b);
        b->setX(100);
        // Listens in the capture phase because the change event does not bubble: an ancestor can
        // hear it only on the way down to the box. With two boxes in the document, a target other
        // than a is taken to be b.
        document->addEventListener(
            SCheckBoxEvent::CHANGE,
            [this](rt::Event& e) { heard.push_back(e.target() == a.get() ? "a" : "b"); }, rt::Phase::Capture);
    }
    std::shared_ptr<rt::Sprite> document = std::make_shared<rt::Sprite>();
    std::shared_ptr<SCheckBox> a = make<SCheckBox>("TestCheckBox");
    std::shared_ptr<SCheckBox> b = make<SCheckBox>("TestCheckBox");
    std::vector<std::string> heard;
};

// Five writes give five events: a click, two equal writes and a second click on a, then one write
// on b. Frame 1 stands for unchecked and frame 2 for checked.
TEST_F(PhysicsCheckBox, EveryWriteSendsAndShowsItsFrame) {
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_FALSE(a->checked());
    click(10, 10);
    EXPECT_TRUE(a->checked());
    EXPECT_EQ(a->currentFrame(), 2);
    a->setChecked(true);
    a->setChecked(true);
    EXPECT_EQ(a->currentFrame(), 2);
    click(14, 14); // on the inner tick: the box is the target
    EXPECT_FALSE(a->checked());
    EXPECT_EQ(a->currentFrame(), 1);
    // The box is already unchecked, yet the write is still announced; handlers cannot take an
    // event as proof that the value changed.
    b->setChecked(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "a", "a", "b"}));
}

TEST_F(PhysicsCheckBox, ABubblingListenerOnAnAncestorHearsNothing) {
    int bubbled = 0;
    document->addEventListener(SCheckBoxEvent::CHANGE, [&](rt::Event&) { ++bubbled; });
    click(10, 10);
    b->setChecked(true);
    EXPECT_EQ(bubbled, 0);
    // The capture listener got both changes, so the zero above comes from the missing bubbling and
    // not from missing events.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PhysicsCheckBox, AWriteInsideAHandlerCompletesBeforeTheHandlerGoesOn) {
    std::vector<std::string> order;
    a->addEventListener(SCheckBoxEvent::CHANGE, [&](rt::Event&) {
        order.push_back("a begins");
        // The new value is stored before the event goes out, so a reads as checked here and b is
        // written false. That write changes nothing but still sends, which puts "b" between the
        // two entries of a.
        b->setChecked(!a->checked());
        order.push_back("a ends");
    });
    b->addEventListener(SCheckBoxEvent::CHANGE, [&](rt::Event&) { order.push_back("b"); });
    a->setChecked(true);
    EXPECT_EQ(order, (std::vector<std::string>{"a begins", "b", "a ends"}));
    EXPECT_FALSE(b->checked());
}

TEST_F(PhysicsCheckBox, ShowsTheHandCursor) {
    input.move(10, 10);
    EXPECT_EQ(stage->cursor(), rt::Cursor::Hand);
}

class PhysicsSelectButton : public physicstest::ControlsScene {
protected:
    PhysicsSelectButton() {
        stage->addChild(owner);
        owner->addChild(button);
        // Clicks do bubble, so the owner can listen for its buttons; the recorded target shows
        // whether the button itself or an inner part was hit.
        owner->addEventListener(rt::MouseEvent::CLICK,
                                [this](rt::Event& e) { targets.push_back(e.target()); });
    }
    std::string frame() const { return button->currentFrameLabel(); }
    std::shared_ptr<rt::Sprite> owner = std::make_shared<rt::Sprite>();
    std::shared_ptr<SelectButton> button = make<SelectButton>("TestSelectButton");
    std::vector<rt::EventDispatcher*> targets;
};

TEST_F(PhysicsSelectButton, StartsUnselectedWithTheHandAndAClickAloneChangesNothing) {
    EXPECT_EQ(frame(), "unselected");
    EXPECT_FALSE(button->isSelected);
    input.move(5, 5);
    EXPECT_EQ(stage->cursor(), rt::Cursor::Hand);
    // The button does not select itself: a click only reaches the owner, which has to call
    // setSelect().
    click(5, 5);
    EXPECT_EQ(frame(), "unselected");
    EXPECT_EQ(targets, std::vector<rt::EventDispatcher*>{button.get()});
}

TEST_F(PhysicsSelectButton, SelectDropsTheHandAndALockedButtonKeepsItOff) {
    button->setSelect(true);
    EXPECT_EQ(frame(), "selected");
    EXPECT_TRUE(button->isSelected);
    EXPECT_FALSE(button->useHandCursor());
    button->setSelect(false);
    EXPECT_TRUE(button->useHandCursor());
    // Up to here, unselecting brought the hand back. After setIsLock(false), selecting still drops
    // the hand but unselecting no longer restores it, while the frame goes back to "unselected" as
    // before.
    button->setIsLock(false);
    button->setSelect(true);
    button->setSelect(false);
    EXPECT_FALSE(button->useHandCursor());
    EXPECT_EQ(frame(), "unselected");
}

TEST_F(PhysicsSelectButton, TheRollOverLookShowsOnlyOnAnUnselectedButton) {
    input.move(5, 5);
    EXPECT_EQ(frame(), "unselected");
    // The effect is off at first. The pointer has to leave before it is switched on, because the
    // look changes on entering the button.
    input.move(500, 500);
    button->setMouseEffect(true);
    input.move(5, 5);
    EXPECT_EQ(frame(), "over");
    input.move(500, 500);
    EXPECT_EQ(frame(), "unselected");
    // Selected while the pointer is outside, so the next move is a fresh entry that must leave the
    // "selected" frame alone.
    button->setSelect(true);
    input.move(5, 5);
    EXPECT_EQ(frame(), "selected");
}

class PhysicsGreyOut : public physicstest::ControlsScene {};

TEST_F(PhysicsGreyOut, DisablingSetsExactlyTheGreyMatrixAndEnablingClearsEveryFilter) {
    auto button = make<SelectButton>("TestSelectButton");
    button->setFilters({rt::GlowFilter{}, rt::BlurFilter{}});
    // The second pass disables a button that is already grey: the filter list must still hold one
    // matrix, not two. The first pass also shows that the glow and the blur are replaced.
    for (int twice = 0; twice < 2; ++twice) {
        UIController::enableDisplayObject(*button, false);
        ASSERT_EQ(button->filters().size(), 1u);
        auto* matrix = std::get_if<rt::ColorMatrixFilter>(&button->filters()[0]);
        ASSERT_TRUE(matrix);
        // The red, green and blue rows are equal, which makes the result grey, and their weights
        // add up to 1 (0.3086 + 0.6094 + 0.082), so white stays white. The last row passes alpha
        // through.
        EXPECT_EQ(matrix->matrix,
                  (std::array<double, 20>{0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                          0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0}));
        EXPECT_FALSE(button->mouseEnabled());
        EXPECT_FALSE(button->mouseChildren());
        EXPECT_TRUE(button->visible());
    }
    // Enabling empties the whole list, including a glow that had nothing to do with the grey-out;
    // a caller that wants its own filters has to set them again.
    button->setFilters({rt::GlowFilter{}, rt::ColorMatrixFilter{UIController::GREY_MATRIX}});
    UIController::enableDisplayObject(*button, true);
    EXPECT_TRUE(button->filters().empty());
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->mouseChildren());
    EXPECT_EQ(button->currentFrameLabel(), "unselected");
}

TEST_F(PhysicsGreyOut, AButtonEnabledAgainStaysTheOnePointerTarget) {
    auto button = std::make_shared<rt::SimpleButton>();
    auto face = std::make_shared<rt::Sprite>();
    face->graphics().beginFill(0);
    face->graphics().drawRect(0, 0, 20, 20);
    button->setUpState(face);
    button->setHitTestState(face);
    UIController::enableDisplayObject(*button, false);
    EXPECT_FALSE(button->mouseEnabled());
    UIController::enableDisplayObject(*button, true);
    EXPECT_TRUE(button->mouseEnabled());
    // Unlike the select button above, which gets its children back as pointer targets, a
    // SimpleButton must keep them off, or its face could become the target instead of the button.
    EXPECT_FALSE(button->mouseChildren());
}

TEST_F(PhysicsGreyOut, FitScaleAndItsFallbackForAnEmptySize) {
    // The expected scale is the smaller of mw / sw and mh / sh: 200 by 100 into 100 by 100 gives
    // min(0.5, 1) = 0.5. It may also enlarge, as 100 into 200 gives 2. A zero on either side falls
    // back to 1.
    struct Case {
        double sw, sh, mw, mh, expected;
    } cases[] = {{200, 100, 100, 100, 0.5},
                 {100, 200, 100, 100, 0.5},
                 {100, 100, 200, 200, 2},
                 {0, 100, 100, 100, 1},
                 {100, 100, 0, 100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(UIController::getSuitScale(c.sw, c.sh, c.mw, c.mh), c.expected) << c.sw << " " << c.mw;
    EXPECT_TRUE(debug.contains("getSuitScale"));
}

TEST_F(PhysicsGreyOut, ControllerKeepsTheCreatedOrGivenSprite) {
    auto given = std::make_shared<rt::Sprite>();
    EXPECT_EQ(UIController(UIController::UI_OBJECT_TYPE, given).ui, given);
    EXPECT_TRUE(UIController(UIController::UI_CLASS_NAME_TYPE, std::string("Box20")).ui);
    // An unknown asset name leaves ui null instead of failing, so callers have to check it. An
    // unknown type string does the same, even with a usable sprite.
    EXPECT_FALSE(UIController(UIController::UI_CLASS_NAME_TYPE, std::string("NoSuchAsset")).ui);
    EXPECT_FALSE(UIController("other", given).ui);
}

} // namespace
