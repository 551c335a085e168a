// The shelf's grid, filter boxes and detail panel as the host builds them from a catalogue.
#include "tests/support/shelf/ShelfHarness.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MouseEvent.h"

#include <gmock/gmock.h>

namespace shelf::test {
namespace {

std::string entry(const std::string& gid, const std::string& cls1, const std::string& cls2) {
    return "<game thumbnail=\"t/" + gid + ".png\" gname=\"" + gid + "\" image=\"i/" + gid +
           ".png\" desc=\"&lt;b&gt;" + gid + "&lt;/b&gt;\" gid=\"" + gid + "\" cls1=\"" + cls1 +
           "\" cls2=\"" + cls2 + "\" gametype=\"swf\"/>\n";
}

// Eight entries: box 1 offers "B1", "E3" (a single-space variant " E3" too); box 2 "en", "zh".
std::string eightEntries() {
    return entry("a", "B1", "en") + entry("b", "B1", "zh") + entry("c", "E3", "en") + entry("d", "E3", "zh") +
           entry("e", "", "en,zh") + entry("f", " E3", "en") + entry("g", "B1,E3", "") +
           entry("h", "E3", "zh,,en");
}

class ShelfGrid : public ::testing::Test {
protected:
    void build(const std::string& rootAttributes, const std::string& entries) {
        h.writeCatalogue(catalogue(rootAttributes, entries));
        h.store("agreed", "true");
        h.fakes.systemInfo->values().fullScreenWidth = 1024; // 4:3: m = 0
        h.fakes.systemInfo->values().fullScreenHeight = 768;
        ASSERT_TRUE(h.start());
        h.runToShelf();
        ASSERT_TRUE(h.host->shelfReady());
        box1 = h.part<filterBox>("filterbox1");
        box2 = h.part<filterBox>("filterbox2");
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> ids;
        for (const auto& child : h.host->gridContainer()->children())
            ids.push_back(std::dynamic_pointer_cast<gamebutton>(child)->ginfo.gid);
        return ids;
    }
    static std::vector<std::string> labels(const filterBox& box) {
        std::vector<std::string> out;
        for (const auto& row : box.itemlist)
            out.push_back(row->label);
        return out;
    }
    static void click(const std::shared_ptr<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK));
    }
    std::string description() const {
        auto desc = h.part<rt::DisplayObjectContainer>("gamedesc");
        return desc->getChild<rt::TextField>("desctext")->text();
    }
    std::shared_ptr<rt::DisplayObjectContainer> pic() const {
        return h.part<rt::DisplayObjectContainer>("mainpic")->getChild<rt::DisplayObjectContainer>("pic");
    }

    ShelfHarness h;
    std::shared_ptr<filterBox> box1, box2;
};

TEST_F(ShelfGrid, ButtonsFillColumnsOfThreeAndTheFirstIsSelected) {
    build("", eightEntries());
    ASSERT_EQ(shown(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    const std::vector<rt::Point> expected{{0, 0},     {0, 150},   {0, 300}, {150, 0},
                                          {150, 150}, {150, 300}, {300, 0}};
    for (size_t k = 0; k < expected.size(); ++k) {
        auto button = h.host->gcArray[k];
        EXPECT_EQ(button->x(), expected[k].x) << k;
        EXPECT_EQ(button->y(), expected[k].y) << k;
        EXPECT_EQ(button->ginfo.idx, static_cast<int>(k));
        EXPECT_EQ(button->n->text(), button->ginfo.gid);
    }
    EXPECT_EQ(h.host->currentButton, h.host->gcArray[0]);
    EXPECT_EQ(description(), "a");
    EXPECT_EQ(h.pictures->requestsOf("i/a.png"), 1);
    EXPECT_TRUE(h.part("btnplay")->visible());
}

TEST_F(ShelfGrid, LabelsInFirstSeenOrderWithoutRepeats) {
    build("", eightEntries());
    EXPECT_EQ(labels(*box1), (std::vector<std::string>{"All", "B1", "E3", " E3"}));
    EXPECT_EQ(labels(*box2), (std::vector<std::string>{"All", "en", "zh", ""}));
    EXPECT_EQ(box1->itemlist[0]->data, "");
    EXPECT_EQ(box1->itemlist[2]->data, "E3");
    EXPECT_TRUE(box1->visible());
    EXPECT_EQ(box1->selectedItem->label, "All");
}

// The filters narrow the grid through the real boxes; the selection stays where it was.
TEST_F(ShelfGrid, ChoosingRowsNarrowsTheGrid) {
    build("", eightEntries());
    struct Case {
        int row1, row2;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {0, 1, {"a", "c", "e", "f", "h"}},                // all of box 1, "en"
        {1, 1, {"a"}},                                    // "B1" and "en"
        {2, 2, {"d", "h"}},                               // "E3" and "zh"
        {3, 1, {"f"}},                                    // " E3" is its own label
        {2, 0, {"c", "d", "g", "h"}},                     // "E3", all of box 2
        {0, 3, {"a", "b", "c", "d", "e", "f", "g", "h"}}, // the empty label filters like "All"
        {1, 2, {"b"}},
    };
    for (const Case& c : cases) {
        box1->doselect(c.row1);
        box2->doselect(c.row2);
        EXPECT_EQ(shown(), c.ids) << c.row1 << "," << c.row2;
        for (size_t k = 0; k < c.ids.size(); ++k) {
            auto button = h.host->gridContainer()->getChildAt(static_cast<int>(k));
            EXPECT_EQ(button->x(), 150 * (k / 3)) << k;
            EXPECT_EQ(button->y(), 150 * (k % 3)) << k;
        }
    }
    EXPECT_EQ(h.host->currentButton, h.host->gcArray[0]); // filtered away, still selected
    EXPECT_EQ(description(), "a");
}

TEST_F(ShelfGrid, PressingAButtonSelectsItAndShowsItsEntry) {
    build("", eightEntries());
    click(h.host->gcArray[3]);
    EXPECT_EQ(h.host->currentButton, h.host->gcArray[3]);
    EXPECT_EQ(description(), "d");
    h.turn();
    ASSERT_EQ(pic()->numChildren(), 1);
}

TEST_F(ShelfGrid, ChoosingTheChosenRowSendsNothingAndCloses) {
    build("", eightEntries());
    int changes = 0;
    box2->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    click(box2->selectedItem);
    EXPECT_TRUE(box2->listOpen());
    EXPECT_EQ(box2->numChildren(), 2 + 4); // dropdown, top row and four rows
    click(box2->itemlist[0]);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(box2->listOpen());
    EXPECT_EQ(box2->numChildren(), 2);
    click(box2->selectedItem);
    click(box2->itemlist[2]);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box2->selectedItem->label, "zh");
    EXPECT_EQ(box2->selectedIndex(), 2);
    box2->doselect(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(ShelfGrid, OpenListGeometry) {
    build("", entry("a", "B1", "en") + entry("b", "B1", "zh"));
    // Box 1 has one label: no "All" row, the label chosen from the start.
    ASSERT_EQ(labels(*box1), std::vector<std::string>{"B1"});
    EXPECT_EQ(box1->selectedItem->label, "B1");
    EXPECT_EQ(shown().size(), 2u);
    auto dropdown1 = box1->getChildByName("dropdown");
    box1->showlist();
    EXPECT_EQ(dropdown1->height(), 64);
    EXPECT_EQ(box1->itemlist[0]->y(), 64);
    auto dropdown2 = box2->getChildByName("dropdown");
    box2->showlist();
    EXPECT_EQ(dropdown2->height(), 64 * 4);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(box2->itemlist[k]->y(), 64 * (k + 1));
    box2->hidelist();
    EXPECT_EQ(dropdown2->height(), 64);
    // After box 2's first change, box 1's single label filters.
    box2->doselect(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"b"});
}

TEST_F(ShelfGrid, RowsHighlightUnderThePointer) {
    build("", eightEntries());
    auto row = box2->itemlist[1];
    auto input = row->getChildByName("input"), input1 = row->getChildByName("input1");
    EXPECT_TRUE(input->visible());
    EXPECT_FALSE(input1->visible());
    row->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(input->visible());
    EXPECT_TRUE(input1->visible());
    row->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_OUT));
    EXPECT_TRUE(input->visible());
    EXPECT_FALSE(input1->visible());
}

struct WidthCase {
    const char* name;
    std::string rootAttributes;
    std::string entries;
    double box1Extra, box1Dx, box2Extra, box2Dx;
};

// Long labels widen their boxes (UTF-8 bytes counted from 5) and move them left by the growth at
// the boxes' scale, keeping the right edges; without the QR button both move 60 points right.
TEST(ShelfGridWidths, LongLabelsWidenTheBoxes) {
    const std::vector<WidthCase> cases{
        {"short", "", entry("a", "B1", "en"), 0, 0, 0, 0},
        {"seven bytes", "", entry("a", "B1", "English"), 0, -21.88, 28, -21.88},
        {"CJK", "", entry("a", "必修五冊", "中文"), 14 * 7, -10.94 * 7, 0, 0},
        {"both", "", entry("a", "eightchr", "tenletters"), 42, -54.7 - 32.82, 70, -54.7},
        {"no QR", "qrenabled=\"false\"", entry("a", "B1", "en"), 0, 60, 0, 60},
    };
    for (const WidthCase& c : cases) {
        ShelfHarness h;
        h.writeCatalogue(catalogue(c.rootAttributes, c.entries));
        h.store("agreed", "true");
        h.fakes.systemInfo->values().fullScreenWidth = 1024;
        h.fakes.systemInfo->values().fullScreenHeight = 768;
        ASSERT_TRUE(h.start());
        auto box1 = h.part<filterBox>("filterbox1"), box2 = h.part<filterBox>("filterbox2");
        double x1 = box1->x(), x2 = box2->x();
        h.runToShelf();
        ASSERT_TRUE(h.host->shelfReady()) << c.name;
        EXPECT_NEAR(box1->x() - x1, c.box1Dx, 1e-6) << c.name;
        EXPECT_NEAR(box2->x() - x2, c.box2Dx, 1e-6) << c.name;
        EXPECT_NEAR(box1->adjustwidth, c.box1Extra, 1e-9) << c.name;
        EXPECT_NEAR(box2->adjustwidth, c.box2Extra, 1e-9) << c.name;
        auto dropdown2 = box2->getChildByName("dropdown");
        EXPECT_NEAR(dropdown2->width(), box2->originalwidth + c.box2Extra, 1e-6) << c.name;
        // Every row, the top row included, took the box's extra width.
        auto top = box2->selectedItem;
        EXPECT_NEAR(top->getChildByName("input")->width(), top->originalwidth + c.box2Extra, 1e-6) << c.name;
        EXPECT_NEAR(box2->itemlist.back()->adjustwidth, c.box2Extra, 1e-9) << c.name;
    }
}

class ShelfGridPictures : public ShelfGrid {};

// Loads complete in any order: the panel shows the picture whose load completed last, the
// description is always the last selection's.
TEST_F(ShelfGridPictures, LastCompletedPictureShowsUnderTheLastDescription) {
    build("", eightEntries());
    h.pictures->automatic = false;
    click(h.host->gcArray[1]);
    click(h.host->gcArray[2]);
    EXPECT_EQ(description(), "c");
    ASSERT_TRUE(h.pictures->complete("i/c.png", 30, 20));
    ASSERT_TRUE(h.pictures->complete("i/b.png", 40, 20));
    ASSERT_EQ(pic()->numChildren(), 1);
    EXPECT_EQ(pic()->getChildAt(0)->width(), 40);
    EXPECT_EQ(description(), "c");

    // A large picture that cannot be loaded leaves the previous one under the new description.
    click(h.host->gcArray[3]);
    ASSERT_TRUE(h.pictures->fail("i/d.png"));
    ASSERT_EQ(pic()->numChildren(), 1);
    EXPECT_EQ(pic()->getChildAt(0)->width(), 40);
    EXPECT_EQ(description(), "d");
}

TEST_F(ShelfGridPictures, MissingThumbnailLeavesTheCellWithoutAPicture) {
    h.pictures->missing = {"t/b.png"};
    build("", eightEntries());
    auto bitmaps = [](const gamebutton& b) {
        int n = 0;
        for (const auto& child : b.children())
            n += dynamic_cast<rt::Bitmap*>(child.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(bitmaps(*h.host->gcArray[0]), 1);
    // The thumbnail sits directly above the button's bottom-most part.
    EXPECT_TRUE(dynamic_cast<rt::Bitmap*>(h.host->gcArray[0]->getChildAt(1).get()));
    EXPECT_EQ(bitmaps(*h.host->gcArray[1]), 0);
    EXPECT_EQ(h.host->gcArray[1]->n->text(), "b");
}

// Only the buttons in or near the scrolled view load their thumbnails; scrolling brings the
// others in, and the ones left far behind give theirs up until they come back.
TEST_F(ShelfGridPictures, ThumbnailsLoadAsTheGridScrollsThemIntoView) {
    std::string entries;
    for (int i = 0; i < 120; ++i)
        entries += entry("e" + std::to_string(i), "", "en");
    build("", entries);
    auto scrollpane = h.part<rt::ScrollPane>("scrollpane");
    ASSERT_TRUE(scrollpane);
    auto requested = [&](int i) { return h.pictures->requestsOf("t/e" + std::to_string(i) + ".png"); };
    auto hasThumbnail = [&](int i) {
        for (const auto& child : h.host->gcArray[static_cast<size_t>(i)]->children())
            if (dynamic_cast<rt::Bitmap*>(child.get())) return true;
        return false;
    };
    const double width = scrollpane->viewportWidth();
    const int nearColumns = static_cast<int>((2 * width) / 150) + 1; // the view and one more
    EXPECT_EQ(requested(0), 1);
    EXPECT_TRUE(hasThumbnail(0));
    EXPECT_EQ(requested(3 * nearColumns - 1), 1);
    EXPECT_EQ(requested(3 * (nearColumns + 1)), 0);
    EXPECT_EQ(requested(119), 0);

    scrollpane->setHorizontalScrollPosition(scrollpane->maxHorizontalScrollPosition());
    h.frame();
    h.turn();
    EXPECT_EQ(requested(119), 1);
    EXPECT_TRUE(hasThumbnail(119));
    EXPECT_FALSE(hasThumbnail(0));

    scrollpane->setHorizontalScrollPosition(0);
    h.frame();
    h.turn();
    EXPECT_EQ(requested(0), 2);
    EXPECT_TRUE(hasThumbnail(0));
    EXPECT_FALSE(hasThumbnail(119));
}

// A filtered-away button gives up its thumbnail; a load answered after it was dropped is ignored.
TEST_F(ShelfGridPictures, HiddenButtonsDropTheirThumbnailsAndLateAnswersAreIgnored) {
    build("", eightEntries());
    h.pictures->automatic = false;
    h.host->applyfilter("", "zh");
    EXPECT_FALSE(h.host->gcArray[0]->thumbnailWanted());
    h.host->applyfilter("", "");
    h.host->applyfilter("", "zh");
    ASSERT_TRUE(h.pictures->complete("t/a.png"));
    for (const auto& child : h.host->gcArray[0]->children())
        EXPECT_FALSE(dynamic_cast<rt::Bitmap*>(child.get()));
    EXPECT_TRUE(h.host->gcArray[1]->thumbnailWanted());
}

} // namespace
} // namespace shelf::test
