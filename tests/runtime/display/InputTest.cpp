// Pointer and key input through StageInput: event sequences, coordinates, focus, cursor and drag.
#include "DisplayScene.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using rt::MouseEvent;

// The cast is unchecked, so d must really be a display object or null. Null gives "-", which keeps
// a missing object visible in the expected strings.
std::string nameOf(rt::EventDispatcher* d) { return d ? static_cast<rt::DisplayObject*>(d)->name() : "-"; }

// Listeners append to the log and take() drains it. They capture this, so a scene must stay at one
// address once recordMouse() has run; the table test therefore holds its scenes by pointer.
struct InputScene : DisplayScene {
    std::vector<std::string> log;

    // Logs every mouse event where it is targeted ("type target").
    void recordMouse() {
        // Each object gets its own listeners because roll events do not bubble: one set on the
        // stage would miss those sent to box and inner.
        for (rt::DisplayObject* o :
             std::initializer_list<rt::DisplayObject*>{stage.get(), below.get(), box.get(), inner.get()})
            for (const char* type :
                 {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE, MouseEvent::CLICK,
                  MouseEvent::DOUBLE_CLICK, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
                  MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_WHEEL})
                o->addEventListener(type, [this, type](rt::Event& e) {
                    // A bubbling event also reaches the listeners of the target's ancestors.
                    // Without this check a press on inner would be logged again at box and at the
                    // stage.
                    if (e.eventPhase() == rt::EventPhase::AtTarget)
                        log.push_back(std::string(type) + " " + nameOf(e.target()));
                });
    }
    // Returns the entries in the order they arrived, joined by commas, and empties the log, so
    // that a second call gives just what happened since.
    std::string take() {
        std::string s;
        for (auto& l : log)
            s += (s.empty() ? "" : ", ") + l;
        log.clear();
        return s;
    }
};

class DisplayInput : public ::testing::Test, public InputScene {};

// setup prepares the scene before any input, and act drives it through the input and the clock
// alone. An empty setup is skipped.
struct SequenceCase {
    const char* what;
    std::function<void(InputScene&)> setup;
    std::function<void(rt::StageInput&, rt::VirtualClock&)> act;
    const char* expected;
};

TEST_F(DisplayInput, EventSequences) {
    const SequenceCase cases[] = {
        {"entering an object from nothing",
         {},
         [](auto& in, auto&) { in.move(25, 25); },
         "mouseOver inner, rollOver box, rollOver inner, mouseMove inner"},
        {"moving within the same parent rolls out of the child only",
         {},
         [](auto& in, auto&) {
             // box is an ancestor of inner, so the pointer never leaves it between these moves. It
             // gets mouseOver as the new target, but no second rollOver and no rollOut.
             in.move(25, 25);
             in.move(75, 25);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseMove inner, mouseOut inner, rollOut inner, "
         "mouseOver box, mouseMove box"},
        {"leaving to another tree",
         {},
         [](auto& in, auto&) {
             // box and below share no ancestor but the stage, so this move ends the roll over box
             // and begins one over below. The events for leaving come before those for entering,
             // and the move itself comes last.
             in.move(75, 25);
             in.move(25, 75);
         },
         "mouseOver box, rollOver box, mouseMove box, mouseOut box, rollOut box, mouseOver below, rollOver "
         "below, "
         "mouseMove below"},
        {"leaving to nothing",
         {},
         [](auto& in, auto&) {
             // Over empty space the stage is the target of mouseMove, yet it gets no mouseOver or
             // rollOver of its own.
             in.move(25, 75);
             in.move(300, 200);
         },
         "mouseOver below, rollOver below, mouseMove below, mouseOut below, rollOut below, mouseMove stage"},
        {"press and release on one object clicks",
         {},
         [](auto& in, auto&) {
             // A press without an earlier move still enters the object first: mouseOver and the
             // rolls, parent before child, precede mouseDown. No mouseMove is sent for it.
             in.press(25, 25);
             in.release(25, 25);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseDown inner, mouseUp inner, click inner"},
        {"release elsewhere does not click",
         {},
         [](auto& in, auto&) {
             // The release first updates what is under the pointer, so the out events come before
             // mouseUp. The rolls leave child before parent, the reverse of entering. No click
             // follows, as the press was on inner and the release on the stage.
             in.press(25, 25);
             in.release(300, 200);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseDown inner, mouseOut inner, rollOut inner, "
         "rollOut box, mouseUp stage"},
        {"second quick click is a double click where enabled",
         [](InputScene& t) { t.inner->setDoubleClickEnabled(true); },
         [](auto& in, auto& time) {
             // The second click comes 300 after the first and is reported as doubleClick in place
             // of click. The third follows with no delay but is a plain click again: a double
             // click uses up its pair, so the second click cannot also begin another.
             in.press(25, 25);
             in.release(25, 25);
             time.advance(300);
             in.press(25, 25);
             in.release(25, 25);
             in.press(25, 25);
             in.release(25, 25);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseDown inner, mouseUp inner, click inner, "
         "mouseDown inner, mouseUp inner, doubleClick inner, mouseDown inner, mouseUp inner, click inner"},
        {"a slow second click is a click", [](InputScene& t) { t.inner->setDoubleClickEnabled(true); },
         [](auto& in, auto& time) {
             // 600 between the clicks is too long where 300 was short enough, so the limit lies
             // between these two values.
             in.press(25, 25);
             in.release(25, 25);
             time.advance(600);
             in.press(25, 25);
             in.release(25, 25);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseDown inner, mouseUp inner, click inner, "
         "mouseDown inner, mouseUp inner, click inner"},
        {"no double click unless enabled",
         {},
         [](auto& in, auto&) {
             // No time passes between these clicks, so the missing doubleClick is due to the flag
             // alone and not to the delay.
             in.press(25, 25);
             in.release(25, 25);
             in.press(25, 25);
             in.release(25, 25);
         },
         "mouseOver inner, rollOver box, rollOver inner, mouseDown inner, mouseUp inner, click inner, "
         "mouseDown inner, mouseUp inner, click inner"},
        {"wheel goes to the object under the pointer",
         {},
         [](auto& in, auto&) { in.wheel(25, 75, -3); },
         "mouseOver below, rollOver below, mouseWheel below"},
    };
    for (const auto& c : cases) {
        // The fixture is a scene too, but each case needs one with no pointer position, click
        // history or listeners left from the case before. The input and clock handed to act must
        // come from this same scene.
        auto fresh = std::make_unique<InputScene>();
        fresh->recordMouse();
        if (c.setup) c.setup(*fresh);
        c.act(fresh->input, fresh->clock);
        EXPECT_EQ(fresh->take(), c.expected) << c.what;
    }
}

TEST_F(DisplayInput, MouseEventsCarryPositionsButtonAndDelta) {
    // Moving and scaling box makes stage and local positions differ: stage x 210 is (210 - 200) /
    // 2 = 5 inside it, and 230 is 15.
    box->setX(200);
    box->setScaleX(2);
    std::vector<std::string> seen;
    // Positions are cut to whole numbers to keep the text short. A delta of zero is left out, so a
    // delta appears in the wheel line alone.
    auto describe = [&](rt::Event& ev) {
        auto& e = static_cast<MouseEvent&>(ev);
        seen.push_back(e.type() + " " + nameOf(e.currentTarget()) + " stage " +
                       std::to_string(int(e.stageX())) + "," + std::to_string(int(e.stageY())) + " local " +
                       std::to_string(int(e.localX())) + "," + std::to_string(int(e.localY())) +
                       (e.buttonDown() ? " down" : " up") +
                       (e.delta() ? " delta " + std::to_string(e.delta()) : ""));
    };
    for (const char* type :
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_WHEEL})
        stage->addEventListener(type, describe); // bubbled: local stays the target's
    // The button counts as down during the press and the move that follows, and as up already in
    // the mouseUp event itself.
    input.press(210, 20);
    input.move(230, 20);
    input.release(230, 20);
    input.wheel(230, 20, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown stage stage 210,20 local 5,20 down",
                                              "mouseMove stage stage 230,20 local 15,20 down",
                                              "mouseUp stage stage 230,20 local 15,20 up",
                                              "mouseWheel stage stage 230,20 local 15,20 up delta 2"}));
}

TEST_F(DisplayInput, TheStageHearsEveryRelease) {
    int ups = 0;
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](rt::Event&) { ++ups; });
    input.press(25, 25);
    input.release(25, 25); // over an object: bubbles up
    input.press(25, 25);
    input.release(390, 290); // over nothing
    input.release(-50, 900); // outside the stage, without a press
    // One for each release. The first is heard once, by bubbling, and is not sent to the stage a
    // second time.
    EXPECT_EQ(ups, 3);
}

TEST_F(DisplayInput, OverAndOutBubbleWhileRollsDoNot) {
    std::vector<std::string> atStage;
    // The roll types are listened for as well, so that one that bubbled would show up as an extra
    // entry in the list.
    for (const char* type :
         {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
        stage->addEventListener(type, [&, type](rt::Event& e) {
            atStage.push_back(std::string(type) + " " + nameOf(e.target()));
        });
    rt::DisplayObject* related = nullptr;
    // For mouseOver the related object is the one the pointer came from. The first move does not
    // touch below, so this runs for the second move, which leaves inner.
    below->addEventListener(MouseEvent::MOUSE_OVER, [&](rt::Event& e) {
        related = static_cast<MouseEvent&>(e).relatedObject().get();
    });
    input.move(25, 25);
    input.move(25, 75);
    EXPECT_EQ(atStage, (std::vector<std::string>{"mouseOver inner", "mouseOut inner", "mouseOver below"}));
    EXPECT_EQ(related, inner.get());
}

TEST_F(DisplayInput, KeysGoToTheFocusOrTheStage) {
    std::vector<std::string> seen;
    auto record = [&](rt::Event& ev) {
        auto& e = static_cast<rt::KeyboardEvent&>(ev);
        seen.push_back(e.type() + " " + nameOf(e.target()) + " " + std::to_string(e.keyCode()) + "/" +
                       std::to_string(e.charCode()));
    };
    // Both listeners sit on the stage, so a key sent to inner is seen here by bubbling, with inner
    // still as its target.
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, record);
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, record);
    // With no focus set the stage itself is the target. The entry reads key code / character code,
    // and 'a' is 97.
    input.keyDown(65, 'a');
    stage->setFocus(inner);
    input.keyDown(rt::Keys::ENTER, 13);
    input.keyUp(rt::Keys::ENTER, 13);
    box->removeChild(inner); // a focus off the stage takes no keys
    input.keyDown(66, 'b');
    EXPECT_EQ(seen, (std::vector<std::string>{"keyDown stage 65/97", "keyDown inner 13/13",
                                              "keyUp inner 13/13", "keyDown stage 66/98"}));
}

TEST_F(DisplayInput, FocusMovesOnPressAndByTab) {
    auto a = filledSprite("a", 200, 0, 10, 10), b = filledSprite("b", 220, 0, 10, 10),
         c = filledSprite("c", 240, 0, 10, 10);
    // Being tab enabled is what lets these three take the focus in this test; inner is left
    // without it. They are added in the order a, b, c, which the Tab order relies on later.
    for (auto& s : {a, b, c}) {
        s->setTabEnabled(true);
        stage->addChild(s);
    }
    std::vector<std::string> seen;
    for (auto& s : {a, b, c, inner})
        for (const char* type : {rt::FocusEvent::FOCUS_IN, rt::FocusEvent::FOCUS_OUT})
            s->addEventListener(type, [&, type](rt::Event& ev) {
                if (ev.eventPhase() != rt::EventPhase::AtTarget) return;
                auto other = static_cast<rt::FocusEvent&>(ev).relatedObject();
                seen.push_back(std::string(type) + " " + nameOf(ev.target()) + " (" +
                               (other ? other->name() : "-") + ")");
            });
    input.press(205, 5);
    input.release(205, 5);
    input.press(25, 25); // inner is not focusable: the focus stays
    EXPECT_EQ(stage->focus(), a);
    input.press(225, 5);
    // The old object loses the focus before the new one gains it, and each event names the other
    // side. The press on inner adds no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"focusIn a (-)", "focusOut a (b)", "focusIn b (a)"}));

    // Presses Tab n times and joins the names of the objects focused after each. Shift is held
    // through its own key events and must be released here, or the next call would go backwards
    // too.
    auto tabs = [&](int n, bool shift) {
        std::string order;
        if (shift) input.keyDown(rt::Keys::SHIFT);
        for (int i = 0; i < n; ++i) {
            input.keyDown(rt::Keys::TAB, 9);
            order += stage->focus() ? stage->focus()->name() : "-";
        }
        if (shift) input.keyUp(rt::Keys::SHIFT);
        return order;
    };
    // The focus starts on b, so three Tabs give c, then wrap to a, then b.
    EXPECT_EQ(tabs(3, false), "cab") << "tree order, wrapping";
    // Going back from b gives a, then wraps to c, where the next check starts.
    EXPECT_EQ(tabs(2, true), "ac") << "shift goes back";
    // b has no index and is now skipped. From c with index 1 the focus goes to a with index 2,
    // wraps to c, and ends on a.
    c->setTabIndex(1);
    a->setTabIndex(2);
    EXPECT_EQ(tabs(3, false), "aca") << "tab indexes: only indexed objects, in index order";

    // Tab moves the focus as the default action of keyDown, so preventing that event leaves it on
    // a. The id returned here is what removes the listener again.
    auto id = stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [](rt::Event& e) { e.preventDefault(); });
    EXPECT_EQ(tabs(1, false), "a") << "a prevented Tab moves nothing";
    stage->removeEventListener(id);
}

TEST_F(DisplayInput, CursorIsAHandOverButtons) {
    std::vector<rt::Cursor> reported;
    // The listener is told of changes, not of each move: the five moves below give four reports,
    // because the move to 75,25 leaves the arrow in place.
    stage->setCursorListener([&](rt::Cursor c) { reported.push_back(c); });
    box->setButtonMode(true);
    input.move(25, 25); // inner, whose parent is a button
    EXPECT_EQ(stage->cursor(), rt::Cursor::Hand);
    input.move(25, 75);
    EXPECT_EQ(stage->cursor(), rt::Cursor::Arrow);
    // This switches off the hand alone. box stays in button mode, yet the pointer over it now
    // shows the arrow.
    box->setUseHandCursor(false);
    input.move(75, 25);
    EXPECT_EQ(stage->cursor(), rt::Cursor::Arrow);
    below->setButtonMode(true);
    input.move(25, 75);
    input.move(300, 200);
    EXPECT_EQ(reported, (std::vector<rt::Cursor>{rt::Cursor::Hand, rt::Cursor::Arrow, rt::Cursor::Hand,
                                                 rt::Cursor::Arrow}));
}

TEST_F(DisplayInput, DragFollowsThePointerBeforeTheMoveEvent) {
    // The square is drawn around its own origin, so at 300,100 it covers 295 to 305 and 95 to 105,
    // and the press at 302,101 lands on it.
    auto knob = filledSprite("knob", -5, -5, 10, 10);
    knob->setX(300);
    knob->setY(100);
    stage->addChild(knob);
    knob->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) { knob->startDrag(); });
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](rt::Event&) { knob->stopDrag(); });
    // Read inside the move listener, so it shows where the knob was while the event was being
    // sent. 350 means the drag had been applied by then.
    double xAtMove = 0;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](rt::Event&) { xAtMove = knob->x(); });

    input.press(302, 101); // grabbed 2 right of the origin: the offset is kept
    input.move(352, 121);
    // The pointer was 2 right of and 1 below the origin when it grabbed, so 352,121 puts the knob
    // at 350,120.
    EXPECT_EQ(knob->x(), 350);
    EXPECT_EQ(knob->y(), 120);
    EXPECT_EQ(xAtMove, 350);
    input.release(352, 121);
    input.move(10, 10);
    EXPECT_EQ(knob->x(), 350) << "stopped";

    // lockCenter puts the origin under the pointer at once; bounds clamp in the parent's space.
    knob->startDrag(true, rt::Rectangle{300, 100, 50, 0});
    // The pointer is still at 10,10, outside the bounds, so the knob goes at once to the nearest
    // allowed point. The bounds let x run from 300 to 350 and, having no height, hold y at 100.
    EXPECT_EQ(knob->x(), 300);
    EXPECT_EQ(knob->y(), 100);
    input.move(330, 250);
    EXPECT_EQ(knob->x(), 330);
    EXPECT_EQ(knob->y(), 100);
    // x is cut to the right edge, 300 + 50 = 350.
    input.move(900, 0);
    EXPECT_EQ(knob->x(), 350);
    knob->stopDrag();
}

} // namespace
