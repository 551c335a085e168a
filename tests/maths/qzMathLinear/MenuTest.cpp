// The side menu and the samples gallery on the tool's own library, in a fake linear scene that
// records what the menu asks of it.
#include "maths/qzMathLinear/view/Menu.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/qzMathLinear/view/ApplyWin.h"
#include "maths/qzMathLinear/view/LinearHost.h"
#include "maths/qzMathLinear/view/Samples.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <filesystem>

namespace {

using namespace qzMathLinear;

const std::string kDash = "\xE2\x80\x93";

// Stands in as both the current scene and the menu's host. Tests read what the menu asked for from
// the recorded line lists, the target count and the tips' parent, so nothing is really drawn.
class FakeScene : public AppLib::SceneBase, public LinearHost {
public:
    // Each call adds an entry, even for an empty list, so a test can tell a request to draw
    // nothing from no request at all.
    void setFuncArr(const std::vector<LineRecord>& lines) override { drawn.push_back(lines); }
    void drawTarget() override { ++targets; }
    void showTip(const std::shared_ptr<rt::MovieClip>& tip, double x, double y) override {
        tip->setX(x);
        tip->setY(y);
        addChild(tip);
    }
    void closeTip(const std::shared_ptr<rt::MovieClip>& tip) override {
        // A tip that is not on this scene is left alone, so a close without an earlier show does
        // nothing.
        if (tip->parent() == this) removeChild(tip);
    }

    std::vector<std::vector<LineRecord>> drawn;
    int targets{0};
    std::shared_ptr<Menu> menu;
    std::shared_ptr<Samples> samples;

protected:
    // The clips are on the scene before the menu and the gallery wrap them, and reset runs last,
    // once both exist. The gallery is moved to x 320 within the scene.
    void construct() override {
        auto menuClip = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_menu"));
        addChild(menuClip);
        auto samplesClip = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_samples"));
        samplesClip->setX(320);
        addChild(samplesClip);
        menu = std::make_shared<Menu>(menuClip);
        samples = std::make_shared<Samples>(samplesClip);
        menu->reset();
    }
};

class LinearMenu : public mathstest::MathsScene {
protected:
    // Four parent_path steps lead from this source file to the root of the tree, from which the
    // asset folder is named. The path comes from __FILE__, so the sources must still be there when
    // the test runs.
    LinearMenu()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "qzMathLinear" / "assets" / "en")
                  .string()) {
        // Config is set before the scene is switched, because the scene's construct asks it for
        // the class names of both clips.
        qzMath::Config::apply({1, false, {}, {}});
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<FakeScene>("qzMathLinear.FakeScene"));
        // The cast gives null if the current scene is not the fake one, and menu() dereferences
        // the result without a check.
        scene = std::dynamic_pointer_cast<FakeScene>(AppLib::G::curScene());
    }
    Menu& menu() { return *scene->menu; }
    std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                            const std::string& name) {
        return in->getChild<rt::DisplayObject>(name);
    }
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) {
        return menu().ui()->getChild<rt::MovieClip>(name);
    }
    std::shared_ptr<rt::TextField> text(const std::string& in, const std::string& name) {
        return clip(in)->getChild<rt::TextField>(name);
    }
    // A click at the middle of the object as the stage shows it.
    void click(const std::shared_ptr<rt::DisplayObject>& object) {
        const auto b = object->getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        input.move(x, y);
        input.press(x, y);
        input.release(x, y);
    }
    // The user types into a field (a row's clip holds its field text1) and presses Enter.
    void enter(const std::shared_ptr<rt::TextField>& field, const std::string& typed) {
        // Focus comes first so that the typing and the key reach this field. Selecting the whole
        // old text makes the typed text replace it, and Enter then commits the entry.
        stage->setFocus(field);
        field->setSelection(0, field->length());
        field->typeText(typed);
        input.keyDown(rt::Keys::ENTER);
        input.keyUp(rt::Keys::ENTER);
    }
    std::shared_ptr<rt::TextField> rowField(const std::string& name) {
        return clip(name)->getChild<rt::TextField>("text1");
    }
    // A tip counts as shown when its parent is the scene, which is what showTip and closeTip
    // change.
    bool shown(const std::shared_ptr<rt::MovieClip>& tip) const { return tip->parent() == scene.get(); }
    // Reads the six rows as displayed, in x, y, p order; a blank row gives three empty strings.
    std::vector<std::array<std::string, 3>> table() {
        std::vector<std::array<std::string, 3>> rows;
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            rows.push_back({text("vertex1", "x" + n)->text(), text("vertex1", "y" + n)->text(),
                            text("vertex1", "p" + n)->text()});
        }
        return rows;
    }
    // This is a toggle: a second call unticks the objective again.
    void tickObjective() { click(clip("checkboxp")); }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<FakeScene> scene;
};

TEST_F(LinearMenu, AfterResetNothingIsTickedAndTheSettingsHoldTheStartingValues) {
    MenuSettings settings;
    menu().getSetting(settings);
    ASSERT_EQ(settings.keyList.size(), 29u);
    // A missing key throws from at(), and any_cast throws unless the stored type matches exactly,
    // so the reads below also fix the types: bool for checkboxes, int for the dl keys and double
    // for number fields.
    const auto value = [&](const std::string& key) { return settings.values.at(key); };
    EXPECT_FALSE(std::any_cast<bool>(value("checkbox1")));
    EXPECT_EQ(std::any_cast<int>(value("dl1")), 2);
    EXPECT_EQ(std::any_cast<double>(value("text1")), 0);
    EXPECT_FALSE(std::any_cast<bool>(value("checkbox2")));
    EXPECT_EQ(std::any_cast<int>(value("dl2")), 2);
    EXPECT_FALSE(std::any_cast<bool>(value("checkbox3")));
    EXPECT_EQ(std::any_cast<int>(value("dl3")), 2);
    EXPECT_EQ(std::any_cast<double>(value("text31")), 1);
    EXPECT_EQ(std::any_cast<double>(value("text32")), -2);
    EXPECT_EQ(std::any_cast<double>(value("text33")), -4);
    EXPECT_FALSE(std::any_cast<bool>(value("checkboxp")));
    EXPECT_EQ(std::any_cast<double>(value("textp1")), 1);
    EXPECT_EQ(std::any_cast<double>(value("textp2")), 3);
    EXPECT_EQ(text("vertex1", "x1")->text(), "");
    EXPECT_EQ(menu().ui()->getChild<rt::TextField>("p")->text(), "");
    EXPECT_TRUE(clip("vertex1")->visible());
    EXPECT_FALSE(clip("vertex2")->visible());
    EXPECT_EQ(text("vertex2", "c11")->text(), "");
    // Reset asks the host for nothing, so the counts in the other tests start from zero.
    EXPECT_TRUE(scene->drawn.empty());
    EXPECT_EQ(scene->targets, 0);
}

TEST_F(LinearMenu, TheTableShowsSixVerticesWhileTheObjectiveIsTickedAndSorts) {
    tickObjective();
    EXPECT_EQ(scene->targets, 1);
    // Only coordinates are passed; the menu works out p from the objective's starting 1 and 3. The
    // seventh vertex does not show until a sort brings it up.
    menu().setVertexes({{-0.0, 0},
                        {-0.0, 1},
                        {2.6666666666666665, 0},
                        {0.4, 2.2},
                        {0.7272727272727273, 2.3636363636363638},
                        {1.3333333333333333, 2},
                        {9, 9}});
    const std::vector<std::array<std::string, 3>> expected{{"0", "0", "0"},          {"0", "1", "3"},
                                                           {"2.66", "0", "2.66"},    {"0.4", "2.2", "7.00"},
                                                           {"0.72", "2.36", "7.81"}, {"1.33", "2", "7.33"}};
    EXPECT_EQ(table(), expected);
    click(part(clip("vertex1"), "pDown"));
    // The sort takes in the hidden vertex too: (9, 9) gives 9 + 3 * 9 = 36 and moves to the top,
    // pushing 7.81 to second place.
    EXPECT_EQ(table()[0], (std::array<std::string, 3>{"9", "9", "36"}));
    EXPECT_EQ(table()[1], expected[4]);
    tickObjective();
    EXPECT_EQ(table(), (std::vector<std::array<std::string, 3>>(6)));
}

TEST_F(LinearMenu, ARowWithoutDirectionShowsTipThreeOnlyAfterANumberEntry) {
    click(clip("checkbox4"));
    ASSERT_EQ(scene->drawn.size(), 1u);
    EXPECT_EQ(scene->drawn.back().size(), 1u);
    // Row 4 is the only ticked row, so once both its coefficients are zero the list sent to the
    // scene is empty and the tip appears.
    enter(rowField("text41"), "0");
    enter(rowField("text42"), "0");
    EXPECT_TRUE(shown(menu().tip3()));
    EXPECT_EQ(menu().tip3()->x(), 423);
    EXPECT_EQ(menu().tip3()->y(), 164);
    EXPECT_TRUE(scene->drawn.back().empty());
    click(clip("checkbox3"));
    EXPECT_TRUE(shown(menu().tip3())); // a tick neither shows nor closes it
    // With a = 2 and b = 0 the row has a direction again, so the tip closes and rows 3 and 4 are
    // both drawn.
    enter(rowField("text41"), "2");
    EXPECT_FALSE(shown(menu().tip3()));
    EXPECT_EQ(scene->drawn.back().size(), 2u);
}

TEST_F(LinearMenu, DeriveWritesTheTriangleSidesAndApplyPutsThemIntoRowsThreeToFive) {
    // Rows 1 and 6 are ticked beforehand so that the end of the test can show that applying clears
    // them.
    click(clip("checkbox1"));
    click(clip("checkbox6"));
    click(part(clip("vertex1"), "derive"));
    EXPECT_TRUE(menu().deriveMode());
    // Entering derive mode sends an empty list, which takes the rows' lines off the chart.
    EXPECT_TRUE(scene->drawn.back().empty());
    const auto before = scene->drawn.size();
    click(clip("checkbox2")); // rows draw nothing in derive mode
    EXPECT_EQ(scene->drawn.size(), before);
    const std::array<std::pair<const char*, const char*>, 6> typed{
        {{"x1", "0"}, {"y1", "0"}, {"x2", "4"}, {"y2", "0"}, {"x3", "0"}, {"y3", "3"}}};
    // Every value is committed with Enter in turn; the sides can be derived only once the last
    // vertex is complete.
    for (auto [name, value] : typed)
        enter(text("vertex2", name), value);
    EXPECT_EQ(text("vertex2", "c11")->text(), "0x " + kDash + " 4y");
    EXPECT_EQ(text("vertex2", "c13")->text(), "0");
    // Frame 1 stands for less or equal and frame 2 for greater or equal; they become symbols 0 and
    // 2 when the sides are put into the rows.
    EXPECT_EQ(clip("vertex2")->getChild<rt::MovieClip>("c12")->currentFrame(), 1);
    EXPECT_EQ(text("vertex2", "c21")->text(), kDash + "3x " + kDash + " 4y");
    EXPECT_EQ(text("vertex2", "c23")->text(), kDash + "12");
    EXPECT_EQ(clip("vertex2")->getChild<rt::MovieClip>("c22")->currentFrame(), 2);
    EXPECT_EQ(text("vertex2", "c31")->text(), "3x");
    EXPECT_EQ(text("vertex2", "p3")->text(), "9"); // the objective, though unticked
    EXPECT_TRUE(clip("vertex2")->getChild<rt::InteractiveObject>("go")->mouseEnabled());
    EXPECT_EQ(scene->drawn.back().size(), 3u);

    click(part(clip("vertex2"), "go"));
    std::shared_ptr<ApplyWin> win;
    // The confirmation window is a direct child of the scene, so it is found by type among the
    // children.
    for (int i = 0; i < scene->numChildren(); ++i)
        if (auto w = std::dynamic_pointer_cast<ApplyWin>(scene->getChildAt(i))) win = w;
    ASSERT_TRUE(win);
    click(part(win->ui(), "yes"));
    EXPECT_FALSE(menu().deriveMode());
    // getLineParams counts rows from 1, so the second derived side is in row 4.
    const LineRecord row4 = menu().getLineParams(4);
    EXPECT_TRUE(row4.selected);
    EXPECT_EQ(row4.a, -3);
    EXPECT_EQ(row4.b, -4);
    EXPECT_EQ(row4.c, -12);
    EXPECT_EQ(row4.symbol, 2);
    EXPECT_EQ(menu().getLineParams(3).symbol, 0);
    // Row 2 is here as well: it was ticked during derive mode, when the click drew nothing, and
    // applying clears it too.
    for (int n : {1, 2, 6})
        EXPECT_FALSE(menu().getLineParams(n).selected) << n;
    const auto& lines = scene->drawn.back();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].index, 3);
}

TEST_F(LinearMenu, TwoEqualVerticesShowTipTwoAndKeepGoDisabledAndCancelRedrawsTheRows) {
    // Row 5 is ticked first so that cancelling has a line to bring back.
    click(clip("checkbox5"));
    click(part(clip("vertex1"), "derive"));
    const std::array<std::pair<const char*, const char*>, 6> typed{
        {{"x1", "1"}, {"y1", "1"}, {"x2", "1"}, {"y2", "1"}, {"x3", "5"}, {"y3", "0"}}};
    for (auto [name, value] : typed)
        enter(text("vertex2", name), value);
    // The first two vertices are both (1, 1), so no side is derived: the formula texts stay empty,
    // the relation clip stands on frame 3 and the button cannot be used.
    EXPECT_TRUE(shown(menu().tip2()));
    EXPECT_EQ(menu().tip2()->x(), 423);
    EXPECT_EQ(menu().tip2()->y(), 464);
    EXPECT_EQ(text("vertex2", "c11")->text(), "");
    EXPECT_EQ(clip("vertex2")->getChild<rt::MovieClip>("c12")->currentFrame(), 3);
    EXPECT_FALSE(clip("vertex2")->getChild<rt::InteractiveObject>("go")->mouseEnabled());
    // Changing the second vertex to (1, 2) makes all three differ, which is enough to close the
    // tip.
    enter(text("vertex2", "y2"), "2");
    EXPECT_FALSE(shown(menu().tip2()));
    click(part(clip("vertex2"), "cancel"));
    EXPECT_TRUE(clip("vertex1")->visible());
    // Cancelling leaves the rows as they were, so the redraw holds row 5 alone.
    ASSERT_EQ(scene->drawn.back().size(), 1u);
    EXPECT_EQ(scene->drawn.back()[0].index, 5);
}

TEST_F(LinearMenu, TheGalleryPagesThroughEightPicturesAndHighlightsTheOneClicked) {
    Samples& gallery = *scene->samples;
    // Gives the picture placed in a unit, or null when the unit is empty.
    const auto pictureIn = [&](int i) {
        auto map = gallery.unit(i)->getChild<rt::MovieClip>("map");
        return map->numChildren() ? map->getChildAt(0) : nullptr;
    };
    const auto left = gallery.unit(1)->parent()->getChildByName("left");
    const auto right = gallery.unit(1)->parent()->getChildByName("right");
    // On the first page the left arrow changes nothing, just as the right arrow does on the last
    // page further down.
    click(left);
    EXPECT_EQ(gallery.page(), 1);
    EXPECT_EQ(pictureIn(1), gallery.pictures()[0]);
    click(pictureIn(2));
    EXPECT_EQ(gallery.selected(), gallery.pictures()[1]);
    EXPECT_TRUE(gallery.unit(2)->getChild<rt::MovieClip>("bg")->visible());
    // A second click on the selected picture keeps it highlighted; it does not toggle.
    click(pictureIn(2));
    EXPECT_TRUE(gallery.unit(2)->getChild<rt::MovieClip>("bg")->visible());
    click(right);
    // A page holds six units, so the second page starts at the seventh picture and leaves units 3
    // to 6 empty.
    EXPECT_EQ(pictureIn(1), gallery.pictures()[6]);
    EXPECT_EQ(pictureIn(2), gallery.pictures()[7]);
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(pictureIn(i), nullptr) << i;
    // Turning the page drops the selection, so going back to the first page shows no highlight on
    // unit 2.
    EXPECT_FALSE(gallery.selected());
    click(right);
    EXPECT_EQ(gallery.page(), 2);
    click(left);
    EXPECT_FALSE(gallery.unit(2)->getChild<rt::MovieClip>("bg")->visible());
}

} // namespace
