// The practice kit on a stage: the select and able buttons of a fixture library, the group that
// keeps one chosen, the grey-out, classes by name and the kit's notifications.
#include "maths/qzMathCommon/AbleButton.h"
#include "maths/qzMathCommon/SelectButton.h"
#include "maths/qzMathCommon/SelectButtonGroup.h"
#include "maths/qzMathEvents/PracticeBaseEvent.h"
#include "maths/qzMathEvents/SelectButtonEvent.h"
#include "maths/qzMathUtils/ClassManager.h"
#include "maths/qzMathUtils/UIController.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "tests/maths/support/MathsHarness.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qzMathCommon;
using qzMathEvents::PracticeBaseEvent;
using qzMathEvents::SelectButtonEvent;
using qzMathUtils::ClassManager;
using qzMathUtils::UIController;

constexpr const char* FIXTURE = KESTROVA_SOURCE_DIR "/tests/maths/fixtures/kit";

class PracticeKit : public mathstest::MathsScene {
protected:
    // The names must be tied to their C++ classes before a test creates a library button;
    // ns.create would otherwise have no SelectButton or AbleButton to build.
    PracticeKit() : MathsScene(FIXTURE) {
        ns.registerClass<SelectButton>("qzMathCommon.SelectButton");
        ns.registerClass<AbleButton>("qzMathCommon.AbleButton");
    }

    // A select button from the library on the stage, counting the events it sends.
    std::shared_ptr<SelectButton> selectButton(const std::string& name, double x) {
        auto button = ns.create<SelectButton>("lib_selectButton");
        button->setName(name);
        button->setX(x);
        host->addChild(button);
        // The name is captured by value, because the listener lives on after this function
        // returns.
        button->addEventListener(SelectButtonEvent::SELECT, [this, name](rt::Event& e) {
            EXPECT_FALSE(e.bubbles());
            sent.push_back(name);
        });
        return button;
    }

    // Button names in the order their SELECT events came, so tests can check who sent as well as
    // how many.
    std::vector<std::string> sent;
};

// By default just the change from unselected to selected notifies. With isSelectClick set, each
// setSelect call does, whether or not the state changes: one event from before plus four calls
// make 5.
TEST_F(PracticeKit, ANewSelectButtonShowsUnselectAndNotifiesOnlyWhenItShould) {
    auto button = selectButton("a", 0);
    EXPECT_EQ(button->currentFrameLabel(), "unselect");
    EXPECT_FALSE(button->isSelected);
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_TRUE(button->buttonMode());
    EXPECT_TRUE(sent.empty());

    button->setSelect(false);
    EXPECT_TRUE(sent.empty()) << "unselected to unselected";
    button->setSelect(true);
    EXPECT_EQ(button->currentFrameLabel(), "select");
    EXPECT_EQ(sent.size(), 1u) << "just became selected";
    button->setSelect(true);
    button->setSelect(false);
    EXPECT_EQ(sent.size(), 1u) << "selected again and unselected send nothing";
    EXPECT_EQ(button->currentFrameLabel(), "unselect");

    button->isSelectClick = true;
    button->setSelect(false);
    button->setSelect(true);
    button->setSelect(true);
    button->setSelect(false);
    EXPECT_EQ(sent.size(), 5u) << "with isSelectClick every call notifies";
    // This line comes from the last call, which turns a selected button off. It says isSelected
    // true, so it is written before the state changes.
    EXPECT_TRUE(debug.contains("SelectButton \"a\" setSelect false isSelectClick true isSelected true"));
}

TEST_F(PracticeKit, GroupChoosesOneAndKeepsTheChosenOneOnASecondClick) {
    auto a = selectButton("a", 0);
    auto b = selectButton("b", 100);
    auto c = selectButton("c", 200);
    SelectButtonGroup group({a, b, c});
    // The group numbers its buttons by their place in the list, from 0.
    EXPECT_EQ(c->index, 2);
    // The index is 0 although no button is selected, so selectedIndex by itself does not tell that
    // a choice was made.
    EXPECT_EQ(group.selectedIndex, 0) << "before any choice";
    EXPECT_FALSE(a->isSelected);

    clickCentre(*b);
    EXPECT_TRUE(b->isSelected);
    EXPECT_EQ(group.selectedIndex, 1);
    clickCentre(*c);
    EXPECT_FALSE(b->isSelected);
    EXPECT_TRUE(c->isSelected);
    EXPECT_EQ(group.selectedIndex, 2);
    // Choosing c also turns b off, but without isSelectClick an unselect sends nothing, so b
    // appears once.
    EXPECT_EQ(sent, (std::vector<std::string>{"b", "c"}));

    clickCentre(*c);
    EXPECT_TRUE(c->isSelected);
    EXPECT_EQ(group.selectedIndex, 2);
    EXPECT_EQ(sent.size(), 2u) << "a click on the chosen button sends nothing";
    group.setSelectedIndex(2);
    EXPECT_TRUE(c->isSelected);
    EXPECT_EQ(sent.size(), 2u) << "choosing the chosen one by position acts as a click";
}

// With isSelectClick set on the chosen button, a second click turns it off instead of being
// ignored. That click notifies too, which is why the log is cleared first.
TEST_F(PracticeKit, GroupTurnsATogglingChosenButtonOffAndOnAgain) {
    auto a = selectButton("a", 0);
    auto b = selectButton("b", 100);
    SelectButtonGroup group({a, b});
    b->isSelectClick = true;
    clickCentre(*b);
    sent.clear();

    clickCentre(*b);
    EXPECT_FALSE(b->isSelected);
    // Code that needs to know whether a choice stands has to read isSelected on the button, not
    // just this index.
    EXPECT_EQ(group.selectedIndex, 1) << "still names the button turned off";
    EXPECT_EQ(sent, std::vector<std::string>{"b"});
    group.setSelectedIndex(1);
    EXPECT_TRUE(b->isSelected) << "by position, as a click";
    clickCentre(*a);
    EXPECT_TRUE(a->isSelected);
    EXPECT_FALSE(b->isSelected);
    EXPECT_EQ(group.selectedIndex, 0);
}

TEST_F(PracticeKit, GroupClearsWithMinusOneAndIgnoresAPositionOutsideIt) {
    auto a = selectButton("a", 0);
    auto b = selectButton("b", 100);
    SelectButtonGroup group({a, b});
    group.setSelectedIndex(0);
    EXPECT_TRUE(a->isSelected);

    group.setSelectedIndex(-1);
    EXPECT_FALSE(a->isSelected);
    EXPECT_EQ(group.selectedIndex, -1);
    // The cleared group no longer treats a as the chosen button, so clicking it is a fresh choice
    // and not a second click.
    clickCentre(*a);
    EXPECT_TRUE(a->isSelected) << "the next click chooses again";
    EXPECT_EQ(group.selectedIndex, 0);

    sent.clear();
    debug.clear();
    // 2 is the first position past two buttons, and –2 shows that –1 alone clears among the
    // negative values tried. A position outside changes nothing, sends nothing and leaves a debug
    // line.
    for (int outside : {2, -2, 99}) {
        group.setSelectedIndex(outside);
        EXPECT_TRUE(a->isSelected);
        EXPECT_FALSE(b->isSelected);
        EXPECT_EQ(group.selectedIndex, 0);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(debug.contains("SelectButtonGroup: no button at 2 of 2"));
}

// The clicks go through the stage at the button's centre, so the test covers whether the button
// takes the mouse and not just which frame it shows.
TEST_F(PracticeKit, AnAbleButtonTurnedOffTakesNoClicksUntilTurnedOn) {
    auto button = ns.create<AbleButton>("lib_ableButton");
    ASSERT_TRUE(button);
    host->addChild(button);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&clicks](rt::Event&) { ++clicks; });
    EXPECT_EQ(button->currentFrameLabel(), "able");
    clickCentre(*button);
    EXPECT_EQ(clicks, 1);

    button->setAble(false);
    EXPECT_EQ(button->currentFrameLabel(), "unable");
    clickCentre(*button);
    EXPECT_EQ(clicks, 1);

    button->setAble(true);
    EXPECT_EQ(button->currentFrameLabel(), "able");
    clickCentre(*button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PracticeKit, GreyOutSetsTheMatrixAndLeavesTheChildrenAlone) {
    auto panel = std::make_shared<rt::Sprite>();
    auto child = std::make_shared<rt::Sprite>();
    panel->addChild(child);
    // The blur shows that greying out replaces the filters instead of adding to them. It does not
    // come back on enabling, which leaves the list empty.
    panel->setFilters({rt::BlurFilter{}});
    // The child starts with the mouse off and is switched on before the panel is enabled, so a
    // call that touched the children would show up in one of the two checks.
    child->setMouseEnabled(false);

    UIController::enableDisplayObject(*panel, false);
    EXPECT_FALSE(panel->mouseEnabled());
    ASSERT_EQ(panel->filters().size(), 1u);
    const auto& matrix = std::get<rt::ColorMatrixFilter>(panel->filters()[0]).matrix;
    // The matrix has rows of five, and the first three rows are the same, so red, green and blue
    // all get one grey value. The weights 0.3086, 0.6094 and 0.082 add up to 1, so white stays
    // white.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(matrix[row * 5 + 0], 0.3086);
        EXPECT_EQ(matrix[row * 5 + 1], 0.6094);
        EXPECT_EQ(matrix[row * 5 + 2], 0.082);
        EXPECT_EQ(matrix[row * 5 + 3], 0);
        EXPECT_EQ(matrix[row * 5 + 4], 0);
    }
    // Index 18 is row 3, column 3 (3 * 5 + 3): alpha keeps its factor of 1.
    EXPECT_EQ(matrix[18], 1);
    EXPECT_TRUE(panel->mouseChildren());
    EXPECT_FALSE(child->mouseEnabled());

    child->setMouseEnabled(true);
    UIController::enableDisplayObject(*panel, true);
    EXPECT_TRUE(panel->mouseEnabled());
    EXPECT_TRUE(panel->filters().empty());
    EXPECT_TRUE(child->mouseEnabled());
}

// An unknown name gives a null object and no exception, so callers have to check the result.
TEST_F(PracticeKit, ClassesByNameInTheBundlesNameSpace) {
    EXPECT_FALSE(ClassManager::getClass("lib_missing"));
    EXPECT_EQ(ClassManager::createClsObject("lib_missing"), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectButton>(ClassManager::createClsObject("lib_selectButton")));

    const UIController missing(UIController::UI_CLASS_NAME_TYPE, std::string("lib_missing"));
    EXPECT_EQ(missing.ui, nullptr);
    EXPECT_TRUE(debug.contains("UIController: no container class \"lib_missing\""));
    const UIController built(UIController::UI_CLASS_NAME_TYPE, std::string("lib_panel"));
    EXPECT_NE(built.ui, nullptr);
    EXPECT_EQ(built.lastUI, "");
    EXPECT_TRUE(built.isEnterFirst);

    auto given = std::make_shared<rt::Sprite>();
    // The type and the argument must agree: an object for UI_OBJECT_TYPE, a name for
    // UI_CLASS_NAME_TYPE. An unknown type or a name in place of the object leaves ui null.
    EXPECT_EQ(UIController(UIController::UI_OBJECT_TYPE, given).ui, given);
    EXPECT_EQ(UIController("other", given).ui, nullptr);
    EXPECT_EQ(UIController(UIController::UI_OBJECT_TYPE, std::string("lib_panel")).ui, nullptr);

    // lib_panel was built above from the default name space, so null here shows that a given name
    // space is not backed up by the default one.
    rt::NameSpace empty;
    EXPECT_EQ(ClassManager::createClsObject("lib_panel", &empty), nullptr) << "the name space given is used";
}

TEST(PracticeEvents, TypesPayloadAndFlags) {
    // Copied into std::string so that the comparison below is by text and not by pointer.
    const std::vector<std::string> types{
        PracticeBaseEvent::CLOSE_DRAFT,  PracticeBaseEvent::SWITCH_FULL_SCREEN,
        PracticeBaseEvent::MIN_SCREEN,   PracticeBaseEvent::INSTRUCTION,
        PracticeBaseEvent::CLOSE,        PracticeBaseEvent::SELECT_MENU,
        PracticeBaseEvent::CHECK_ANSWER, PracticeBaseEvent::SHOW_INFO,
        PracticeBaseEvent::HIDE_INFO,    PracticeBaseEvent::NEXT_QUESTION,
        PracticeBaseEvent::CLOSE_OK,     PracticeBaseEvent::CHECK_ANSWER_FINISH};
    EXPECT_EQ(types, (std::vector<std::string>{
                         "pbe_close_draft", "pbe_switch_full_screen", "pbe_min_screen", "pbe_instruction",
                         "pbe_close", "pbe_select_menu", "pbe_check_answer", "pbe_show_info", "pbe_hide_info",
                         "pbe_next_question", "pbe_close_ok", "pbe_check_answer_finish"}));

    // With the type alone, the event has no payload and neither flag set.
    const PracticeBaseEvent plain(PracticeBaseEvent::CLOSE);
    EXPECT_FALSE(plain.param.has_value());
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    const PracticeBaseEvent carrying(PracticeBaseEvent::SELECT_MENU, 3, true, true);
    // any_cast needs the exact type that was stored. The literal 3 is an int, and asking for
    // another number type would throw.
    EXPECT_EQ(std::any_cast<int>(carrying.param), 3);
    EXPECT_TRUE(carrying.bubbles());
    EXPECT_TRUE(carrying.cancelable());

    EXPECT_STREQ(SelectButtonEvent::SELECT, "sbe_select");
    EXPECT_FALSE(SelectButtonEvent(SelectButtonEvent::SELECT).bubbles());
}

} // namespace
