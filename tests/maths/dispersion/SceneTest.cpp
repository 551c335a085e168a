// The statistics screen on the tool's own library, in both editions: its starting state, the tool
// bar's table, the views and the snapshot, the dialogs, the mask and the picture of the chart.
#include "maths/AppLib/G.h"
#include "maths/dispersion/model/ToolBar.h"
#include "maths/dispersion/view/BoxDiagram.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/DispersionScene.h"
#include "maths/dispersion/view/DotDiagram.h"
#include "maths/dispersion/view/Main.h"
#include "maths/dispersion/view/Menu1.h"
#include "maths/dispersion/view/Menu2.h"
#include "maths/dispersion/view/Menu4.h"
#include "maths/dispersion/view/RequireWin.h"
#include "maths/dispersion/view/SceneWins.h"
#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StemDiagram.h"
#include "maths/qzMath/CloseWin.h"
#include "maths/qzMath/GraphWin.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <filesystem>

namespace {

using namespace dispersion;

TEST(ToolBarTable, EachButtonActsOnlyInTheViewsWhereItHasAnEffect) {
    struct Case {
        const char* button;
        // The expected action while the data view shows, then while a chart shows. None in both
        // columns means that the button is inert everywhere, as with copy, paste and min.
        ToolAction data, diagram;
    } cases[] = {
        {"new1", ToolAction::NewWorksheet, ToolAction::NewWorksheet},
        {"copy", ToolAction::None, ToolAction::None},
        {"paste", ToolAction::None, ToolAction::None},
        {"sort", ToolAction::Sort, ToolAction::None},
        {"genData", ToolAction::ToggleMenu, ToolAction::None},
        {"showStat", ToolAction::ToggleStat, ToolAction::None},
        {"box", ToolAction::ShowBox, ToolAction::ShowBox},
        {"dot", ToolAction::ShowDot, ToolAction::ShowDot},
        {"stem", ToolAction::ShowStem, ToolAction::ShowStem},
        {"menu", ToolAction::None, ToolAction::ToggleMenu},
        {"copyPhoto", ToolAction::None, ToolAction::CopyPicture},
        {"savePhoto", ToolAction::None, ToolAction::SavePicture},
        {"help", ToolAction::Intro, ToolAction::Help},
        {"close", ToolAction::Close, ToolAction::Close},
        {"min", ToolAction::None, ToolAction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolAction(c.button, View::Data), c.data) << c.button;
        EXPECT_EQ(toolAction(c.button, View::Diagram), c.diagram) << c.button;
    }
}

// Runs the whole screen once per edition; the parameter is true for Chinese and selects both the
// asset folder and the settings of Main.
class Screen : public mathstest::MathsScene, public ::testing::WithParamInterface<bool> {
protected:
    // GetParam is static in GoogleTest, so the base's argument can use it before the
    // WithParamInterface base is constructed.
    Screen()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "dispersion" / "assets" / (GetParam() ? "zh" : "en"))
                  .string()) {
        document = std::make_shared<Main>(GetParam());
        // Adding the document to the host is what shows the scene, so curScene is read after it.
        host->addChild(document);
        scene = std::dynamic_pointer_cast<DispersionScene>(AppLib::G::curScene());
    }

    // Goes through the scene field, so a test that gets a new scene must store it there before
    // using this or the other helpers.
    DataDiagram& data() { return *scene->dataDiagram(); }
    // Writes 10, 17, 24 and so on from row 0 down. The cells are filled but not selected; a chart
    // also needs a band.
    void fill(std::size_t column, std::size_t count) {
        for (std::size_t r = 0; r < count; ++r)
            data().commit({column, r}, std::to_string(10 + 7 * r));
    }
    // A rubber band from the middle of one cell to the middle of another (scrolled-out rows too).
    void band(CellAt from, CellAt to) {
        // The points are worked out in the container's own coordinates and passed straight to the
        // view's band, not through the pointer. A row such as 99 lies below the window, where no
        // real press could reach it.
        auto container =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(data().ui()->getChildByName("container"));
        auto middle = [&](CellAt at) {
            return container->localToGlobal({kColumnStep * static_cast<double>(at.column) + kCellX + 20,
                                             kRowHeight * static_cast<double>(at.row) + kRowHeight / 2});
        };
        const rt::Point a = middle(from), b = middle(to);
        data().band(a.x, a.y, b.x, b.y);
    }
    void press(const std::string& button) {
        auto part = scene->ui()->getChildByName(button);
        // A failed assertion here leaves press but not the test that called it, so the test goes
        // on without the click.
        ASSERT_TRUE(part) << button;
        clickCentre(*part);
    }
    // Gives the first direct child of the scene with this type, or null. Tests assert on the
    // result before they click inside the dialog where its presence is in question.
    template <class W> std::shared_ptr<W> dialog() const {
        for (int i = 0; i < scene->numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<W>(scene->getChildAt(i))) return w;
        return nullptr;
    }
    bool anyDialog() const {
        for (int i = 0; i < scene->numChildren(); ++i)
            if (std::dynamic_pointer_cast<qzMath::BaseWin>(scene->getChildAt(i))) return true;
        return false;
    }
    bool menusHidden() const {
        return !scene->menu1()->ui()->visible() && !scene->menu2()->ui()->visible() &&
               !scene->menu4()->ui()->visible();
    }

    std::shared_ptr<Main> document;
    std::shared_ptr<DispersionScene> scene;
};

TEST_P(Screen, StartsOnTheEmptyDataViewOverAWhiteBackdropWithTheFontsRegistered) {
    ASSERT_TRUE(scene);
    // Child 0 is drawn first, so the backdrop lies behind everything else in the scene.
    EXPECT_EQ(scene->getChildAt(0), scene->backdrop());
    EXPECT_EQ(scene->backdrop()->width(), 1024);
    EXPECT_EQ(scene->backdrop()->height(), 768);
    stage->setSize(1280, 800);
    EXPECT_EQ(scene->backdrop()->width(), 1280) << "the backdrop follows the stage";
    EXPECT_EQ(scene->backdrop()->height(), 800);
    EXPECT_EQ(scene->view(), View::Data);
    EXPECT_TRUE(data().isVisible());
    for (std::size_t c = 0; c < kColumns; ++c)
        for (std::size_t r = 0; r < kRows; ++r) {
            EXPECT_EQ(data().sheet().text({c, r}), "");
            EXPECT_FALSE(data().sheet().isSelected({c, r}));
        }
    EXPECT_FALSE(scene->boxDiagram()->isVisible() || scene->dotDiagram()->isVisible() ||
                 scene->stemDiagram()->isVisible());
    EXPECT_TRUE(menusHidden());
    EXPECT_FALSE(scene->stat()->isVisble());
    EXPECT_FALSE(anyDialog());
    int fontLines = 0;
    // rfind with position 0 can match only at the start of the line, so this counts the lines that
    // begin with the prefix; the comparison adds 0 or 1.
    for (const std::string& line : debug.lines())
        fontLines += line.rfind("DispersionScene: embedded font ", 0) == 0;
    EXPECT_EQ(fontLines, 3) << "one line per registered font";
}

TEST_P(Screen, ButtonsWithoutAnEffectInTheViewDoNothing) {
    // In the data view these five buttons map to None, so none may reach the clipboard, the save
    // dialog or a menu.
    for (const char* button : {"copyPhoto", "savePhoto", "menu", "copy", "paste"})
        press(button);
    EXPECT_EQ(clipboard->writes(), 0);
    EXPECT_TRUE(saveDialog->pending().empty());
    EXPECT_TRUE(menusHidden());
    EXPECT_FALSE(anyDialog());

    // Six selected values are enough to open the box chart, where a different group of buttons
    // must be inert.
    fill(0, 6);
    band({0, 0}, {0, 5});
    press("box");
    ASSERT_EQ(scene->view(), View::Diagram);
    band({0, 0}, {0, 0});
    for (const char* button : {"sort", "genData", "showStat", "copy", "paste"})
        press(button);
    EXPECT_TRUE(menusHidden());
    EXPECT_FALSE(scene->stat()->isVisble());
    EXPECT_FALSE(anyDialog());
    press("menu");
    ASSERT_TRUE(scene->menu2()->ui()->visible());
    // Switching to another chart hides the menus, so the open menu shows that pressing the current
    // chart's button was not treated as a switch.
    press("box");
    EXPECT_TRUE(scene->menu2()->ui()->visible()) << "the shown chart's button changes nothing";
    EXPECT_TRUE(scene->boxDiagram()->isVisible());
}

TEST_P(Screen, TheMenuButtonTogglesTheShownChartsMenuAndHelpFollowsTheView) {
    press("help");
    ASSERT_TRUE(dialog<IntroWin>());
    // The intro is closed first so that the later help check sees a dialog opened from the chart
    // view.
    clickCentre(*dialog<IntroWin>()->ui()->getChildByName("close"));
    EXPECT_FALSE(dialog<IntroWin>());
    press("genData");
    EXPECT_TRUE(scene->menu1()->ui()->visible());

    fill(1, 5);
    band({1, 0}, {1, 4});
    press("box");
    EXPECT_TRUE(menusHidden()) << "a chart hides the menus";
    press("menu");
    EXPECT_TRUE(scene->menu2()->ui()->visible());
    EXPECT_TRUE(scene->menu2()->ui()->getChildByName("vertical")->visible());
    // The second press closes the menu again, so the next menu press, on the dot chart, opens it
    // rather than toggling it away.
    press("menu");
    EXPECT_TRUE(menusHidden());
    press("dot");
    press("menu");
    EXPECT_TRUE(scene->menu2()->ui()->visible());
    // Box and dot share menu2, but the vertical control is offered for the box chart and hidden
    // for the dot chart. The stem chart has menu4 instead.
    EXPECT_FALSE(scene->menu2()->ui()->getChildByName("vertical")->visible());
    press("stem");
    press("menu");
    EXPECT_TRUE(scene->menu4()->ui()->visible());
    press("help");
    EXPECT_TRUE(dialog<HelpWin>());
}

TEST_P(Screen, ChartsNeedFourSelectedValuesInEveryColumnInUseAndKeepTheFirstSnapshot) {
    // With values but no selection the box button stays silent; the dialog is kept for a selection
    // that is too short.
    scene->menu1()->generate();
    press("box");
    EXPECT_EQ(scene->view(), View::Data) << "random data selects nothing";
    EXPECT_FALSE(anyDialog());
    data().clear();

    fill(0, 100);
    fill(1, 2);
    // The band covers 100 values in A but only 2 in B, and one short column is enough to refuse
    // the chart.
    band({0, 0}, {1, 99});
    press("box");
    EXPECT_EQ(scene->view(), View::Data);
    ASSERT_TRUE(dialog<RequireWin>());
    clickCentre(*dialog<RequireWin>()->ui()->getChildByName("ok"));

    // With A alone in the band, B's two values no longer take part and the chart opens.
    band({0, 0}, {0, 99});
    press("box");
    ASSERT_TRUE(scene->boxDiagram()->isVisible());
    EXPECT_EQ(scene->boxDiagram()->working().names, (std::vector<std::string>{"A"}));
    // This selection was refused above, so a stem chart without a dialog proves that the stored
    // snapshot was drawn and not a new one taken.
    band({0, 0}, {1, 99});
    press("stem");
    EXPECT_TRUE(scene->stemDiagram()->isVisible());
    EXPECT_FALSE(anyDialog()) << "later charts draw the first snapshot";
    EXPECT_EQ(scene->stemDiagram()->working().dataList[0].size(), 100u);
}

TEST_P(Screen, TheDataViewsTableCountsEveryFilledCell) {
    // An empty sheet does not count as too short: the table opens without rows.
    press("showStat");
    EXPECT_TRUE(scene->stat()->isVisble()) << "no filled cell: a table without rows";
    press("showStat");
    EXPECT_FALSE(scene->stat()->isVisble());
    // No band follows, so the row that appears comes from filled cells and not from selected ones.
    fill(1, 6);
    press("showStat");
    ASSERT_TRUE(scene->stat()->isVisble());
    auto rows = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        scene->stat()->ui()->getChildByName("container"));
    EXPECT_EQ(rows->numChildren(), 12) << "one row: its title and eleven cells";
    // The table is hidden before more data goes in, so that the next press tries to show it again.
    press("showStat");
    fill(0, 10);
    // C now has three values, one under the minimum of four, so the dialog opens and the table
    // stays hidden even though A and B have enough.
    fill(2, 3);
    press("showStat");
    EXPECT_TRUE(dialog<RequireWin>());
    EXPECT_FALSE(scene->stat()->isVisble());
}

TEST_P(Screen, NewGivesAFreshSceneAndAnEmptySnapshotAndCloseGoesBack) {
    fill(0, 5);
    band({0, 0}, {0, 4});
    press("dot");
    ASSERT_TRUE(Diagram::data());
    press("new1");
    ASSERT_TRUE(dialog<NewWin>());
    // Answering no must close the dialog; the second round answers yes and gets the new scene.
    clickCentre(*dialog<NewWin>()->ui()->getChildByName("no"));
    EXPECT_FALSE(dialog<NewWin>());
    press("new1");
    clickCentre(*dialog<NewWin>()->ui()->getChildByName("yes"));
    auto fresh = std::dynamic_pointer_cast<DispersionScene>(AppLib::G::curScene());
    ASSERT_TRUE(fresh);
    // The scene field still holds the old scene, so its address cannot be reused and the
    // comparison is reliable.
    EXPECT_NE(fresh, scene);
    // The snapshot is static and would outlive the old scene, so the new worksheet has to clear
    // it.
    EXPECT_FALSE(Diagram::data());
    EXPECT_EQ(fresh->view(), View::Data);
    EXPECT_EQ(fresh->dataDiagram()->sheet().text({0, 0}), "");

    // press and dialog search this field, so it must point to the new scene before close is
    // pressed.
    scene = fresh;
    press("close");
    ASSERT_TRUE(dialog<qzMath::CloseWin>());
    clickCentre(*dialog<qzMath::CloseWin>()->ui()->getChildByName("yes"));
    EXPECT_EQ(host->backs, 1);
}

TEST_P(Screen, AShowByTheHostStartsWithoutTheEarlierVisitsSnapshot) {
    fill(0, 5);
    band({0, 0}, {0, 4});
    press("box");
    ASSERT_TRUE(Diagram::data());
    // Taking the same document out and putting it back counts as a new visit: it builds another
    // scene, which is fetched again below.
    host->removeChild(document);
    host->addChild(document);
    scene = std::dynamic_pointer_cast<DispersionScene>(AppLib::G::curScene());
    EXPECT_FALSE(Diagram::data());
    press("box");
    EXPECT_EQ(scene->view(), View::Data) << "nothing selected in the fresh cells";
}

TEST_P(Screen, TheMaskAndThePictureCoverTheChartAreaWithTheTable) {
    auto main = scene->ui()->getChildByName("main");
    auto bottom = scene->ui()->getChildByName("bottom_bg");
    EXPECT_EQ(main->mask(), scene->mask());
    EXPECT_EQ(scene->mask()->x(), main->x());
    EXPECT_EQ(scene->mask()->y(), main->y());
    EXPECT_EQ(scene->mask()->width(), 888);
    // The 2 is the same gap above bottom_bg that the rows' window leaves.
    EXPECT_EQ(scene->mask()->height(), bottom->y() - main->y() - 2);

    fill(0, 8);
    band({0, 0}, {0, 7});
    press("box");
    ChartOptions withTable;
    withTable.showStat = true;
    scene->boxDiagram()->setOptions(withTable);
    ASSERT_TRUE(scene->stat()->isVisble());
    auto picture = scene->chartPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 888);
    EXPECT_EQ(picture->height(), static_cast<int>(scene->mask()->height()));
    // The mask sits at main's position, so main's coordinates are also the picture's pixels. The
    // sample lies five in from the table's top left corner, where a picture without the table
    // would be white.
    const auto tableBottom = scene->stat()->ui()->getBounds(main.get());
    EXPECT_NE(picture->getPixel(static_cast<int>(tableBottom.x + 5), static_cast<int>(tableBottom.y + 5)),
              0xFFFFFFu)
        << "the table is in the picture";

    press("copyPhoto");
    EXPECT_EQ(clipboard->writes(), 1);
    ASSERT_TRUE(dialog<qzMath::GraphWin>());
    // The notice is closed before the next button is pressed.
    clickCentre(*dialog<qzMath::GraphWin>()->ui()->getChildByName("ok"));
    press("savePhoto");
    // Asserted because front on an empty list is undefined. Saving leaves a request waiting with
    // its suggested name.
    ASSERT_EQ(saveDialog->pending().size(), 1u);
    EXPECT_EQ(saveDialog->pending().front().defaultName, "Dispersion.jpg");
}

TEST_P(Screen, TheTabletLayoutEnlargesCloseAndHelpAndHidesTheWindowButtons) {
    for (const char* hidden : {"min", "max", "restore"})
        EXPECT_FALSE(scene->ui()->getChildByName(hidden)->visible()) << hidden;
    auto close = scene->ui()->getChildByName("close");
    auto help = scene->ui()->getChildByName("help");
    EXPECT_EQ(close->scaleX(), 3);
    EXPECT_EQ(help->scaleX(), 3);
    // Help keeps its right-hand neighbour: at three times the size it sits 60 to the left of
    // close.
    EXPECT_EQ(help->x(), close->x() - 60);
}

// The name function ends the test names in English or Chinese in place of the index 0 or 1.
INSTANTIATE_TEST_SUITE_P(BothEditions, Screen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& edition) {
                             return std::string(edition.param ? "Chinese" : "English");
                         });

} // namespace
