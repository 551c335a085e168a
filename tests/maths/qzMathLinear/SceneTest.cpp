// The linear tool's scene on its own library: what it draws for the menu's rows, the vertices it
// hands the menu, the target point through drags, pans and zooms, the toggles, the gallery, the
// reset that asks first and the dialogs.
#include "maths/qzMathLinear/view/LinearScene.h"

#include "maths/AppLib/G.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMathLinear/view/HelpWin.h"
#include "maths/qzMathLinear/view/Menu.h"
#include "maths/qzMathLinear/view/ResetWin.h"
#include "maths/qzMathLinear/view/Samples.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <filesystem>

namespace {

using namespace qzMathLinear;
using qzMath::Chart;

// UTF-8 for the en dash, which the tool writes as its minus sign in labels and in the vertex
// table. Typed input keeps the plain hyphen, as in enter("text31", "-6").
const std::string kDash = "\xE2\x80\x93";
// The chart area's origin on the stage at the start: the area's corner (150, 64) and half its size.
constexpr double kOriginX = 150 + 436, kOriginY = 64 + 331;

// Counts the recorded drawing commands that satisfy the predicate, so a test can judge a layer by
// its strokes without rendering pixels.
int count(const rt::Graphics& g, auto is) {
    int n = 0;
    for (const auto& c : g.commands())
        n += is(c) ? 1 : 0;
    return n;
}
// A MoveTo starts a new stroke, so this number stands for lines, dashes or dots: a solid line or a
// dot adds one, a dashed line adds one per dash.
int moves(const rt::Graphics& g) {
    return count(g, [](const rt::gfx::Command& c) { return std::holds_alternative<rt::gfx::MoveTo>(c); });
}

class LinearSceneTest : public mathstest::MathsScene {
protected:
    // Four parent_path steps lead from this source file through qzMathLinear, maths and tests to
    // the root of the tree, where the tool's English assets are found. Moving this file to another
    // depth breaks the path.
    LinearSceneTest()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "qzMathLinear" / "assets" / "en")
                  .string()) {
        // Config and Chart hold static state that outlives a scene, so both are put in a known
        // condition before the scene is built. Otherwise the zoom or pan of an earlier test would
        // shift the pixel values expected here.
        qzMath::Config::apply({1, false, {}, {}});
        Chart::resetForTests();
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<LinearScene>("qzMathLinear.LinearScene"));
        // The scene is made inside switchScene, so it can be fetched only afterwards. A failed
        // cast leaves a null pointer, which the first test asserts against.
        scene = std::dynamic_pointer_cast<LinearScene>(AppLib::G::curScene());
    }
    ~LinearSceneTest() override { Chart::resetForTests(); }

    // ASSERT_TRUE leaves this helper alone, not the calling test: a missing object is reported
    // without being dereferenced, and the test then goes on.
    void click(const std::shared_ptr<rt::DisplayObject>& object) {
        ASSERT_TRUE(object);
        clickCentre(*object);
    }
    std::shared_ptr<rt::DisplayObject> common(const std::string& name) {
        return scene->baseUI()->getChildByName(name);
    }
    std::shared_ptr<rt::MovieClip> menuPart(const std::string& name) {
        return scene->menu()->ui()->getChild<rt::MovieClip>(name);
    }
    std::string p() { return scene->menu()->ui()->getChild<rt::TextField>("p")->text(); }
    std::string label() { return scene->targetPoint()->getChild<rt::TextField>("text")->text(); }
    // Clicks the menu button only while the menu is hidden, so the helpers below can call it
    // before each action without caring whether an earlier one has already opened the menu.
    void openMenu() {
        if (!scene->menu()->ui()->visible()) click(common("menu"));
    }
    // Flips the box and does not set it: a second call on the same box unticks it, which several
    // tests use to remove a row or the objective.
    void tick(const std::string& box) {
        openMenu();
        click(menuPart(box));
    }
    void tickRows(std::initializer_list<int> rows) {
        for (int n : rows)
            tick("checkbox" + std::to_string(n));
    }
    // Focuses the inner field directly and selects its whole text, so that the typed characters
    // replace the old value and are not added to it. Enter then commits the value; without it the
    // text would merely stand in the field.
    void enter(const std::string& fieldClip, const std::string& typed) {
        openMenu();
        auto field = menuPart(fieldClip)->getChild<rt::TextField>("text1");
        stage->setFocus(field);
        field->setSelection(0, field->length());
        field->typeText(typed);
        input.keyDown(rt::Keys::ENTER);
        input.keyUp(rt::Keys::ENTER);
    }
    // Opens a row's relation list and clicks the item of that code.
    void chooseRelation(const std::string& list, int code) {
        openMenu();
        auto clip = menuPart(list);
        click(clip->getChildByName("bg"));
        // The open list is recognised by its shape, a visible sprite with five children, since the
        // clip holds other children too. The relation code serves directly as the child index, so
        // the order of the items matters. If nothing matches, the failure below is recorded.
        for (int i = 0; i < clip->numChildren(); ++i) {
            auto rows = std::dynamic_pointer_cast<rt::Sprite>(clip->getChildAt(i));
            if (rows && rows->visible() && rows->numChildren() == 5) return click(rows->getChildAt(code));
        }
        ADD_FAILURE() << "no open list in " << list;
    }
    // Reads the vertex table as the user sees it, one "x y p" string per row. Reading stops at the
    // first row with an empty x, so the filled rows must be contiguous from the top; an empty
    // result means that even the first row is blank.
    std::vector<std::string> table() {
        std::vector<std::string> rows;
        auto vertices = menuPart("vertex1");
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            const std::string x = vertices->getChild<rt::TextField>("x" + n)->text();
            if (x.empty()) break;
            rows.push_back(x + " " + vertices->getChild<rt::TextField>("y" + n)->text() + " " +
                           vertices->getChild<rt::TextField>("p" + n)->text());
        }
        return rows;
    }
    // Takes stage coordinates and drags with a single intermediate move. What moves depends on
    // what lies under the start point, so callers that want the chart to pan must start away from
    // the target point.
    void pan(double fromX, double fromY, double dx, double dy) {
        input.move(fromX, fromY);
        input.press(fromX, fromY);
        input.move(fromX + dx, fromY + dy);
        input.release(fromX + dx, fromY + dy);
    }
    // Looks among the scene's direct children by class name and returns null if there is no such
    // child, so the same call checks both that a dialog is open and that it has gone.
    std::shared_ptr<rt::DisplayObject> dialog(const std::string& className) {
        for (int i = 0; i < scene->numChildren(); ++i)
            if (scene->getChildAt(i)->className() == className) return scene->getChildAt(i);
        return nullptr;
    }
    // A push button of the topmost dialog of that class.
    void press(const std::string& className, const std::string& button) {
        auto win = std::dynamic_pointer_cast<qzMath::BaseWin>(dialog(className));
        ASSERT_TRUE(win) << className;
        click(win->ui()->getChildByName(button));
    }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<LinearScene> scene;
};

TEST_F(LinearSceneTest, StartsWithNothingDrawnTheLabelAtTheOriginAndTheFrameFitted) {
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->lines().empty());
    EXPECT_TRUE(scene->chart()->mainSprite()->graphics().empty());
    EXPECT_TRUE(scene->areaMask()->graphics().empty());
    EXPECT_EQ(label(), "(0,0)");
    EXPECT_EQ(p(), "");
    EXPECT_TRUE(table().empty());
    EXPECT_FALSE(scene->menu()->ui()->visible());
    EXPECT_FALSE(scene->samples()->visible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(scene->layer(i)->visible()) << i;
    EXPECT_DOUBLE_EQ(scene->targetLayer()->x(), Chart::ZERO_X);
    EXPECT_DOUBLE_EQ(scene->targetLayer()->y(), Chart::ZERO_Y);
    // The five layers right above the line layer, the tip layer over them, the mask last.
    const auto& chart = *scene->chart();
    // Layer positions are checked relative to the line layer, not as absolute indices: the five
    // layers take main + 1 to main + 5, which leaves main + 6 for the tips.
    const int main = chart.getChildIndex(chart.mainSprite().get());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(chart.getChildIndex(scene->layer(i).get()), main + 1 + i) << i;
    EXPECT_EQ(chart.getChildIndex(chart.tipSprite().get()), main + 6);
    EXPECT_EQ(chart.getChildIndex(scene->areaMask().get()), chart.numChildren() - 1);
    EXPECT_EQ(scene->areaLayer()->mask(), scene->areaMask());
    // The left column is stacked with gaps of 2 pixels. The green part ends at 405 + 131.5 =
    // 536.5, so the blank part starts at 538.5 and stretches until 2 pixels above the bottom bar.
    EXPECT_DOUBLE_EQ(common("left_orange")->height(), 198);
    EXPECT_DOUBLE_EQ(common("left_green")->y(), 405);
    EXPECT_DOUBLE_EQ(common("left_green")->height(), 131.5);
    EXPECT_DOUBLE_EQ(common("left_blank")->y(), 405 + 131.5 + 2);
    EXPECT_DOUBLE_EQ(common("left_blank")->y() + common("left_blank")->height(),
                     common("bottom_bg")->y() - 2);
    for (const char* shown : {"saveFile", "openFile", "help"})
        EXPECT_TRUE(common(shown)->visible()) << shown;
    EXPECT_FALSE(common("bottom_text")->visible());
}

// Rows 1 and 2 are by default x >= 0 and y >= 0. The hatching lies on the area layer and the
// region's shape on its mask, so the two are checked separately: the bounds of the mask, then the
// number of strokes.
TEST_F(LinearSceneTest, RowsOneAndTwoWithTheAreaToggleHatchTheQuarterAboveAndRightOfTheOrigin) {
    tickRows({1, 2});
    tick("checkboxp");
    click(scene->sceneUI()->getChildByName("icon1"));
    EXPECT_TRUE(scene->areaLayer()->visible());
    EXPECT_EQ(table(), (std::vector<std::string>{"0 0 0"}));
    // The mask: the quarter from the origin to the top-right corner of the chart area.
    const auto fill = scene->areaMask()->graphics().bounds(false);
    EXPECT_DOUBLE_EQ(fill.x, 436);
    EXPECT_DOUBLE_EQ(fill.y, 0);
    EXPECT_DOUBLE_EQ(fill.width, 436);
    EXPECT_DOUBLE_EQ(fill.height, 331);
    EXPECT_GT(moves(scene->areaLayer()->graphics()), 100);
    EXPECT_FALSE(scene->pointsLayer()->visible());
}

TEST_F(LinearSceneTest, TheSixDefaultRowsListTheirVerticesDotTheirWholePointsAndPReadsZeroAtTheOrigin) {
    tickRows({1, 2, 3, 4, 5, 6});
    tick("checkboxp");
    // P here is x + 3y, worked out before the coordinates are shortened for display: the row 0.72
    // 2.36 shows 7.81, although 0.72 + 3 * 2.36 would give 7.80.
    EXPECT_EQ(table(), (std::vector<std::string>{"0 0 0", "0 1 3", "2.66 0 2.66", "0.4 2.2 7.00",
                                                 "0.72 2.36 7.81", "1.33 2 7.33"}));
    // The six dots are (0,0), (0,1), (1,0), (1,1), (1,2) and (2,0). The point (2,1) lies halfway
    // between the vertices 1.33 2 and 2.66 0, on a dashed edge that does not belong to the region,
    // and so gets none.
    EXPECT_EQ(moves(scene->pointsLayer()->graphics()), 6);
    EXPECT_EQ(p(), "0");
    EXPECT_TRUE(scene->targetLayer()->visible());
    EXPECT_TRUE(scene->targetLayer()->colorTransform().isIdentity());
    // Two dashed lines (rows 5 and 6) and four solid ones on the line layer.
    EXPECT_GT(moves(scene->chart()->mainSprite()->graphics()), 4 + 2 * 30);
}

TEST_F(LinearSceneTest, TypedCoefficientsKeepTheGuardedVertexAndTheDotOnALine) {
    enter("text31", "-6");
    enter("text32", "-9");
    enter("text33", "0");
    enter("text41", "3");
    enter("text42", "1");
    enter("text43", "4");
    chooseRelation("dl4", 2);
    tickRows({3, 4});
    tick("checkboxp");
    EXPECT_EQ(scene->lines().size(), 2u);
    // The lines -6x - 9y = 0 and 3x + y = 4 meet where x = -1.5y, so -3.5y = 4 and y = -1.142...,
    // x = 1.714.... P is then 1.714 - 3.428 = -1.714.
    EXPECT_EQ(table(), (std::vector<std::string>{"1.71 " + kDash + "1.14 " + kDash + "1.71"}));

    // Unticks row 4, which leaves row 3 alone. With relation code 0 that row becomes the equation
    // 0.1x + 0.2y = 0.3, met by (1, 1). In doubles 0.1 + 0.2 is not equal to 0.3, so an exact
    // comparison would lose this dot.
    tick("checkbox4");
    enter("text31", "0.1");
    enter("text32", "0.2");
    enter("text33", "0.3");
    chooseRelation("dl3", 0);
    ASSERT_EQ(scene->lines().size(), 1u);
    EXPECT_EQ(scene->lines()[0].symbol, 0);
    // Among the dots, one centred on the pixel of (1, 1).
    const auto& dots = scene->pointsLayer()->graphics();
    bool atOneOne = false;
    // The path of a dot starts at its rightmost point, hence the radius of 4 added to the centre.
    // With 40 pixels to a unit, (1, 1) lies 40 right of the origin and 40 above it.
    for (const auto& c : dots.commands())
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c))
            atOneOne = atOneOne ||
                       (std::abs(m->p.x - (436 + 40 + 4)) < 1e-9 && std::abs(m->p.y - (331 - 40)) < 1e-9);
    EXPECT_TRUE(atOneOne);
}

TEST_F(LinearSceneTest, AVerticalLineStaysVerticalWhenOnlyTheXAxisZooms) {
    enter("text1", "1");
    tickRows({1});
    click(common("y1")); // only x is zoomed
    click(common("zoomOut"));
    EXPECT_DOUBLE_EQ(Chart::SCALE_X, 1.25);
    EXPECT_DOUBLE_EQ(Chart::SCALE_Y, 1);
    const auto& commands = scene->chart()->mainSprite()->graphics().commands();
    std::vector<rt::Point> ends;
    for (const auto& c : commands) {
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) ends.push_back(m->p);
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) ends.push_back(l->p);
    }
    // One MoveTo and one LineTo: the solid line of row 1 is the whole content of the layer. The
    // line x = 1 stands 40 * 1.25 = 50 pixels from the origin, and both ends must share that x
    // although the two axes now have different scales.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_DOUBLE_EQ(ends[0].x, Chart::ZERO_X + 50);
    EXPECT_DOUBLE_EQ(ends[1].x, ends[0].x);
}

// With both coefficients at 0 the target line has no slope to draw, so its layer is hidden. P
// still has a value, 0 * 0 + 0 * 0 at the origin.
TEST_F(LinearSceneTest, AnObjectiveWithoutDirectionDrawsNoLineButStillWritesP) {
    tickRows({1, 2});
    enter("textp1", "0");
    enter("textp2", "0");
    tick("checkboxp");
    EXPECT_FALSE(scene->targetLayer()->visible());
    EXPECT_EQ(p(), "0");
    // Unticked again: P is emptied, the label stays.
    tick("checkboxp");
    EXPECT_EQ(p(), "");
    EXPECT_EQ(label(), "(0,0)");
}

TEST_F(LinearSceneTest, ATargetDraggedOutOfTheRegionIsOutOfBoundaryInRedAndKeepsItsChartPlace) {
    tickRows({1, 2});
    tick("checkboxp");
    // Drag the target two cells left and one up: (-2, 1), outside x >= 0.
    const auto& target = scene->targetPoint();
    const auto b = target->getBounds(stage.get());
    // Makes sure that the target is near the press point before the drag. If it were elsewhere,
    // the same gesture would pan the chart and the later checks would fail for a misleading
    // reason.
    ASSERT_NEAR(b.x + b.width / 2, kOriginX, 80);
    input.move(kOriginX, kOriginY);
    input.press(kOriginX, kOriginY);
    input.move(kOriginX - 40, kOriginY - 20);
    input.move(kOriginX - 80, kOriginY - 40);
    input.release(kOriginX - 80, kOriginY - 40);
    EXPECT_EQ(label(), "(" + kDash + "2,1)");
    EXPECT_EQ(p(), "Out of boundary");
    const auto tint = scene->targetLayer()->colorTransform();
    EXPECT_EQ(tint.redMultiplier, 1);
    EXPECT_EQ(tint.greenMultiplier, 0);
    EXPECT_EQ(tint.blueMultiplier, 0);
    // The chart did not pan under the drag.
    EXPECT_DOUBLE_EQ(Chart::ZERO_X, 436);

    // Converts the layer's pixel position back to chart units with the view as it is at the moment
    // of the call. After a pan or zoom the pixels differ, but the result must still be (-2, 1).
    const auto chartPlace = [&] {
        return scene->chartView().toChart({scene->targetLayer()->x(), scene->targetLayer()->y()});
    };
    pan(900, 600, 37, -12);
    EXPECT_DOUBLE_EQ(Chart::ZERO_X, 436 + 37);
    EXPECT_NEAR(chartPlace().x, -2, 1e-9);
    EXPECT_NEAR(chartPlace().y, 1, 1e-9);
    for (int i = 0; i < 8; ++i) // up to 2.5, then refused
        click(common("zoomOut"));
    EXPECT_DOUBLE_EQ(Chart::SCALE_X, 2.5);
    EXPECT_NEAR(chartPlace().x, -2, 1e-9);
    EXPECT_NEAR(chartPlace().y, 1, 1e-9);
    click(common("zoomIn"));
    EXPECT_NEAR(chartPlace().x, -2, 1e-9);
    EXPECT_EQ(label(), "(" + kDash + "2,1)");
    EXPECT_EQ(p(), "Out of boundary");

    // Back inside: its own colours and P = 1 * 1 + 3 * 2.
    scene->targetLayer()->setX(Chart::ZERO_X + Chart::REAL_CELL_WIDTH);
    scene->targetLayer()->setY(Chart::ZERO_Y - 2 * Chart::REAL_CELL_HEIGHT);
    scene->drawTarget();
    EXPECT_EQ(p(), "7");
    EXPECT_TRUE(scene->targetLayer()->colorTransform().isIdentity());
}

// Sorting by P downwards puts the largest value, 7.81, first. The sort belongs to the displayed
// list, so even a pan of one pixel, which redraws, brings back the original order without losing a
// row.
TEST_F(LinearSceneTest, ASortLastsUntilTheNextRedrawWhichListsThePairOrderAgain) {
    tickRows({1, 2, 3, 4, 5, 6});
    tick("checkboxp");
    click(menuPart("vertex1")->getChildByName("pDown"));
    EXPECT_EQ(table().front(), "0.72 2.36 7.81");
    pan(900, 600, 1, 0);
    EXPECT_EQ(table().front(), "0 0 0");
    EXPECT_EQ(table().size(), 6u);
}

TEST_F(LinearSceneTest, ResetAsksOnlyWhenASettingDiffersAndItsDialogResetsOrNot) {
    enter("text53", "9");
    click(common("reset"));
    ASSERT_TRUE(dialog("ResetWin"));
    press("ResetWin", "cancel");
    EXPECT_FALSE(dialog("ResetWin"));
    EXPECT_EQ(menuPart("text53")->getChild<rt::TextField>("text1")->text(), "9");
    // Both buttons reset the scene; cancel, above, is the one that keeps the settings. The second
    // pass relies on the first having cleared the ticks, because tickRows would otherwise switch
    // the rows off.
    for (const char* button : {"yes", "no"}) {
        enter("text53", "9");
        tickRows({1, 2});
        click(common("zoomOut"));
        click(common("reset"));
        press("ResetWin", button);
        EXPECT_FALSE(dialog("ResetWin")) << button;
        EXPECT_EQ(menuPart("text53")->getChild<rt::TextField>("text1")->text(), "8") << button;
        EXPECT_TRUE(scene->lines().empty()) << button;
        EXPECT_DOUBLE_EQ(Chart::SCALE_X, 1) << button;
    }
    // Changed and changed back: the reset goes through at once.
    enter("text53", "9");
    enter("text53", "8");
    click(common("zoomOut"));
    click(common("reset"));
    EXPECT_FALSE(dialog("ResetWin"));
    EXPECT_DOUBLE_EQ(Chart::SCALE_X, 1);
}

TEST_F(LinearSceneTest, TheDirectionAndEquationTogglesDrawNothingButMakeResetAsk) {
    tickRows({1, 2});
    for (const char* icon : {"icon3", "icon4"}) {
        const auto before = scene->chart()->mainSprite()->graphics().commands().size();
        click(scene->sceneUI()->getChildByName(icon));
        EXPECT_EQ(scene->chart()->mainSprite()->graphics().commands().size(), before);
        EXPECT_TRUE(scene->layer(std::string(icon) == "icon3" ? LinearScene::kDir : LinearScene::kEquation)
                        ->graphics()
                        .empty());
    }
    // The reset clears the rows and the toggles first, so that the one click on icon3 afterwards
    // is the sole difference and must by itself make the next reset ask.
    click(common("reset"));
    press("ResetWin", "no");
    click(scene->sceneUI()->getChildByName("icon3"));
    click(common("reset"));
    EXPECT_TRUE(dialog("ResetWin"));
}

TEST_F(LinearSceneTest, TheGalleryAndTheMenuShutEachOtherAndSaveFileShowsNothing) {
    openMenu();
    click(common("openFile"));
    EXPECT_TRUE(scene->samples()->visible());
    EXPECT_FALSE(scene->menu()->ui()->visible());
    EXPECT_FALSE(common("menuSelect")->visible());
    click(common("openFile"));
    EXPECT_FALSE(scene->samples()->visible());
    click(common("openFile"));
    click(common("menu"));
    EXPECT_TRUE(scene->menu()->ui()->visible());
    EXPECT_FALSE(scene->samples()->visible());
    EXPECT_FALSE(common("openFileSelect")->visible());
    // The child count would reveal a window of whatever class that saveFile added to the scene,
    // which a search by class name could miss.
    const int children = scene->numChildren();
    click(common("saveFile"));
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_FALSE(dialog("ResetWin"));
}

TEST_F(LinearSceneTest, HelpAndTipsOpenOnTopAndCloseByTheirButtons) {
    click(common("help"));
    ASSERT_TRUE(dialog("HelpWin"));
    press("HelpWin", "close");
    EXPECT_FALSE(dialog("HelpWin"));
    // A row with a = b = 0 raises the tip, which its close button takes away.
    enter("text31", "0");
    // The first zero leaves the other coefficient in place; this second one makes both 0, so the
    // row no longer describes a line and the tip appears.
    enter("text32", "0");
    const auto& tip = scene->menu()->tip3();
    ASSERT_EQ(tip->parent(), scene.get());
    EXPECT_EQ(scene->getChildIndex(tip.get()), scene->numChildren() - 1);
    click(tip->getChildByName("close"));
    EXPECT_EQ(tip->parent(), nullptr);
    scene->closeTip(tip); // not shown: nothing
}

TEST_F(LinearSceneTest, NoDrawnLineEmptiesTheVertexTable) {
    tickRows({1, 2});
    tick("checkboxp");
    EXPECT_EQ(table().size(), 1u);
    // Ticking the same rows again removes them. The objective stays on, so P is still written at
    // the origin while the table, the vertex list behind it and the mask are emptied.
    tickRows({1, 2});
    EXPECT_TRUE(table().empty());
    EXPECT_TRUE(scene->menu()->vertexList().empty());
    EXPECT_TRUE(scene->areaMask()->graphics().empty());
    EXPECT_EQ(p(), "0");
}

} // namespace
