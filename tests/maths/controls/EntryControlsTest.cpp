// The numeric entry field's base and the small controls on the fixture library: check box, tip,
// free drag and radio group.
#include "tests/maths/support/ControlsScene.h"

#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DragObject.h"
#include "maths/qzMath/control/NumberTextBase.h"
#include "maths/qzMath/control/NumberTextRules.h"
#include "maths/qzMath/control/RadioGroup.h"
#include "maths/qzMath/control/Tip.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace {

using mathstest::ControlsScene;
using namespace qzMath::control;

const std::string DASH(kEnDash);

// A tool's field as the graphing tools derive one: it takes any readable number except 0, which it
// refuses as a tool refuses a bad value (an error and _handling, until reset()); the arrows step by 1
// from the current text.
class StepField : public NumberTextBase {
public:
    using NumberTextBase::NumberTextBase;
    // Puts the committed text back over the refused one and lifts the block, after which entries
    // are handled again.
    void reset() {
        _textField->setText(_prevStr);
        _handling = false;
    }
    int passed{0};
    int errors{0};

protected:
    // The base decides first and returns false for a text that is unchanged, unreadable or typed
    // while _handling is set. So passed counts just the texts that got through to the subclass.
    bool handle() override {
        if (!NumberTextBase::handle()) return false;
        ++passed;
        if (value() == 0) {
            ++errors;
            // Returning before setValue leaves the committed value as it was, and the flag makes
            // the base turn away later entries until reset().
            _handling = true;
            return false;
        }
        // Not idle, though it looks so: it commits the live value and writes it back in its shown
        // form, so "5." becomes "5".
        setValue(value());
        dispatchEvent(rt::Event(rt::Event::CHANGE));
        return true;
    }
    // Steps from the live text and skips handle(), so an arrow adds to the changes but not to
    // passed.
    void keyUp() override {
        setValue(value() + 1);
        dispatchEvent(rt::Event(rt::Event::CHANGE));
    }
    void keyDown() override {
        setValue(value() - 1);
        dispatchEvent(rt::Event(rt::Event::CHANGE));
    }
};

class NumberTextBaseTest : public ControlsScene {
protected:
    // The listener is added after the field is built, so the counter holds what happens from then
    // on.
    std::shared_ptr<StepField> build(double start) {
        auto card = place("lib_testFields", 100, 100);
        tf = card->getChild<rt::TextField>("number");
        auto f = std::make_shared<StepField>(tf, start);
        count(*f, rt::Event::CHANGE, changes);
        return f;
    }
    using ControlsScene::type;
    // Types into the field under test. The using line above keeps the base's two-argument form
    // visible, which this overload would otherwise hide.
    void type(const std::string& text) { type(tf, text); }
    std::shared_ptr<rt::TextField> tf;
    int changes{0};
};

// The field shows an en dash while the value reads as a negative number. Both Enter and the loss
// of focus try to commit, and since the text is unchanged neither may reach the subclass or send a
// change.
TEST_F(NumberTextBaseTest, ANegativeValueShowsAnEnDashReadsBackAndAnUnchangedCommitDoesNothing) {
    auto field = build(-3);
    EXPECT_EQ(tf->text(), DASH + "3");
    EXPECT_EQ(field->value(), -3);
    EXPECT_EQ(field->committedValue(), -3);
    stage->setFocus(tf);
    key(rt::Keys::ENTER);
    leave();
    EXPECT_EQ(field->passed, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(tf->text(), DASH + "3");
}

// The filter works on single characters: it drops the letters and the en dash but lets a minus
// stand in the middle. What remains, "1-2.5", is no readable number; that is found out at the
// commit.
TEST_F(NumberTextBaseTest, TypingIsHeldToDigitsPointAndMinus) {
    build(1);
    type("1a-2.5" + DASH + "e");
    EXPECT_EQ(tf->text(), "1-2.5");
}

TEST_F(NumberTextBaseTest, UnreadableOrEmptiedTextsBringTheCommittedTextBack) {
    auto field = build(2.5);
    for (const char* bad : {"-", "1.2.3", "--5"}) {
        type(bad);
        key(rt::Keys::ENTER);
        EXPECT_EQ(tf->text(), "2.5") << bad;
    }
    // An emptied field stays empty until it is left. Then the old text returns, and no 0 is
    // committed, although an empty text reads as 0.
    type("");
    EXPECT_EQ(tf->text(), "");
    leave();
    EXPECT_EQ(tf->text(), "2.5");
    EXPECT_EQ(field->passed, 0);
    EXPECT_EQ(changes, 0);
}

// One commit comes by Enter and one by leaving the field. Each passes the subclass once and sends
// one change, and the field then shows the number's own form in place of what was typed.
TEST_F(NumberTextBaseTest, ReadableTextsReachTheSubclassWhichCommitsTheirShownForm) {
    auto field = build(1);
    type("-.5");
    key(rt::Keys::ENTER);
    EXPECT_EQ(field->passed, 1);
    EXPECT_EQ(tf->text(), DASH + "0.5");
    EXPECT_EQ(field->committedValue(), -0.5);
    type("5.");
    leave();
    EXPECT_EQ(field->passed, 2);
    EXPECT_EQ(tf->text(), "5");
    EXPECT_EQ(changes, 2);
}

// The live text and the committed value part here: value() follows the 0 in the field, while
// committedValue() stays at 2.
TEST_F(NumberTextBaseTest, ARefusedEntryStaysInTheFieldWhileTheCommittedValueIsWhatIsDrawn) {
    auto field = build(2);
    type("0");
    key(rt::Keys::ENTER);
    EXPECT_EQ(field->errors, 1);
    EXPECT_EQ(field->value(), 0);          // the live text
    EXPECT_EQ(field->committedValue(), 2); // what the tool draws from under the open dialog

    // 07 would read as a good 7, but the refusal is still open, so neither Enter nor leaving the
    // field handles it: passed stays at 1 and the text is not rewritten.
    type("07");
    key(rt::Keys::ENTER);
    leave();
    EXPECT_EQ(field->passed, 1);
    EXPECT_EQ(tf->text(), "07");
    EXPECT_EQ(field->committedValue(), 2);

    // The refused text gives way to the committed 2, and the next entry goes through again.
    field->reset();
    EXPECT_EQ(tf->text(), "2");
    type("7");
    key(rt::Keys::ENTER);
    EXPECT_EQ(field->committedValue(), 7);
    EXPECT_EQ(changes, 1);
}

// The step is taken on the key's release, so three presses with one release move 4 to 5 and no
// further. Two full strokes down then lead to 3.
TEST_F(NumberTextBaseTest, EachReleaseOfAnArrowStepsOnceFromTheCurrentText) {
    auto field = build(4);
    stage->setFocus(tf);
    input.keyDown(rt::Keys::UP);
    input.keyDown(rt::Keys::UP);
    input.keyDown(rt::Keys::UP); // held: the key repeats
    input.keyUp(rt::Keys::UP);
    EXPECT_EQ(tf->text(), "5");
    key(rt::Keys::DOWN);
    key(rt::Keys::DOWN);
    EXPECT_EQ(tf->text(), "3");
    type("");
    key(rt::Keys::UP); // an empty field steps from 0
    EXPECT_EQ(tf->text(), "1");
    // One change for the held key, two for the strokes down and one for the step from the empty
    // field.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(field->passed, 0);
}

// Frame 3 is the box's lit frame and frame 1 its dark one. The switch set by setEnable stops
// clicks but not writes from code, and such writes send no change, so the count stays at the one
// click.
TEST_F(ControlsScene, ACheckBoxFlipsOnClicksWhileEnabledAndShowsWhatCodeWritesAlways) {
    auto clip = place("lib_testCheck", 100, 100);
    auto box = std::make_shared<CheckBox>(clip, 3, true);
    int changes = 0;
    count(*box, rt::Event::CHANGE, changes);
    EXPECT_EQ(clip->currentFrame(), 3);
    clickCentre(*clip);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(changes, 1);

    box->setEnable(false);
    clickCentre(*clip);
    EXPECT_FALSE(box->selected());
    box->setSelected(true);
    EXPECT_EQ(clip->currentFrame(), 3);
    box->setSelected(false);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(debug.contains("checkbox:"));
}

// The clip has no frame 3 to go to. The box reports that, leaves the clip at frame 1, and still
// keeps its own state, so the click selects it.
TEST_F(ControlsScene, ACheckBoxWithoutItsOnFrameSaysSoAndGoesOn) {
    auto clip = place("lib_testCheckTwo", 100, 100);
    auto box = std::make_shared<CheckBox>(clip, 3);
    EXPECT_TRUE(debug.contains("checkbox:超出范围"));
    EXPECT_EQ(clip->currentFrame(), 1);
    clickCentre(*clip);
    EXPECT_TRUE(box->selected());
}

// The dragged parts are children of the chart, so a press on one would bubble up and start a pan
// as well unless the control stops it. pans counts the presses that came through to the chart.
class DragTest : public ControlsScene {
protected:
    // A chart that pans on a press, holding the dragged parts as its tip layer does.
    DragTest() {
        chart->graphics().beginFill(0xF0F0F0);
        chart->graphics().drawRect(0, 0, 1024, 768);
        chart->graphics().endFill();
        chart->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { ++pans; });
        root->addChild(chart);
    }
    // The chart stands at the root's origin, so x and y mean the same place after the clip has
    // moved into it.
    std::shared_ptr<rt::MovieClip> placeOnChart(const std::string& base, double x, double y) {
        auto clip = place(base, x, y);
        chart->addChild(clip);
        return clip;
    }
    std::shared_ptr<rt::Sprite> chart = std::make_shared<rt::Sprite>();
    int pans{0};
};

// The tip reports where it would go and does not go there itself: moveX follows the pointer while
// the clip stays at 300. The pointer's y plays no part in moveX.
TEST_F(DragTest, ATipProposesItsXOnEveryMoveAndItsReleaseEndsTheDrag) {
    auto clip = placeOnChart("lib_testTip", 300, 300);
    auto tip = std::make_shared<Tip>(clip);
    int changes = 0;
    count(*tip, rt::Event::CHANGE, changes);
    input.move(300, 300);
    input.press(300, 300);
    EXPECT_EQ(pans, 0);
    input.move(360, 420);
    EXPECT_EQ(tip->moveX(), 360);
    input.move(250, 100);
    EXPECT_EQ(tip->moveX(), 250);
    EXPECT_EQ(clip->x(), 300); // the owner places it
    EXPECT_EQ(changes, 2);
    input.release(250, 100);
    // A move and a fresh press elsewhere show that the release has ended the drag: neither the
    // count nor moveX changes any more.
    input.move(500, 500);
    input.press(500, 500);
    input.release(500, 500);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tip->moveX(), 250);
    EXPECT_EQ(pans, 1); // the later press was on the chart
}

TEST_F(DragTest, ADragMovesTheObjectWithoutBoundsAndReportsStartMoveEnd) {
    auto handle = placeOnChart("lib_testHandle", 200, 200);
    auto target = placeOnChart("lib_testTip", 400, 400);
    auto drag = std::make_shared<DragObject>(handle, target);
    std::vector<std::string> seen;
    // The type is captured by value, since the loop variable is gone by the time the listeners
    // run.
    for (const char* type : {DragObject::START, DragObject::MOVE, DragObject::END})
        drag->addEventListener(type, [&seen, type](rt::Event&) { seen.push_back(type); });
    input.move(200, 200);
    input.press(200, 200);
    EXPECT_EQ(pans, 0);
    input.move(230, 180);
    // The target moves by the pointer's way from the press: 30 right and 20 up take it from 400,
    // 400 to 430, 380.
    EXPECT_EQ(target->x(), 430);
    EXPECT_EQ(target->y(), 380);
    EXPECT_EQ(drag->stagePos().x, 230);
    // Far outside the stage on purpose: -2000 - 200 = -2200 and 3000 - 200 = 2800 are added in
    // full, with no limit applied.
    input.move(-2000, 3000);
    EXPECT_EQ(target->x(), 400 - 2200);
    EXPECT_EQ(target->y(), 400 + 2800);
    input.release(-2000, 3000);
    input.move(0, 0);
    EXPECT_EQ(target->x(), 400 - 2200);
    // The handle itself stays put, and the start positions can still be read after the drag has
    // ended.
    EXPECT_EQ(handle->x(), 200);
    EXPECT_EQ(drag->dragDisplayStartPos().x, 400);
    EXPECT_EQ(drag->stageStartPos().y, 200);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "move", "move", "end"}));
}

// Items a and c share the value "mean", which separates the two ways of lighting: a click lights
// the item that was clicked, while setValue lights each item that carries the value.
TEST_F(ControlsScene, ARadioGroupLightsOneItemPerPickAndCodeLightsEveryItemOfAValue) {
    auto a = place("lib_testRadio1", 100, 100);
    auto b = place("lib_testRadio2", 100, 140);
    auto c = place("lib_testRadio1", 100, 180);
    auto group = std::make_shared<RadioGroup>();
    group->addItem(a, "mean");
    group->addItem(b, "median");
    group->addItem(c, "mean");
    int changes = 0;
    count(*group, rt::Event::CHANGE, changes);
    EXPECT_FALSE(group->selectValue());

    clickCentre(*b);
    EXPECT_EQ(group->selectValue(), "median");
    EXPECT_EQ(b->currentFrame(), 2);
    // A click on the lit item neither puts it out nor sends a change.
    clickCentre(*b); // already lit
    EXPECT_EQ(changes, 1);
    clickCentre(*a);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(changes, 2);

    group->setValue("mean");
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_EQ(group->selectValue(), "mean");
    // A value that no item carries puts out the whole group and leaves no selection. Like the
    // write before it, this sends no change.
    group->setValue("mode");
    for (const auto& clip : {a, b, c})
        EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(group->selectValue());
    EXPECT_EQ(changes, 2);
}

} // namespace
