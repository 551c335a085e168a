// The drop-down list: its arithmetic, the two variants' events, choosing and dragging with the
// pointer, opening and closing, refilling, and the text forms of the modules' copies.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/ComboBox.h"
#include "physics/qzPhysicsUI/ComboMath.h"
#include "physics/qzPhysicsUI/ComboText.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/text/TextField.h"

using namespace qzPhysicsUI;

namespace {

TEST(PhysicsComboMath, SelectionScrollsTheRowIntoTheWindow) {
    double window = combo::windowHeight(6);
    // The window shows half a row more than the count: 6.5 rows of 25 are 162.5, and 10.5 rows are
    // 262.5.
    EXPECT_EQ(window, 162.5);
    EXPECT_EQ(combo::windowHeight(10), 262.5);
    // The list moves up just far enough to show the whole of row k. The bottom of row 6 is at 7 *
    // 25 = 175, which is 12.5 below the window's 162.5; row 5 ends at 150 and needs no move.
    struct Case {
        int k;
        double move;
    } cases[] = {{0, 0}, {5, 0}, {6, -12.5}, {9, -87.5}, {11, -137.5}};
    // Two starting positions show that the move depends on the row and not on where the list sits.
    for (double top : {0.0, 20.0})
        for (const auto& c : cases)
            EXPECT_EQ(combo::listTopAfterSelect(top, c.k, top, window), top + c.move) << c.k;
    // A row above the window leaves the list where it is.
    EXPECT_EQ(combo::listTopAfterSelect(-137.5, 0, 0, window), -137.5);
}

// The first argument is the pointer's move and the second the height of all rows. Exactly 5 is not
// yet a drag, the direction does not matter, and rows of 150 in a window of 162.5 have nothing to
// scroll.
TEST(PhysicsComboMath, AMoveOfMoreThanFiveOverOverflowingRowsDrags) {
    EXPECT_FALSE(combo::dragBounds(5, 300, 0, 20, 162.5));
    EXPECT_FALSE(combo::dragBounds(-5, 300, 0, 20, 162.5));
    EXPECT_FALSE(combo::dragBounds(40, 150, 0, 20, 162.5));
    // Twelve rows are 300 high and overflow by 137.5, so the list's y may run from 20 - 137.5 =
    // -117.5 to 20. The zero width keeps the drag vertical.
    EXPECT_EQ(combo::dragBounds(6, 300, 0, 20, 162.5), (rt::Rectangle{0, 20 - 137.5, 0, 137.5}));
    EXPECT_EQ(combo::dragBounds(-6, 300, 0, 20, 162.5), (rt::Rectangle{0, 20 - 137.5, 0, 137.5}));
}

TEST(PhysicsComboMath, TheCopiesTextForms) {
    // Holds both a tag and an entity, so that keeping the markup, wrapping it in bold and escaping
    // the plain text again all give different strings.
    const std::string label = "<font face='Symbol'>λ</font> &amp; more";
    const std::string plain = "λ & more";
    struct Case {
        const char* rowSymbol;
        std::string row;
        std::string shown;
    } cases[] = {
        {"qzPhysicsBook5Sim2_2_ComboBox_Item", label, label},
        {"qzPhysicsBook5Sim2_2_ComboBox_Item_ce", label, label},
        {"qzPhysicsBookE3Sim3_3_ComboBox_Item", label, "<b>" + label + "</b>"},
        {"qzPhysicsBookE3Sim3_3_ComboBox_Item_ce", label, label},
        {"qzPhysicsSimE40203_ComboBox_Item", "<b>" + label + "</b>", "<b>λ &amp; more</b>"},
        {"qzPhysicsSimE40203_ComboBox_Item_ce", label, label},
        {"qzPhysicsSimE40301_ComboBox_Item", "<b>" + label + "</b>", "<b>λ &amp; more</b>"},
        {"qzPhysicsSimE40301_ComboBox_Item_ce", label, "λ &amp; more"},
    };
    for (const auto& c : cases) {
        auto copy = comboCopyFor(c.rowSymbol);
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(copy) << c.rowSymbol;
        EXPECT_EQ(combo::rowHtml(*copy, label), c.row) << c.rowSymbol;
        EXPECT_EQ(combo::displayHtml(*copy, label, plain), c.shown) << c.rowSymbol;
    }
    EXPECT_EQ(comboCopyFor("qzPhysicsSimE40203_ComboBox_Item")->variant, ComboVariant::UserClickOnly);
    EXPECT_EQ(comboCopyFor("qzPhysicsSimE40203_ComboBox_Item")->pitch, RowPitch::Nominal);
    EXPECT_EQ(comboCopyFor("qzPhysicsBook5Sim2_2_ComboBox_Item")->variant, ComboVariant::EverySet);
    // A symbol outside the known copies gives no value, so build() below, which dereferences the
    // result unchecked, needs a known symbol.
    EXPECT_FALSE(comboCopyFor("qzPhysicsSimE99999_ComboBox_Item"));
}

// A document on the stage holding a display at (100, 50), 100 by 20: the list's rows start at stage
// y 70 and are 25 high; the window shows stage y 70 to 232.5.
class PhysicsComboBox : public physicstest::ControlsScene {
protected:
    PhysicsComboBox() { stage->addChild(document); }

    // The change listener goes on before the rows do, so a test would also notice an event sent by
    // the filling itself.
    std::shared_ptr<ComboBox> build(const char* rowSymbol, int rows, double x = 100) {
        auto display = make<rt::MovieClip>("ComboDisplay");
        display->setX(x);
        display->setY(50);
        document->addChild(display);
        auto combo = ComboBox::create(
            display, [this] { return make<rt::MovieClip>("ComboRow"); }, *comboCopyFor(rowSymbol));
        combo->addEventListener(rt::Event::CHANGE, [this](rt::Event& e) { changes.push_back(e.target()); });
        auto provider = std::make_shared<DataProvider>();
        for (int i = 0; i < rows; ++i)
            provider->addItem(entry(i));
        combo->setDataProvider(provider);
        return combo;
    }
    static ComboEntry entry(int i, const std::string& prefix = "Row ") {
        return std::make_shared<ComboItem>(prefix + std::to_string(i), i);
    }
    static std::string bg(const std::shared_ptr<ComboBox>& c, unsigned i) {
        return c->rowAt(i)->getChild<rt::MovieClip>("bg")->currentFrameLabel();
    }
    // A point near the middle of row i, for example 70 + 50 + 12 = 132 for row 2. It holds only
    // while the list is at its top, and only rows 0 to 6 fall inside the window.
    static double rowY(int i) { return 70 + 25 * i + 12; }
    // The cast throws for anything but an int, which is what entry() stores.
    int valueOf(const std::shared_ptr<ComboBox>& c) { return std::any_cast<int>(c->value()); }

    std::shared_ptr<QZPhysicsBaseWindow> document = std::make_shared<QZPhysicsBaseWindow>();
    std::vector<rt::EventDispatcher*> changes;
};

// This copy announces every accepted write of the index; the one below announces only choices made
// by the user's click.
const char* const DECAY = "qzPhysicsBook5Sim2_2_ComboBox_Item";
const char* const ULTRASOUND = "qzPhysicsSimE40203_ComboBox_Item";

TEST_F(PhysicsComboBox, BuiltInThePlaceOfItsDisplayAndOpenUntilTheFirstSelection) {
    auto other = std::make_shared<rt::Sprite>();
    auto combo = build(DECAY, 12);
    document->addChild(other);
    // The combo takes over the display's position and adopts the display as its child.
    EXPECT_EQ(combo->x(), 100);
    EXPECT_EQ(combo->displayUI()->parent(), combo.get());
    EXPECT_EQ(combo->list()->y(), 20);
    EXPECT_EQ(combo->listWindow()->height(), 162.5);
    EXPECT_TRUE(combo->isOpen());
    EXPECT_TRUE(changes.empty());
    combo->setSelectedIndex(9);
    EXPECT_FALSE(combo->isOpen());
    // Row 9 ends at 250, which is 87.5 past the window's 162.5, so the list goes from 20 to -67.5.
    EXPECT_EQ(combo->list()->y(), 20 - 87.5);
    EXPECT_EQ(combo->selectedLabel(), "Row 9");
    EXPECT_EQ(valueOf(combo), 9);
    auto ultrasound = build(ULTRASOUND, 3);
    EXPECT_EQ(ultrasound->listWidth(), 86);
    EXPECT_EQ(ultrasound->rowAt(1)->x(), 10);
    EXPECT_EQ(ultrasound->rowAt(1)->y(), 25);
}

TEST_F(PhysicsComboBox, EverySetSendsAlsoTheSameIndexAndMinusOne) {
    auto combo = build(DECAY, 4);
    combo->setSelectedIndex(2);
    combo->setSelectedIndex(2);
    // Taking the selection away resets the index and the row's background, but the shown label and
    // the value stay those of row 2.
    combo->setSelectedIndex(-1);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], combo.get());
    EXPECT_EQ(bg(combo, 2), "up");
    EXPECT_EQ(combo->selectedIndex(), -1);
    EXPECT_EQ(combo->selectedLabel(), "Row 2");
    EXPECT_EQ(valueOf(combo), 2);
}

TEST_F(PhysicsComboBox, UserClickOnlySendsForAClickAlsoOnTheSelectedRow) {
    auto combo = build(ULTRASOUND, 4);
    combo->setSelectedIndex(1);
    EXPECT_TRUE(changes.empty());
    // Selecting by code closed the list, so it has to be opened first; y 65 lies on the display,
    // which covers 50 to 70.
    click(150, 20 + 50 - 5); // the display: opens the list
    ASSERT_TRUE(combo->isOpen());
    click(150, rowY(1));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_EQ(combo->selectedItem()->label, "Row 1");
}

TEST_F(PhysicsComboBox, IndicesOutsideTheRowsChangeNothingAndSendNothing) {
    auto combo = build(DECAY, 4);
    combo->setSelectedIndex(1);
    changes.clear();
    // One past the last row, far past it, and one below -1, the lowest index accepted.
    for (int k : {4, 40, -2})
        combo->setSelectedIndex(k);
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(debug.contains("outside -1..3"));
}

TEST_F(PhysicsComboBox, AMoveOfFiveStillSelectsSixDragsAndThatReleaseSelectsNothing) {
    auto combo = build(DECAY, 12);
    input.move(150, rowY(2));
    input.press(150, rowY(2));
    // From 132 to 137 the pointer stays within row 2, which covers 120 to 145, so the release
    // still counts as a click.
    input.move(150, rowY(2) + 5);
    input.release(150, rowY(2) + 5);
    EXPECT_EQ(combo->selectedIndex(), 2);
    click(150, 55); // open again
    changes.clear();
    input.press(150, rowY(4));
    input.move(150, rowY(4) - 6);
    // The list follows from the point where the drag began, 6 above the press, so a pointer 66
    // above it has moved the list by 60.
    input.move(150, rowY(4) - 66);
    EXPECT_EQ(combo->list()->y(), 20 - 60);
    // Far beyond the ends the list stops at its bounds, -117.5 and 20.
    input.move(150, rowY(4) - 400);
    EXPECT_EQ(combo->list()->y(), 20 - 137.5);
    input.move(150, rowY(4) + 400);
    EXPECT_EQ(combo->list()->y(), 20);
    input.move(150, rowY(4));
    // The pointer is over row 4 again, but a release that ends a drag must not be taken for a
    // click on that row.
    input.release(150, rowY(4));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(combo->selectedIndex(), 2);
    // The list is back at its top, so rowY() is valid again, and the click shows that the drag
    // does not block later choices.
    click(150, rowY(5));
    EXPECT_EQ(combo->selectedIndex(), 5);
}

TEST_F(PhysicsComboBox, RowsThatFitTheWindowNeverDrag) {
    auto combo = build(DECAY, 3);
    input.press(150, rowY(1));
    // Three rows are 75 high and fit, so a move of 10 is no drag. The pointer goes from 107 to
    // 117, still inside row 1, and the release selects it.
    input.move(150, rowY(1) + 10);
    input.release(150, rowY(1) + 10);
    EXPECT_EQ(combo->list()->y(), 20);
    EXPECT_EQ(combo->selectedIndex(), 1);
}

TEST_F(PhysicsComboBox, ADragAlsoEndsOnAReleaseOutsideTheModule) {
    auto combo = build(DECAY, 12);
    // Moves the combo under a plain sprite at the origin: its place on the stage is the same, but
    // no module window is above it to pass on the release.
    document->removeChild(combo);
    auto inner = std::make_shared<rt::Sprite>();
    stage->addChild(inner);
    inner->addChild(combo);
    input.press(150, rowY(3));
    input.move(150, rowY(3) - 40);
    double y = combo->list()->y();
    input.release(900, 700); // over nothing but the stage
    // Had the drag survived the release, this move would shift the list away from the recorded y.
    input.move(150, rowY(3) - 90);
    EXPECT_EQ(combo->list()->y(), y);
    EXPECT_EQ(stage->dragTarget(), nullptr);
}

TEST_F(PhysicsComboBox, OpeningASecondListClosesTheFirstAndAPressOnAnOpenDisplayClosesIt) {
    auto first = build(DECAY, 3, 100);
    auto second = build(DECAY, 3, 300);
    // Lists start open, so both are closed by a first selection before the clicks below.
    first->setSelectedIndex(0);
    second->setSelectedIndex(0);
    click(150, 55);
    EXPECT_TRUE(first->isOpen());
    click(350, 55);
    EXPECT_TRUE(second->isOpen());
    EXPECT_FALSE(first->isOpen());
    click(350, 55);
    EXPECT_FALSE(second->isOpen());
    // The pointer is still on the display after the closing click; the "up" frame returns only
    // once it leaves.
    EXPECT_EQ(second->displayUI()->currentFrameLabel(), "down");
    input.move(600, 600);
    EXPECT_EQ(second->displayUI()->currentFrameLabel(), "up");
    auto elsewhere = std::make_shared<rt::Sprite>();
    elsewhere->graphics().beginFill(0);
    elsewhere->graphics().drawRect(500, 500, 100, 100);
    // The square belongs to the module's document, so a press on it is one the module can notice.
    document->addChild(elsewhere);
    click(350, 55);
    click(550, 550); // a press elsewhere in the module
    EXPECT_FALSE(second->isOpen());
}

TEST_F(PhysicsComboBox, HoverShowsTheOverTextAndKeepsTheSelectedBackground) {
    auto combo = build(DECAY, 4);
    combo->setSelectedIndex(1);
    click(150, 55);
    input.move(150, rowY(1));
    auto row = combo->rowAt(1);
    // A row holds two text fields, and hovering swaps which one is visible. The background follows
    // the hover only on rows that are not selected.
    EXPECT_TRUE(row->getChildByName("txt1")->visible());
    EXPECT_FALSE(row->getChildByName("txt")->visible());
    EXPECT_EQ(bg(combo, 1), "selected");
    input.move(150, rowY(2));
    EXPECT_EQ(bg(combo, 2), "over");
    EXPECT_FALSE(row->getChildByName("txt1")->visible());
    click(150, rowY(2));
    EXPECT_EQ(bg(combo, 1), "up");
    EXPECT_EQ(bg(combo, 2), "selected");
}

TEST_F(PhysicsComboBox, ARefillDropsTheRemovedRowsAndKeepsItemsInRowOrder) {
    auto combo = build(ULTRASOUND, 4);
    combo->setSelectedIndex(2);
    auto removed = combo->rowAt(2);
    auto kept = combo->selectedItem();
    auto fresh = std::make_shared<DataProvider>();
    // Out of numerical order on purpose: the rows must follow the provider's order and not be
    // sorted.
    for (int i : {7, 5, 6})
        fresh->addItem(entry(i, "New "));
    combo->setDataProvider(fresh);
    EXPECT_EQ(combo->rowCount(), 3u);
    // The combo keeps a provider of its own that shares the item objects, so later changes to the
    // caller's list object are not changes to the combo's.
    EXPECT_NE(combo->dataProvider(), fresh);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(combo->getItemAt(i), fresh->getItemAt(i));
        EXPECT_EQ(combo->rowAt(i)->getChild<rt::TextField>("txt")->text(), combo->getItemAt(i)->label);
    }
    // A refill leaves the selection untouched: index and label still describe the old "Row 2",
    // although row 2 now shows "New 6". Code that refills has to select again.
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(combo->selectedLabel(), "Row 2");
    EXPECT_EQ(kept->label, "Row 2");
    combo->setSelectedIndex(0);
    EXPECT_EQ(bg(combo, 0), "selected");
    // The removed row keeps its old background, which shows that the new selection no longer
    // reaches rows that were dropped.
    EXPECT_EQ(removed->getChild<rt::MovieClip>("bg")->currentFrameLabel(), "selected");
    EXPECT_EQ(removed->parent(), nullptr);
    // Null empties the list but leaves a usable provider behind, so addItem() still works
    // afterwards.
    combo->setDataProvider(nullptr);
    EXPECT_EQ(combo->rowCount(), 0u);
    EXPECT_EQ(combo->dataProvider()->length(), 0u);
    combo->addItem(entry(1));
    EXPECT_EQ(combo->dataProvider()->length(), 1u);
}

TEST_F(PhysicsComboBox, TheDisplayShowsRowTextAsEscapedHtml) {
    auto display = make<rt::MovieClip>("ComboDisplay");
    document->addChild(display);
    auto combo = ComboBox::create(
        display, [this] { return make<rt::MovieClip>("ComboRow"); },
        *comboCopyFor("qzPhysicsSimE40301_ComboBox_Item_ce"));
    // The label mixes real tags with escaped ones. The real tags must vanish from the text, while
    // the escaped "<b>" must come out as literal characters; put into the display unescaped, it
    // would be read as markup and lost.
    combo->addItem(std::make_shared<ComboItem>("<font face='Frutiger'><b>R</b></font> &lt;b&gt; &amp; D", 0));
    combo->setSelectedIndex(0);
    EXPECT_EQ(combo->rowAt(0)->getChild<rt::TextField>("txt")->text(), "R <b> & D");
    EXPECT_EQ(combo->selectedLabel(), "R <b> & D");
}

} // namespace
