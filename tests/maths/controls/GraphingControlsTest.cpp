// The graphing frame's controls on the fixture library: the highlight toggle, the drop-down list,
// the stage-following layout piece and the slider.
#include "tests/maths/support/ControlsScene.h"

#include "maths/AppLib/control/Slider.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/ResizeObj.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"

#include <variant>

namespace {

using AppLib::Helper;
using AppLib::control::Slider;
using mathstest::ControlsScene;
using qzMath::Config;
using qzMath::control::DownList;
using qzMath::control::ResizeObj;
using qzMath::control::ToggleButton;

// Adds nothing to ControlsScene; it gives the toggle's test a suite name of its own.
class GraphingControls : public ControlsScene {};

TEST_F(GraphingControls, AToggleSendsAChangePerClickAndNothingWhenCodeWritesIt) {
    auto button = std::dynamic_pointer_cast<rt::SimpleButton>(
        Helper::getClass(Config::getClassname("lib_testToggle"))());
    auto highlight = place("lib_testToggleSelect", 100, 100);
    button->setX(100);
    button->setY(100);
    root->addChild(button);
    auto toggle = std::make_shared<ToggleButton>(button, highlight, true);
    int changes = 0;
    count(*toggle, rt::Event::CHANGE, changes);
    EXPECT_TRUE(highlight->visible());

    // Off and on again from code, so the toggle is back in its first state for the clicks that
    // follow.
    toggle->setSelected(false);
    toggle->setSelected(true);
    EXPECT_EQ(changes, 0);

    // Starts as true so that the test fails both when the listener does not run and when it still
    // reads the old state; the first click has to turn it to false.
    bool seenInListener = true;
    toggle->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { seenInListener = toggle->selected(); });
    clickCentre(*button);
    EXPECT_FALSE(toggle->selected());
    EXPECT_FALSE(seenInListener); // listeners read the new state
    clickCentre(*button);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(changes, 2);
}

class DownListTest : public ControlsScene {
protected:
    // The default of -1 builds the list with nothing chosen. Changes are counted from after the
    // construction.
    std::shared_ptr<DownList> build(int start = -1) {
        ui = place("lib_testDownList", 100, 100);
        auto list = std::make_shared<DownList>(
            ui, std::vector<std::string>{"lib_testRow1", "lib_testRow2", "lib_testRow3"}, start);
        count(*list, rt::Event::CHANGE, changes);
        return list;
    }
    // The face works both ways: the same click opens a closed list and closes an open one.
    void openWithFace() { clickCentre(*ui->getChildByName("bg")); }
    std::shared_ptr<rt::MovieClip> ui;
    int changes{0};
};

TEST_F(DownListTest, RowsStandInAHiddenListBelowTheFaceInsideAGreyOutlineAsWideAsTheFirstRow) {
    auto list = build();
    auto container = list->listContainer();
    // The container is the last child, so the open list lies above the face and the arrow.
    EXPECT_EQ(ui->getChildAt(ui->numChildren() - 1), container);
    EXPECT_FALSE(container->visible());
    EXPECT_EQ(container->y(), 26);
    ASSERT_EQ(list->rows().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list->rows()[i]->y(), 26.0 * i);

    const rt::Graphics& outline = list->outline()->graphics();
    // Drawn after the rows, or they would cover its line.
    EXPECT_EQ(container->getChildAt(container->numChildren() - 1), list->outline());
    const auto* line = std::get_if<rt::gfx::SetLine>(&outline.commands().front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->style.thickness, 1);
    EXPECT_EQ(line->style.color, 0xCCCCCCu);
    // The outline lies over the rows, so a fill would hide them.
    for (const auto& c : outline.commands())
        EXPECT_FALSE(std::holds_alternative<rt::gfx::BeginFill>(c));
    const rt::Rectangle box = outline.bounds(false);
    EXPECT_EQ(box.width, list->rows()[0]->width());
    EXPECT_EQ(box.height, 78);
}

TEST_F(DownListTest, CodeWritesShowTheItemAtChildOneAnewAndSendNothing) {
    auto list = build();
    EXPECT_EQ(list->selectItem(), nullptr);
    EXPECT_EQ(ui->numChildren(), 3); // face, arrow, list: nothing on the face

    list->setSelectIndex(1);
    auto first = list->selectItem();
    ASSERT_NE(first, nullptr);
    // Child 1 puts the shown item above the face and below the arrow and the list.
    EXPECT_EQ(ui->getChildAt(1), first);
    // The item takes no mouse events, so a click on it does not stop there and can work the face.
    EXPECT_FALSE(first->mouseEnabled());
    EXPECT_FALSE(first->mouseChildren());
    // Choosing the same index again builds a new item and takes the old one off. The test still
    // holds the old one, so the two can be told apart by address and its missing parent can be
    // checked.
    list->setSelectIndex(1);
    EXPECT_NE(list->selectItem(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(ui->getChildAt(1), list->selectItem());
    // -1 clears the choice, and the item leaves the face with it, which brings the count back to
    // three children.
    list->setSelectIndex(-1);
    EXPECT_EQ(list->selectItem(), nullptr);
    EXPECT_EQ(ui->numChildren(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(list->isOpen());
}

TEST_F(DownListTest, AnIndexPastTheItemsChangesNothingAndSaysSo) {
    auto list = build(2);
    auto shown = list->selectItem();
    // The indexes run from 0 to 2, so 3 is the first one past the end. The earlier choice stays,
    // down to the very same item on the face.
    list->setSelectIndex(3);
    EXPECT_EQ(list->selectIndex(), 2);
    EXPECT_EQ(list->selectItem(), shown);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(debug.contains("past the 3 items"));
}

// Picking a row closes the list in both cases, but the row that is already chosen sends no change.
// The listener reads the index during the event, so the index must be set before the change goes
// out.
TEST_F(DownListTest, OnlyAClickOnAnotherRowSendsAChangeAndNoClickOnARowGoesFurther) {
    auto list = build(0);
    int rootClicks = 0;
    root->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++rootClicks; });
    int seenIndex = -1;
    list->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { seenIndex = list->selectIndex(); });

    openWithFace();
    EXPECT_TRUE(list->isOpen());
    // Moves past the first ten milliseconds after the opening. The root's count is then cleared,
    // because the click that opened the list may have been counted too.
    clock.advance(20);
    rootClicks = 0;
    clickCentre(*list->rows()[0]);
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(changes, 0);

    openWithFace();
    clock.advance(20);
    rootClicks = 0;
    clickCentre(*list->rows()[2]);
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenIndex, 2);
    EXPECT_EQ(rootClicks, 0);
    EXPECT_EQ(ui->getChildAt(1), list->selectItem());
}

// The list closes on a click that reaches the tool's root, and the click that opens it can arrive
// there too, so a short wait after the opening keeps the list from closing at once. At 5 ms the
// click on the pad leaves it open; at 15 ms it closes.
TEST_F(DownListTest, TheToolClosesTheListOnlyOnceTenMillisecondsHavePassed) {
    auto list = build(0);
    int padClicks = 0;
    auto other = pad(500, 500, padClicks);
    openWithFace();
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), ui); // the open list covers its neighbours
    clock.advance(5);
    clickCentre(*other);
    EXPECT_TRUE(list->isOpen());
    clock.advance(10);
    clickCentre(*other);
    EXPECT_FALSE(list->isOpen());
    // Both clicks also reached the pad: closing the list does not use up the click.
    EXPECT_EQ(padClicks, 2);

    // No time passes between these two clicks, so the ten milliseconds do not hold back the face.
    openWithFace();
    openWithFace(); // the face closes it too
    EXPECT_FALSE(list->isOpen());
    clock.advance(20);
    openWithFace();
    clock.advance(20);
    click(5, 5); // the tool root's empty corner: the stage, not the tool
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(changes, 0);
}

TEST_F(DownListTest, TheHoverTintIsGoneWhenTheListOpensAgain) {
    auto list = build(0);
    int padClicks = 0;
    auto other = pad(500, 500, padClicks);
    openWithFace();
    clock.advance(20);
    // Taken in the stage's coordinates, because the pointer moves in those. A point 10 below the
    // top is well inside a row of 26.
    const rt::Rectangle r = list->rows()[1]->getBounds(stage.get());
    input.move(r.x + 20, r.y + 10);
    EXPECT_EQ(list->rows()[1]->colorTransform(), DownList::OVER_COLOR);
    // The row is hidden while its tint is still on, so opening the list has to clear it; otherwise
    // the row would look hovered with no pointer on it.
    clickCentre(*other);
    EXPECT_FALSE(list->isOpen());
    openWithFace();
    EXPECT_TRUE(list->rows()[1]->colorTransform().isIdentity());
}

class ResizeObjTest : public ControlsScene {
protected:
    // The shape is drawn from its own origin, so x, y, w and h are also the piece's bounds in the
    // root.
    std::shared_ptr<rt::Sprite> piece(double x, double y, double w, double h) {
        auto p = std::make_shared<rt::Sprite>();
        p->graphics().beginFill(0x336699);
        p->graphics().drawRect(0, 0, w, h);
        p->graphics().endFill();
        p->setX(x);
        p->setY(y);
        root->addChild(p);
        return p;
    }
};

TEST_F(ResizeObjTest, PiecesKeepTheirBoundsAtTheDesignSizeAndFollowALargerStage) {
    auto column = piece(0, 100, 40, 600);
    auto bar = piece(0, 0, 1024, 60);
    auto button = piece(980, 10, 32, 32);
    auto text = piece(300, 740, 200, 20);
    auto logo = piece(900, 720, 100, 40);
    // The second argument is the side to stretch and the third the edge to follow; empty braces
    // leave that part out.
    std::vector<ResizeObj> pieces{{column, "up_down"},
                                  {bar, "left_right"},
                                  {button, {}, "right"},
                                  {text, {}, "bottom"},
                                  {logo, {}, "bottom_right"}};
    // At the design size an update must change nothing, which shows that the bounds were read
    // correctly before the stage grows.
    for (ResizeObj& p : pieces)
        p.update();
    EXPECT_EQ(column->height(), 600);
    EXPECT_EQ(bar->width(), 1024);
    EXPECT_EQ(button->x(), 980);
    EXPECT_EQ(text->y(), 740);
    EXPECT_EQ(logo->x(), 900);
    EXPECT_EQ(logo->y(), 720);

    stage->setSize(1200, 900);
    for (ResizeObj& p : pieces)
        p.update();
    // The stage gains 176 in width and 132 in height. A stretched piece takes that up in one
    // dimension and keeps the other; an aligned piece moves by it and keeps its size.
    EXPECT_EQ(column->height(), 600 + 132);
    EXPECT_EQ(column->width(), 40);
    EXPECT_EQ(bar->width(), 1024 + 176);
    EXPECT_EQ(bar->height(), 60);
    EXPECT_EQ(button->x(), 980 + 176);
    EXPECT_EQ(button->y(), 10);
    EXPECT_EQ(text->y(), 740 + 132);
    EXPECT_EQ(text->x(), 300);
    EXPECT_EQ(logo->x(), 900 + 176);
    EXPECT_EQ(logo->y(), 720 + 132);
}

// The sprite has no parent, so there is no stage to measure against. The constructor reports this,
// and update() must still be harmless to call.
TEST_F(ResizeObjTest, APieceOffTheDisplayKeepsItsOwnBoundsAndIsLeftAlone) {
    auto loose = std::make_shared<rt::Sprite>();
    loose->graphics().beginFill(0);
    loose->graphics().drawRect(0, 0, 10, 10);
    ResizeObj obj(loose, "up_down", "bottom");
    EXPECT_TRUE(debug.contains("is not on the display"));
    obj.update();
    EXPECT_EQ(loose->height(), 10);
    EXPECT_EQ(loose->y(), 0);
}

class SliderTest : public ControlsScene {
protected:
    // The track is 200 long and starts at stage x 100, so one value step is 2 points and a value v
    // stands at 100 + 2v.
    std::shared_ptr<Slider> build() {
        ui = place("lib_testSlider", 100, 300);
        auto s = std::make_shared<Slider>(ui, Slider::HORIZONTAL, 200);
        count(*s, rt::Event::CHANGE, changes);
        count(*s, rt::Event::COMPLETE, completes);
        return s;
    }
    std::shared_ptr<rt::MovieClip> ui;
    int changes{0};
    int completes{0};
};

// CHANGE tells of a new value, COMPLETE of a finished gesture. The first click gives 50 of 200,
// which is 25; the second gives 25.25, which is cut to the same 25, so it completes without a
// change.
TEST_F(SliderTest, ATrackClickCompletesEvenWithoutAChange) {
    auto slider = build();
    click(100 + 50, 300);
    EXPECT_EQ(slider->value(), 25u);
    EXPECT_EQ(slider->knob()->x(), 50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(completes, 1);
    click(100 + 50.5, 300);
    EXPECT_EQ(slider->value(), 25u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(SliderTest, DragsPastTheEndsHoldTheValueAtZeroOrAHundredAndEndWithOneCompletion) {
    auto slider = build();
    // Puts the knob at 100 within the track, which is stage x 200, where the press below expects
    // it. A write from code sends no change.
    slider->setValue(50);
    EXPECT_EQ(changes, 0);
    input.move(200, 320);
    input.press(200, 320); // on the knob, which hangs below the track
    input.move(900, 320);
    EXPECT_EQ(slider->value(), 100u);
    EXPECT_EQ(slider->knob()->x(), 200);
    input.move(-400, 320);
    EXPECT_EQ(slider->value(), 0u);
    EXPECT_EQ(slider->knob()->x(), 0);
    // One change for the jump from 50 to 100 and one for the way down to 0; the completion waits
    // for the release.
    EXPECT_EQ(changes, 2);
    input.release(-400, 320);
    EXPECT_EQ(completes, 1);
    // Within the track again, but the drag is over, so the value stays at 0.
    input.move(250, 320);
    EXPECT_EQ(slider->value(), 0u);

    // A write from code is held at 100 like a drag, and the knob stops at the track's end.
    slider->setValue(150);
    EXPECT_EQ(slider->value(), 100u);
    EXPECT_EQ(slider->knob()->x(), 200);
    EXPECT_EQ(changes, 2);
}

} // namespace
