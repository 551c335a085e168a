// The box, dot and stem charts, the three menus and the operation group's refusals on the tool's
// own library, in a fake statistics scene that routes the menus' options to the chart that shows.
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/dispersion/model/ChartLayout.h"
#include "maths/dispersion/view/BoxDiagram.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/DotDiagram.h"
#include "maths/dispersion/view/Menu1.h"
#include "maths/dispersion/view/Menu2.h"
#include "maths/dispersion/view/Menu4.h"
#include "maths/dispersion/view/RefusalWin.h"
#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "maths/dispersion/view/StemDiagram.h"
#include "maths/dispersion/view/ToolSettings.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <filesystem>
#include <tuple>

namespace {

using namespace dispersion;

// The class name is looked up through the tool's configuration, so toolSettings must have been
// applied before a clip is asked for.
std::shared_ptr<rt::MovieClip> clipOf(const std::string& base) {
    return AppLib::Helper::createClip(qzMath::Config::getClassname(base));
}

// Stands between menus and charts: a menu reports its options here, and they go to the chart that
// is visible. It also owns the objects the tests work on.
class FakeScene : public AppLib::SceneBase, public StatisticsHost {
public:
    // The qualified name is needed: a plain calc(values) would find this member and call itself
    // without end.
    StatRow calc(std::vector<double>& values) override { return dispersion::calc(values); }
    std::shared_ptr<Stat> stat() const override { return table; }
    std::shared_ptr<DataDiagram> dataDiagram() const override { return data; }
    void menu2Changed(const ChartOptions& options) override {
        // Counted before the routing, so a report from the menu counts even when no chart is
        // visible to take it.
        ++redraws;
        if (box->isVisible())
            box->setOptions(options);
        else if (dot->isVisible())
            dot->setOptions(options);
    }
    void menu4Changed(const StemOptions& options) override {
        ++redraws;
        if (stem->isVisible()) stem->setStemOptions(options);
    }

    std::shared_ptr<DataDiagram> data;
    std::shared_ptr<Stat> table;
    std::shared_ptr<Menu1> menu1;
    std::shared_ptr<Menu2> menu2;
    std::shared_ptr<Menu4> menu4;
    std::shared_ptr<BoxDiagram> box;
    std::shared_ptr<DotDiagram> dot;
    std::shared_ptr<StemDiagram> stem;
    int redraws = 0;

protected:
    void construct() override {
        auto main = std::make_shared<rt::Sprite>();
        addChild(main);
        auto view = clipOf("lib_dataDiagram");
        main->addChild(view);
        auto boxClip = clipOf("lib_boxDiagram"), dotClip = clipOf("lib_dotDiagram"),
             stemClip = clipOf("lib_stemDiagram");
        main->addChild(boxClip);
        main->addChild(dotClip);
        main->addChild(stemClip);
        auto statClip = clipOf("lib_stat");
        statClip->setY(560);
        main->addChild(statClip);
        // The three menus share x 700 and lie over each other on the scene, above the charts. A
        // test has to hide one menu before it clicks in another that lies below it.
        auto m1 = clipOf("lib_menu1"), m2 = clipOf("lib_menu2"), m4 = clipOf("lib_menu4");
        for (const auto& m : {m1, m2, m4}) {
            m->setX(700);
            addChild(m);
        }
        // The menus come before the charts because the charts take them in their constructors. Box
        // and dot charts share menu2, and the stem chart has menu4.
        menu1 = std::make_shared<Menu1>(m1);
        menu2 = std::make_shared<Menu2>(m2);
        menu4 = std::make_shared<Menu4>(m4);
        data = std::make_shared<DataDiagram>(view);
        box = std::make_shared<BoxDiagram>(boxClip, menu2);
        dot = std::make_shared<DotDiagram>(dotClip, menu2);
        stem = std::make_shared<StemDiagram>(stemClip, menu4);
        table = std::make_shared<Stat>(statClip);
    }
};

class ChartsAndMenus : public mathstest::MathsScene {
protected:
    // Four parent_path steps lead from this file through dispersion, maths and tests to the root
    // of the source tree, from where the tool's own assets are found.
    ChartsAndMenus()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "dispersion" / "assets" / "en")
                  .string()) {
        // Applied first, since building the scene creates clips by their configured class names.
        qzMath::Config::apply(toolSettings(false));
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<FakeScene>("dispersion.FakeScene"));
        scene = std::dynamic_pointer_cast<FakeScene>(AppLib::G::curScene());
        // The diagrams' data is static and shared by the charts. It is reset here and in the
        // destructor so that no test starts with another one's sets.
        Diagram::data().reset();
    }
    ~ChartsAndMenus() override { Diagram::data().reset(); }

    // The same index means the same set in the three lists. Three names are provided, so at most
    // three sets can be passed.
    static DataSet snapshot(std::vector<std::vector<double>> sets) {
        DataSet data;
        const char* names[] = {"A", "B", "C"};
        for (std::size_t k = 0; k < sets.size(); ++k) {
            data.names.emplace_back(names[k]);
            data.statList.push_back(calc(sets[k]));
            data.dataList.push_back(sets[k]);
        }
        return data;
    }
    // The texts the chart drew, in drawing order, with their boxes in the chart's container.
    struct Drawn {
        std::string text;
        double x, y, w, h;
        double cx() const { return x + w / 2; }
        double cy() const { return y + h / 2; }
    };
    // Looks at the container's direct children and passes over those that are no text fields; it
    // does not search deeper.
    static std::vector<Drawn> texts(const rt::Sprite& container) {
        std::vector<Drawn> out;
        for (int i = 0; i < container.numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<rt::TextField>(container.getChildAt(i)))
                out.push_back({t->text(), t->x(), t->y(), t->width(), t->height()});
        return out;
    }
    // nth counts equal texts from 0, and it goes down on a match alone because && stops earlier
    // otherwise. The pointer leads into the given vector, so that vector must outlive it. Null
    // means there is no such text.
    static const Drawn* find(const std::vector<Drawn>& drawn, const std::string& text, std::size_t nth = 0) {
        for (const Drawn& d : drawn)
            if (d.text == text && nth-- == 0) return &d;
        return nullptr;
    }
    // The chart is made visible first, since the scene passes menu options just to a chart that is
    // visible.
    void show(Diagram& chart, const DataSet& data) {
        chart.setVisible(true);
        chart.setData(data);
    }
    // The part at a dotted path under the clip.
    static std::shared_ptr<rt::DisplayObject> part(const rt::DisplayObjectContainer& clip,
                                                   const std::string& path) {
        // Splits at the first dot and calls itself for the rest: "bottom.check_mani" finds bottom,
        // then check_mani in it. Without a dot, substr takes the whole path. A missing part gives
        // null, while a part on the way that is no container makes the cast throw.
        const auto dot = path.find('.');
        auto at = clip.getChildByName(path.substr(0, dot));
        if (dot == std::string::npos || !at) return at;
        return part(dynamic_cast<const rt::DisplayObjectContainer&>(*at), path.substr(dot + 1));
    }
    // Gives null when the part is missing or is not a text field. An empty parent means that the
    // field lies directly in the clip.
    static std::shared_ptr<rt::TextField> field(const rt::MovieClip& clip, const std::string& parent,
                                                const std::string& name) {
        return std::dynamic_pointer_cast<rt::TextField>(
            part(clip, parent.empty() ? name : parent + "." + name));
    }
    void click(const rt::DisplayObjectContainer& clip, const std::string& path) {
        // The assertion leaves this helper but not the test that called it, so a missing part is
        // reported and the test goes on.
        auto target = part(clip, path);
        ASSERT_TRUE(target) << path;
        clickCentre(*target);
    }
    void type(const std::shared_ptr<rt::TextField>& f, const std::string& text) {
        stage->setFocus(f);
        // With everything selected, the typed text replaces the old one. ENTER then commits it,
        // which is what makes the menu act on the field.
        f->setSelection(0, f->length());
        f->typeText(text);
        input.keyDown(rt::Keys::ENTER);
        input.keyUp(rt::Keys::ENTER);
    }
    // Looks for an open dialog among the scene's direct children. Null is also an answer: the
    // tests use it to check that a dialog is closed or never opened.
    template <class W> std::shared_ptr<W> dialog() const {
        for (int i = 0; i < scene->numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<W>(scene->getChildAt(i))) return w;
        return nullptr;
    }

    // Created by its initialiser because the constructor's body already adds it to the host.
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<FakeScene> scene;
};

TEST_F(ChartsAndMenus, TheFlatBoxChartPutsTheNamesOnTheScaleMinimumAndTheUprightOneUnderTheBoxes) {
    show(*scene->box, snapshot({{10, 20, 30, 40}, {12, 30, 50, 87}}));
    // Read back from the chart after it has settled its scale, so the expected places follow the
    // scale actually drawn.
    const ScaleAxis axis = scaleAxis(scene->box->options(), 888);
    auto drawn = texts(*scene->box->container());
    ASSERT_TRUE(find(drawn, "B") && find(drawn, "A"));
    // B's smallest value is 12, yet its name stands at the scale minimum, 10, where A's box begins
    // as well.
    EXPECT_NEAR(find(drawn, "B")->cx(), axis.zero, 0.01);
    EXPECT_NEAR(find(drawn, "B")->cy(), 330, 0.01) << "the last box's middle: top 308 + 22";
    EXPECT_NEAR(find(drawn, "A")->cy(), 240, 0.01);
    EXPECT_NEAR(find(drawn, "10")->y, 400, 0.01) << "labels hang from y 400";
    EXPECT_TRUE(scene->box->ui()->getChild<rt::TextField>("title1")->visible());
    EXPECT_FALSE(scene->box->ui()->getChild<rt::TextField>("title2")->visible());

    // Upright, the chart measures on an axis of 426 instead of 888, and the title moves from the
    // field title1 to title2.
    ChartOptions upright;
    upright.vertical = true;
    upright.title = "Marks";
    scene->box->setOptions(upright);
    const ScaleAxis column = scaleAxis(scene->box->options(), 426);
    // The texts have to be collected anew, because the first list describes the flat drawing.
    drawn = texts(*scene->box->container());
    EXPECT_NEAR(find(drawn, "A")->cx(), 462, 0.01) << "the first box from x 440, 44 wide";
    EXPECT_NEAR(find(drawn, "B")->cx(), 552, 0.01);
    EXPECT_NEAR(find(drawn, "A")->cy(), 460 - column.zero, 0.01);
    EXPECT_NEAR(find(drawn, "10")->x + find(drawn, "10")->w, 389, 0.01) << "labels end 11 left of x 400";
    EXPECT_EQ(scene->box->ui()->getChild<rt::TextField>("title2")->text(), "Marks");
    EXPECT_FALSE(scene->box->ui()->getChild<rt::TextField>("title1")->visible());
}

TEST_F(ChartsAndMenus, ScalesWithoutLengthDrawOnTheAutomaticScaleWithoutFailing) {
    show(*scene->box, snapshot({{50, 50, 50, 50}}));
    EXPECT_EQ(scene->box->options().max, 60);
    // Three manual scales that cannot be drawn: an interval of 0, a maximum below the minimum, and
    // one that would need about 1e10 ticks. Each has to end in the automatic scale from 50 to 60
    // with interval 1.
    for (const auto& [min, max, interval] :
         {std::tuple{0.0, 100.0, 0.0}, {80.0, 20.0, 10.0}, {0.0, 1e9, 1.0}}) {
        ChartOptions o;
        o.min = min, o.max = max, o.interval = interval;
        scene->box->setOptions(o);
        EXPECT_EQ(scene->box->options().min, 50);
        EXPECT_EQ(scene->box->options().interval, 1);
        // The labels 50 to 60 are 11 texts. Any more would mean that the drawing before was not
        // removed.
        EXPECT_EQ(texts(*scene->box->container()).size(), 12u) << "11 labels and the name";
    }
}

TEST_F(ChartsAndMenus, TheDotChartStacksEqualValuesAboveEachSetsAxis) {
    show(*scene->dot, snapshot({{40, 40, 40, 70}, {10, 20, 30, 90}}));
    const auto drawn = texts(*scene->dot->container());
    const ScaleAxis axis = scaleAxis(scene->dot->options(), 888);
    // The last set's axis is at y 388 and its name is centred on the first dot, 25 above. A's axis
    // is 110 higher, so its name is at 253.
    EXPECT_NEAR(find(drawn, "B")->cy(), 388 - 25, 0.01);
    EXPECT_NEAR(find(drawn, "A")->cy(), 388 - 110 - 25, 0.01);
    EXPECT_NEAR(find(drawn, "B")->cx(), axis.zero, 0.01)
        << "B's minimum 10 is the scale minimum: its first dot there";
    // Three dots of 40 stack up to 75, and the 70 starts again at 25.
    EXPECT_EQ(dotHeights(scene->dot->working().dataList[0]), (std::vector<double>{25, 50, 75, 25}));
}

TEST_F(ChartsAndMenus, TheStemChartShowsEveryStemAndItsLeavesAndAManipulatedSetWithAPrime) {
    show(*scene->stem, snapshot({{12, 15, 38, 38}}));
    auto drawn = texts(*scene->stem->container());
    ASSERT_TRUE(find(drawn, "A"));
    EXPECT_NEAR(find(drawn, "A")->y, 80, 0.01);
    EXPECT_TRUE(find(drawn, "Stem(10)") && find(drawn, "Leaf(1)"));
    // Rows are 20 apart and start at y 160, so stems 1, 2 and 3 stand at 160, 180 and 200.
    EXPECT_NEAR(find(drawn, "1")->y, 160, 0.01);
    EXPECT_NEAR(find(drawn, "2")->y, 160, 0.01) << "row 1's leaves 2 and 5";
    EXPECT_NEAR(find(drawn, "2")->x, 336, 0.01);
    // A leaf starts 10 after the right edge of the one before it, so its place depends on the
    // drawn width and not on a fixed column.
    EXPECT_NEAR(find(drawn, "5")->x, 336 + find(drawn, "2")->w + 10, 0.01);
    // The first "2" in drawing order is a leaf of row 1; the second is the stem of row 2.
    EXPECT_NEAR(find(drawn, "2", 1)->y, 180, 0.01) << "row 2 has its stem and no leaf";
    EXPECT_NEAR(find(drawn, "3")->y, 200, 0.01);
    EXPECT_NEAR(find(drawn, "8")->y, 200, 0.01);
    EXPECT_FALSE(find(drawn, "8", 2)) << "row 3 holds 8 twice and row 2 nothing";

    // Adding 495 turns 12, 15 and 38 into 507, 510 and 533. In hundreds they share stem 5, with
    // leaves 7, 10 and 33.
    scene->stem->setStemOptions({100, true, 0, 495});
    drawn = texts(*scene->stem->container());
    EXPECT_TRUE(find(drawn, "A'")) << "the manipulated set's title";
    EXPECT_TRUE(find(drawn, "Stem(100)"));
    EXPECT_NEAR(find(drawn, "5")->y, 160, 0.01) << "507: stem 5";
    EXPECT_TRUE(find(drawn, "7") && find(drawn, "10")) << "leaf 7 with no leading zero; 510 leaves 10";
    EXPECT_TRUE(scene->table->isVisble());
    // Follows the table's structure: the first child of its container is the first row's title,
    // whose last child is the text field with the name.
    auto rowTitle =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scene->table->ui()->getChildByName("container"))
            ->getChildAt(0);
    auto name = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rowTitle)->getChildAt(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rowTitle)->numChildren() - 1);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(name)->text(), "A'") << "the table row too";

    scene->stem->setStemOptions({10, false, 2, 999999999});
    EXPECT_LT(scene->stem->container()->numChildren(), 200) << "rows past the window are not built";
}

TEST_F(ChartsAndMenus, RandomDataHoldsTheCountAndTakesReversedBoundsAndAnEmptyFieldGivesNothing) {
    auto ui = scene->menu1->ui();
    ui->setVisible(true);
    // The larger number goes into the lower field on purpose. The values still have to lie between
    // 100 and 300.
    type(field(*ui, "", "text21"), "300");
    type(field(*ui, "", "text22"), "100");
    type(field(*ui, "", "text1"), "3");
    const Worksheet& sheet = scene->data->sheet();
    for (std::size_t c = 0; c < kColumns; ++c) {
        for (std::size_t r = 0; r < 5; ++r) {
            // stod throws on an empty cell, so a column that was not filled fails here too.
            const double v = std::stod(sheet.text({c, r}));
            EXPECT_TRUE(v >= 100 && v <= 300) << v;
        }
        EXPECT_EQ(sheet.text({c, 5}), "") << "a count of 3 generates 5";
    }
    // The 9 marks the sheet outside the generated rows. The count field is emptied with setText,
    // which commits nothing, so the click on gen alone asks for data.
    scene->data->commit({0, 10}, "9");
    field(*ui, "", "text1")->setText("");
    click(*ui, "gen");
    EXPECT_EQ(sheet.text({0, 10}), "9") << "an empty field: nothing";
}

TEST_F(ChartsAndMenus, TheBoxAndDotMenuRedrawsOnEveryBoxAndCommitAndLaysOutByChart) {
    auto ui = scene->menu2->ui();
    ui->setVisible(true);
    show(*scene->box, snapshot({{12, 30, 50, 87}}));
    EXPECT_EQ(scene->redraws, 1);
    // The number is kept in its field but does not reach the chart until the intervals box is
    // ticked further down.
    type(field(*ui, "", "text_min"), "20");
    EXPECT_EQ(scene->redraws, 2) << "a committed field redraws, also with the intervals box unticked";
    EXPECT_EQ(scene->box->options().min, 10) << "-1, 0, 0 unless the intervals box is ticked";
    click(*ui, "check_intervals");
    EXPECT_EQ(scene->redraws, 3);
    EXPECT_EQ(scene->box->options().min, 20);
    EXPECT_EQ(scene->box->options().max, 110);
    // Four clicks, one redraw each, take the count from 3 to 7. Two of the boxes lie inside the
    // groups vertical and bottom.
    for (const char* box : {"check_title", "check_grid", "vertical.check_vertical", "bottom.check_stat"})
        click(*ui, box);
    EXPECT_EQ(scene->redraws, 7);
    EXPECT_EQ(scene->box->options().title, "My data");
    EXPECT_TRUE(scene->box->options().vertical);
    EXPECT_TRUE(scene->table->isVisble());

    auto vertical = part(*ui, "vertical"), bottom = part(*ui, "bottom");
    const double bottomY = bottom->y();
    // Type 2 has no vertical option, so the bottom group moves up into its place; type 1 has to
    // put both back where they were.
    scene->menu2->setType(2);
    EXPECT_FALSE(vertical->visible());
    EXPECT_EQ(bottom->y(), vertical->y());
    scene->menu2->setType(1);
    EXPECT_TRUE(vertical->visible());
    EXPECT_EQ(bottom->y(), bottomY);
    EXPECT_FALSE(part(*ui, "bottom.editData")->visible());
}

TEST_F(ChartsAndMenus, TheGroupRefusesZeroAndNegativeDataAndOkRestoresTheConfirmedValue) {
    auto ui = scene->menu2->ui();
    ui->setVisible(true);
    // B's smallest value is 4, and that one set decides which subtractions are allowed, although A
    // could take up to 10.
    show(*scene->box, snapshot({{10, 20, 30, 40}, {4, 20, 30, 50}}));
    click(*ui, "bottom.check_mani");
    click(*ui, "bottom.check_sub");
    auto sub = field(*ui, "bottom", "text_sub");
    // Taken after the boxes are ticked, so that the counts below are about committed values alone.
    const int before = scene->redraws;
    type(sub, "3");
    EXPECT_EQ(scene->redraws, before + 1);
    EXPECT_EQ(scene->box->working().names[0], "A'");
    // Index 1 is set B: 4 - 3 = 1.
    EXPECT_EQ(scene->box->working().statList[1][Minimum], 1);
    // The text is brought to its plain form first and then compared with the confirmed value, so
    // 03 counts as 3.
    type(sub, "03");
    EXPECT_EQ(sub->text(), "3");
    EXPECT_EQ(scene->redraws, before + 1) << "03 after a confirmed 3: nothing";
    type(sub, "5");
    EXPECT_TRUE(dialog<NegativeWin>()) << "5 is more than B's minimum 4";
    EXPECT_EQ(scene->redraws, before + 1);
    // The new text stays in the field for now but is not reported. Closing the dialog puts back 3,
    // the last value that was accepted, not this one.
    type(sub, "2");
    EXPECT_EQ(sub->text(), "2") << "the refused field reports nothing while the dialog shows";
    EXPECT_EQ(scene->redraws, before + 1);
    click(*dialog<NegativeWin>()->ui(), "ok");
    EXPECT_FALSE(dialog<NegativeWin>());
    EXPECT_EQ(sub->text(), "3");
    EXPECT_EQ(scene->redraws, before + 1) << "ok redraws nothing";

    // 00 is a zero value too. It gets a dialog of its own, and the confirmed 3 comes back in the
    // same way.
    type(sub, "00");
    ASSERT_TRUE(dialog<CannotWin>());
    click(*dialog<CannotWin>()->ui(), "ok");
    EXPECT_EQ(sub->text(), "3");
    EXPECT_EQ(scene->redraws, before + 1);

    // Choosing another operation leaves the subtraction in force on the chart until the new field
    // has a value of its own.
    click(*ui, "bottom.check_add");
    EXPECT_EQ(scene->redraws, before + 1) << "another operation redraws nothing until a value is committed";
    EXPECT_EQ(scene->box->working().names[0], "A'");
    type(field(*ui, "bottom", "text_add"), "7");
    EXPECT_EQ(scene->redraws, before + 2);
    EXPECT_EQ(scene->box->options().maniType, 0);
}

TEST_F(ChartsAndMenus, StemDivisionsLeavingFractionsAreRefusedAndTheBoxChartChartsThem) {
    auto stemUi = scene->menu4->ui();
    stemUi->setVisible(true);
    const DataSet data = snapshot({{10, 12, 30, 45}});
    show(*scene->stem, data);
    click(*stemUi, "check_mani");
    click(*stemUi, "check_divide");
    // 10 / 3 is no whole number and so has no leaf. Nothing was confirmed before, so the field
    // goes back to empty.
    type(field(*stemUi, "", "text_divide"), "3");
    ASSERT_TRUE(dialog<DecimalWin>());
    click(*dialog<DecimalWin>()->ui(), "ok");
    EXPECT_EQ(field(*stemUi, "", "text_divide")->text(), "");
    EXPECT_EQ(scene->stem->stemOptions().maniType, -1);

    // The stem chart is hidden so that options go to the box chart. Its menu is hidden because it
    // lies over menu2 at the same place and would take the clicks.
    scene->stem->setVisible(false);
    stemUi->setVisible(false);
    auto ui = scene->menu2->ui();
    ui->setVisible(true);
    show(*scene->box, data);
    click(*ui, "bottom.check_mani");
    click(*ui, "bottom.check_divide");
    type(field(*ui, "bottom", "text_divide"), "3");
    EXPECT_FALSE(dialog<DecimalWin>());
    EXPECT_NEAR(scene->box->working().dataList[0][0], 10.0 / 3, 1e-12) << "the box chart charts fractions";
}

TEST_F(ChartsAndMenus, ARefusalOnTickingTheManipulationBoxLeavesItTickedAndTheChartAsItWas) {
    auto ui = scene->menu4->ui();
    ui->setVisible(true);
    show(*scene->stem, snapshot({{10, 20, 30, 40}}));
    click(*ui, "check_mani");
    click(*ui, "check_sub");
    // 10 - 10 = 0 is not negative, so the value is accepted and confirmed.
    type(field(*ui, "", "text_sub"), "10");
    click(*ui, "check_mani");
    EXPECT_EQ(scene->stem->stemOptions().maniType, -1) << "unticked: the data as it is";
    // The shared data is replaced without telling the chart, so it keeps its drawing while the
    // menu's next check meets the 5.
    Diagram::data() = snapshot({{5, 20, 30, 40}}); // the confirmed 10 no longer fits
    const int before = scene->redraws;
    // Ticking the box again brings back the confirmed 10, and 5 - 10 would be negative.
    click(*ui, "check_mani");
    ASSERT_TRUE(dialog<NegativeWin>());
    // Frame 2 of the clip is the ticked state. The refusal concerns the value, so the box keeps
    // its tick while the options stay without an operation.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(part(*ui, "check_mani"))->currentFrame(), 2)
        << "still ticked";
    EXPECT_EQ(scene->redraws, before);
    EXPECT_EQ(scene->stem->stemOptions().maniType, -1);
}

} // namespace
