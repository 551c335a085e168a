// The data view, the table and the options step on the tool's own library, in a fake statistics
// scene: a main part with the data view and the table, and a bottom_bg that ends the window.
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/RequireWin.h"
#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "maths/dispersion/view/StrText.h"
#include "maths/dispersion/view/ToolSettings.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <filesystem>

namespace {

using namespace dispersion;

// Row positions in this file build on these two: the rows start 36 below main, and a window of 20
// rows of 27 ends 2 above bottom_bg, so the fake scene puts bottom_bg at y 678.
constexpr double kMainY = 100;
constexpr double kBottomY = 100 + 36 + 20 * 27 + 2; // 20 whole rows show

// Stands in for the real screen as the host of the data view and the table. The tests reach both
// through its public fields, and the two menu callbacks do nothing because no menu is built here.
class FakeScene : public AppLib::SceneBase, public StatisticsHost {
public:
    // The qualified name matters: a plain calc would find this member first and call itself
    // without end.
    StatRow calc(std::vector<double>& values) override { return dispersion::calc(values); }
    std::shared_ptr<Stat> stat() const override { return table; }
    std::shared_ptr<DataDiagram> dataDiagram() const override { return data; }
    void menu2Changed(const ChartOptions&) override {}
    void menu4Changed(const StemOptions&) override {}

    // Both stay null until construct has run, so nothing may use them before the scene is switched
    // in.
    std::shared_ptr<DataDiagram> data;
    std::shared_ptr<Stat> table;

protected:
    void construct() override {
        auto main = std::make_shared<rt::Sprite>();
        main->setY(kMainY);
        addChild(main);
        auto bottom = std::make_shared<rt::Shape>();
        bottom->setName("bottom_bg");
        bottom->setY(kBottomY);
        addChild(bottom);
        auto view = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_dataDiagram"));
        main->addChild(view);
        auto statClip = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_stat"));
        statClip->setY(500);
        main->addChild(statClip);
        // The wrappers come last, when their clips already sit in main and bottom_bg has its name
        // and position in the scene.
        data = std::make_shared<DataDiagram>(view);
        table = std::make_shared<Stat>(statClip);
    }
};

class DataView : public mathstest::MathsScene {
protected:
    // Four parent_path steps lead from this source file up to the folder that holds both tests and
    // maths, so the library is found whatever folder the test is started from, provided __FILE__
    // holds a full path.
    DataView()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "dispersion" / "assets" / "en")
                  .string()) {
        // The settings go first because FakeScene::construct looks up its class names in them, and
        // the scene is read back only after switchScene has made it current.
        qzMath::Config::apply(toolSettings(false));
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<FakeScene>("dispersion.FakeScene"));
        scene = std::dynamic_pointer_cast<FakeScene>(AppLib::G::curScene());
    }
    DataDiagram& view() { return *scene->data; }
    // The stage point at the middle of a cell.
    rt::Point centre(CellAt at) {
        // Bounds taken in stage coordinates include the column's current scroll offset, so a point
        // computed before a scroll no longer matches its cell afterwards.
        const auto bounds = view().grid(at).ui()->getBounds(stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // Looks at the scene's direct children and ignores visibility, so a dialog counts for as long
    // as it stays attached.
    bool dialogShows() const {
        for (int i = 0; i < scene->numChildren(); ++i)
            if (std::dynamic_pointer_cast<RequireWin>(scene->getChildAt(i))) return true;
        return false;
    }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<FakeScene> scene;
};

TEST_F(DataView, ARubberBandSelectsWhatItMeetsAndDeleteEmptiesOnlyTheFocusedCell) {
    for (std::size_t c = 0; c < kColumns; ++c)
        for (std::size_t r = 0; r < 4; ++r)
            view().commit({c, r}, "5");
    // The drag runs from column A, row 1 to column B, row 2, so it meets four of the filled cells;
    // row 0, row 3 and column C must stay unselected.
    const rt::Point from = centre({0, 1}), to = centre({1, 2});
    input.move(from.x, from.y);
    input.press(from.x, from.y);
    input.move(to.x, to.y);
    input.release(to.x, to.y);
    for (std::size_t c = 0; c < kColumns; ++c)
        for (std::size_t r = 0; r < 4; ++r)
            EXPECT_EQ(view().grid({c, r}).isSelect(), c < 2 && r >= 1 && r <= 2) << c << " " << r;
    // Four cells are selected but one has the focus, B's row 2, and it alone loses its text; its
    // neighbours in the band keep their 5.
    key(rt::Keys::DELETE);
    EXPECT_EQ(view().sheet().text({1, 2}), "") << "B before A, the lowest row last";
    EXPECT_EQ(view().grid({1, 2}).getText(), "");
    EXPECT_EQ(view().sheet().text({1, 1}), "5");
    EXPECT_EQ(view().sheet().text({0, 2}), "5");
    // The band covered rows 1 and 2, and Up lands on row 0, one above the band's top row rather
    // than one above the cell just emptied. The old selection goes with the move.
    key(rt::Keys::UP);
    EXPECT_TRUE(view().grid({1, 0}).isSelect());
    EXPECT_FALSE(view().grid({1, 2}).isSelect());
}

TEST_F(DataView, EditingCommitsDigitsInShortestFormAndKeysInTheFieldStayThere) {
    const rt::Point at = centre({0, 3});
    // Two complete clicks on one point make the double click that moves the focus from the cell
    // into its text field.
    for (int i = 0; i < 2; ++i) {
        input.move(at.x, at.y);
        input.press(at.x, at.y);
        input.release(at.x, at.y);
    }
    auto field = view().grid({0, 3}).ui()->getChild<rt::TextField>("text");
    ASSERT_EQ(stage->focus(), field) << "a double click edits";
    field->typeText("007");
    // Enter has two roles: in the field it commits and returns the focus to the cell, while on a
    // selected cell, as further down, it opens the field.
    key(rt::Keys::ENTER);
    EXPECT_EQ(view().sheet().text({0, 3}), "7");
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(stage->focus(), view().grid({0, 3}).ui()) << "Enter gives the focus back to the cell";
    EXPECT_TRUE(view().grid({0, 3}).isSelect()) << "no key of the field reached the cell";
    // Down works again because the focus is back on the cell; it selects row 4, which has not been
    // filled yet.
    key(rt::Keys::DOWN);
    EXPECT_TRUE(view().grid({0, 4}).isSelect());
    key(rt::Keys::ENTER);
    EXPECT_EQ(stage->focus(), view().grid({0, 4}).ui()->getChild<rt::TextField>("text"));
    // This text has 16 digits, one over the limit, so the cell falls back to its earlier text,
    // which is empty here.
    view().commit({0, 4}, "1234567890123456");
    EXPECT_EQ(view().sheet().text({0, 4}), "") << "more than 15 digits: the last text again";
}

TEST_F(DataView, ScrollingStopsWithRowHundredLastAndAStripDragStartsNoBand) {
    EXPECT_EQ(view().windowHeight(), 20 * 27);
    const auto strip = view().grid({1, 0}).ui()->getBounds(stage.get());
    // Ten to the left of B's first cell lies the strip beside the column, where a press scrolls
    // instead of starting a band.
    const double x = strip.x - 10, y = strip.y + 50;
    input.move(x, y);
    input.press(x, y);
    // The drag goes far past the end to reach the limit: 100 rows less the 20 in the window leave
    // 80 rows of 27, an offset of -2160. Column A stays at 0 because the columns scroll
    // separately.
    input.move(x, y - 100000);
    input.release(x, y - 100000);
    EXPECT_EQ(view().offset(1), -80 * 27);
    EXPECT_EQ(view().offset(0), 0);
    EXPECT_FALSE(view().sheet().focus()) << "no rubber band";
    const auto last = view().grid({1, 99}).ui()->getBounds(stage.get());
    EXPECT_NEAR(last.y + last.height, kMainY + 36 + 20 * 27, 0.5) << "within the cell's outline";
    input.wheel(700, 300, 1); // the last third: column C, forward stays at the top
    EXPECT_EQ(view().offset(2), 0);
    input.wheel(700, 300, -1);
    EXPECT_EQ(view().offset(2), -27);
    // A wheel step of -3 moves one row just as -1 does: its direction counts, not its size.
    input.wheel(100, 300, -3);
    EXPECT_EQ(view().offset(0), -27);
    input.wheel(100, kBottomY + 20, -1);
    EXPECT_EQ(view().offset(0), -27) << "outside the window the wheel does nothing";
}

TEST_F(DataView, ASnapshotOfTooShortAColumnOpensTheDialogAndGivesNothing) {
    // The first two columns get 20 values, so rows 20 and up of A stay empty, as does the whole of
    // C.
    view().gen(2, 20, 3, 9);
    for (std::size_t r = 0; r < kRows; ++r) {
        EXPECT_EQ(view().grid({0, r}).getText().empty(), r >= 20);
        EXPECT_TRUE(view().grid({2, r}).getText().empty());
    }
    // The band reaches beyond the 1024 by 768 stage, so it takes in every filled cell without any
    // aiming.
    view().band(0, 0, 2000, 2000);
    EXPECT_TRUE(view().getData(true).has_value());
    // Selecting one cell replaces the band, which leaves B with a single value, too few for a
    // snapshot.
    view().select(view().grid({1, 7}));
    EXPECT_FALSE(view().getData(true)) << "B has one selected value";
    EXPECT_TRUE(dialogShows());
}

TEST_F(DataView, TheTableKeepsItsBottomEdgeAndAHiddenTableStaysHidden) {
    Stat& table = *scene->table;
    // Both measures are taken before setData, which changes the background's height and the
    // table's y together so that their sum stays put.
    const double bottom = table.ui()->y() + table.ui()->getChild<rt::DisplayObject>("bg")->height();
    const double full = table.ui()->getChild<rt::DisplayObject>("bg")->height();
    // The sum is 9 and the mean 2.25, shown with one decimal as 2.2, not 2.3.
    std::vector<double> values{4, 2, 1, 2};
    table.setData({"A"}, {calc(values)});
    EXPECT_FALSE(table.isVisble());
    auto bg = table.ui()->getChild<rt::DisplayObject>("bg");
    // A set takes 25 of height: one set leaves the background 50 short of its full size for three,
    // and no sets leave it 75 short.
    EXPECT_NEAR(full - bg->height(), 50, 1e-9);
    EXPECT_NEAR(table.ui()->y() + bg->height(), bottom, 1e-9);
    auto rows = table.ui()->getChild<rt::DisplayObjectContainer>("container");
    ASSERT_EQ(rows->numChildren(), 12);
    auto mean = std::dynamic_pointer_cast<rt::MovieClip>(rows->getChildAt(2));
    EXPECT_EQ(mean->x(), 32 + 70);
    EXPECT_EQ(mean->getChild<rt::TextField>("text")->text(), "2.2");
    table.setData({}, {});
    EXPECT_NEAR(full - bg->height(), 75, 1e-9);
    EXPECT_EQ(rows->numChildren(), 0);
}

TEST_F(DataView, TheOptionsStepShowsTheManipulatedSetsInTheTable) {
    // B gets 3, 5, 7, 9 and 11. Nothing is banded, so the snapshot is taken with false, from the
    // filled cells.
    for (std::size_t r = 0; r < 5; ++r)
        view().commit({1, r}, std::to_string(3 + 2 * r));
    // The snapshot is static and shared by every Diagram, so the test resets it at the end to keep
    // it from reaching later tests.
    Diagram::data() = view().getData(false);
    Diagram chart(std::make_shared<rt::MovieClip>());
    ChartOptions options;
    options.showStat = true;
    options.maniType = 1;
    options.maniValue = 3;
    EXPECT_TRUE(Diagram::checkSub(3));
    chart.setOptions(options);
    // The prime marks a manipulated set, and the table's title must carry the same name as the
    // chart's working data.
    EXPECT_EQ(chart.working().names, std::vector<std::string>{"B'"});
    EXPECT_TRUE(scene->table->isVisble());
    auto rows = scene->table->ui()->getChild<rt::DisplayObjectContainer>("container");
    auto title = std::dynamic_pointer_cast<rt::MovieClip>(rows->getChildAt(0));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(title->getChildAt(title->numChildren() - 1))->text(),
              "B'");
    options.showStat = false;
    chart.setOptions(options);
    EXPECT_FALSE(scene->table->isVisble());
    Diagram::data().reset();
}

std::string assetsFolder(const char* edition) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
            "maths" / "dispersion" / "assets" / edition)
        .string();
}

// Needs no scene: the Chinese library and its settings are enough to look up symbols and fonts.
class ChineseLibrary : public mathstest::MathsScene {
protected:
    ChineseLibrary() : MathsScene(assetsFolder("zh")) { qzMath::Config::apply(toolSettings(true)); }
};

TEST_F(ChineseLibrary, HoldsTheViewsSymbolsAndTheFontsItsSettingsName) {
    for (const char* base :
         {"lib_dataDiagram", "lib_data_title", "lib_data_item1", "lib_data_item2", "lib_stat",
          "lib_stat_title", "lib_stat_item1", "lib_stat_item2", "lib_requireWin"})
        EXPECT_NO_THROW(AppLib::Helper::createClip(qzMath::Config::getClassname(base))) << base;
    for (const std::string& font : qzMath::Config::fontList) {
        auto family = AppLib::Helper::registerFont(qzMath::Config::getClassname(font));
        // The assertion stops the test at a font that fails to register and prints its error.
        ASSERT_TRUE(family.ok()) << font << ": " << family.error();
    }
    // The family name registered from the library must equal the one the settings give for font2,
    // or text set in that name would not find the embedded font.
    EXPECT_EQ(AppLib::Helper::registerFont(qzMath::Config::getClassname("lib_font2")).value(),
              qzMath::Config::lang.at("font2"));
}

TEST_F(DataView, TheTitleFieldSendsChangeOnlyWhenACommitChangesItsText) {
    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextFieldType::Input);
    root->addChild(field);
    StrText title(field);
    title.setText("My data");
    int changes = 0;
    // The listener is added after setText, so the starting text cannot count as a change.
    title.addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    stage->setFocus(field);
    key(rt::Keys::ENTER);
    EXPECT_EQ(changes, 0) << "unchanged";
    // With the whole text selected, typing replaces it instead of adding to it.
    field->setSelection(0, field->length());
    field->typeText("Heights");
    key(rt::Keys::ENTER);
    EXPECT_EQ(changes, 1);
    // Enter has already committed Heights, so losing the focus finds nothing new and sends no
    // second event.
    stage->setFocus(nullptr);
    EXPECT_EQ(changes, 1) << "already committed";
    stage->setFocus(field);
    field->typeText("!");
    stage->setFocus(nullptr);
    EXPECT_EQ(changes, 2) << "losing the focus commits";
}

} // namespace
