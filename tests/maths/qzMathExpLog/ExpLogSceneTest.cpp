// The tool's scene on its own English library, driven by the pointer and the keyboard: reset, the
// base and k fields with their dialogs, the lists, the tips and the zoom.
#include "tests/maths/support/ControlsScene.h"

#include "maths/qzMath/Chart.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/Tip.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathExpLog/view/ExpLogScene.h"
#include "maths/qzMathExpLog/view/NumberText.h"
#include "runtime/display/Graphics.h"
#include "runtime/render/StageRenderer.h"

#include <filesystem>
#include <map>
#include <vector>

namespace {

using qzMath::Chart;
using qzMathExpLog::ExpLogScene;

// Added to chart positions to turn them into the stage positions that the pointer uses.
constexpr double CHART_X = 150, CHART_Y = 64; // the chart's corner on the stage
// Measured inside the chart, not on the stage, so these compare directly with drawn points and tip
// positions.
constexpr double ZERO_X = 436, ZERO_Y = 331;  // the centred origin of the 872 x 662 chart

// The points of each curve drawn, by its colour.
std::map<std::uint32_t, std::vector<rt::Point>> strokes(const rt::Graphics& g) {
    std::map<std::uint32_t, std::vector<rt::Point>> out;
    std::uint32_t colour = 0;
    // Points are filed under the line colour last set, so a colour set again adds to the same
    // list. Moves and lines are kept alike, which means the ends of vertical joining lines appear
    // as points too.
    for (const auto& c : g.commands()) {
        if (auto* line = std::get_if<rt::gfx::SetLine>(&c)) colour = line->style.color;
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) out[colour].push_back(m->p);
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) out[colour].push_back(l->p);
    }
    return out;
}

// The y drawn in a column of a curve; NaN where it has none.
double drawnY(const std::vector<rt::Point>& curve, double x) {
    // The match is exact because curves are sampled at whole columns. Where a column holds two
    // points, the first one drawn is returned.
    for (const auto& p : curve)
        if (p.x == x) return p.y;
    // NaN equals nothing, so a comparison against a missing column fails instead of passing by
    // chance.
    return NAN;
}

// The fixture works through the controls a user has and reads results back from the field texts,
// the tip clips and the recorded drawing commands. Numbers for fields, tips, lists and check boxes
// start at 0, so field 1 holds the k of curve 2.
class ExpLogSceneTest : public mathstest::ControlsScene {
protected:
    // The chart's cell size is static and would carry a zoom from one test into the next, so it is
    // reset before the scene is built and again in the destructor. If the switch yields another
    // type, scene stays null; the tests assert it first because the helpers dereference it.
    ExpLogSceneTest() : ControlsScene(std::string(EXPLOG_ASSETS_DIR) + "/en", 2) {
        Chart::resetForTests();
        AppLib::G::switchScene(AppLib::sceneClass<ExpLogScene>("qzMathExpLog.ExpLogScene"));
        scene = std::dynamic_pointer_cast<ExpLogScene>(AppLib::G::curScene());
        if (scene) scene->showMenu(true);
    }
    ~ExpLogSceneTest() override { Chart::resetForTests(); }

    std::shared_ptr<rt::TextField> text(int n) const { return scene->field(n)->textField(); }
    std::shared_ptr<rt::MovieClip> tipClip(int n) const { return scene->tip(n)->ui(); }
    std::string tipText(int n) const {
        return std::dynamic_pointer_cast<rt::TextField>(tipClip(n)->getChildByName("text"))->text();
    }
    // The result is a copy, so it can be kept and compared after a later redraw.
    std::map<std::uint32_t, std::vector<rt::Point>> drawn() const {
        return strokes(scene->chart()->mainSprite()->graphics());
    }
    void commit(int n, const std::string& typed) {
        type(text(n), typed);
        key(rt::Keys::ENTER);
    }
    // Focus is set without typing, so the arrow steps from the value the field already shows.
    void arrow(int n, unsigned code) {
        stage->setFocus(text(n));
        key(code);
    }
    // The list has to be opened before a row can be clicked, with the clock moved on after each
    // click. In list 0 the rows are exponential and logarithm; in lists 1 and 2 they are f(x) + k,
    // f(x + k), k·f(x) and f(k·x). An index past the end throws.
    void choose(int list, int index) {
        const auto& down = scene->downList(list);
        clickCentre(*down->ui()->getChildByName("bg"));
        clock.advance(20);
        clickCentre(*down->rows().at(index));
        clock.advance(20);
    }
    void clickPart(const std::string& name) { clickCentre(*scene->baseUI()->getChildByName(name)); }
    // The user drags tip n sideways through the chart x positions given.
    void dragTip(int n, std::initializer_list<double> xs) {
        auto clip = tipClip(n);
        // The clip is grabbed at its own x, so moving the pointer to a chart position brings the
        // tip to that same position with no offset.
        const double grabX = CHART_X + clip->x(), grabY = CHART_Y + clip->y() - 24;
        input.move(grabX, grabY);
        input.press(grabX, grabY);
        // Each position is sent as a move of its own, since a tip that meets an undrawable place
        // stays at the last good one. The list must not be empty, as the release uses its last
        // entry.
        for (double x : xs)
            input.move(CHART_X + x, grabY);
        input.release(CHART_X + *(xs.end() - 1), grabY);
    }
    // The last child is drawn on top, so an open dialog is found here.
    std::string topWin() const { return scene->getChildAt(scene->numChildren() - 1)->className(); }

    std::shared_ptr<ExpLogScene> scene;
};

TEST_F(ExpLogSceneTest, ResetShowsOnlyTheExponentialOfTwoWithTipOneAtItsStart) {
    ASSERT_TRUE(scene);
    const auto curves = drawn();
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_TRUE(curves.count(0x808284));
    // One cell right of the origin is x = 1, where 2^1 = 2 puts the curve two cells, or 80 points,
    // up.
    EXPECT_EQ(drawnY(curves.at(0x808284), ZERO_X + 40), ZERO_Y - 80);
    EXPECT_FALSE(tipClip(0)->visible());
    clickCentre(*scene->tipToggle()->button());
    EXPECT_TRUE(tipClip(0)->visible());
    // The tip switch is on for all, yet the tips of curves 2 and 3 stay hidden while their curves
    // are not shown.
    EXPECT_FALSE(tipClip(1)->visible() || tipClip(2)->visible());
    EXPECT_EQ(tipText(0), "(0.00,1.00)");
    EXPECT_EQ(tipClip(0)->x(), ZERO_X);
    EXPECT_EQ(tipClip(0)->y(), ZERO_Y - 40);
    dragTip(0, {ZERO_X - 10, ZERO_X - 20});
    EXPECT_EQ(tipText(0), "(-0.50,0.70)");
    EXPECT_EQ(tipClip(0)->x(), ZERO_X - 20);
}

TEST_F(ExpLogSceneTest, TheScreenIsFittedAndSavesItsPictureAsExpLog) {
    ASSERT_TRUE(scene);
    EXPECT_FALSE(debug.contains("font1"));
    auto green = scene->baseUI()->getChildByName("left_green");
    auto blank = scene->baseUI()->getChildByName("left_blank");
    EXPECT_EQ(green->height(), 65);
    // The blank part starts two points below the 65-point green one and takes up what is left of
    // the 768-point screen.
    EXPECT_EQ(blank->y(), green->y() + 67);
    EXPECT_EQ(blank->y() + blank->height(), 768 - 40 - 2);
    EXPECT_EQ(text(0)->maxChars(), 3);
    clickPart("savePhoto");
    ASSERT_EQ(saveDialog->pending().size(), 1u);
    EXPECT_EQ(saveDialog->pending().front().defaultName, "ExpLog.jpg");
}

TEST_F(ExpLogSceneTest, ABaseOfOneOpensTheDialogOfItsFunctionAndOkPutsTheBaseBackWithoutARedraw) {
    ASSERT_TRUE(scene);
    struct Case {
        int function;
        const char* typed;
        const char* dialog;
    };
    // "1.0" opens the same dialog as "1", so the refusal goes by the number and not by its text.
    for (const Case& c : {Case{0, "1", "AWin"}, Case{0, "1.0", "AWin"}, Case{1, "1", "LogWin"}}) {
        if (c.function != scene->downList(0)->selectIndex()) choose(0, c.function);
        // Taken before the commit, this count is also the child index at which the new dialog will
        // be found.
        const int children = scene->numChildren();
        commit(0, c.typed);
        ASSERT_EQ(scene->numChildren(), children + 1) << c.typed;
        EXPECT_EQ(topWin(), c.dialog);
        EXPECT_EQ(text(0)->text(), c.typed);
        EXPECT_TRUE(scene->field(0)->blocked());
        // A zoom under the dialog draws the committed base 2, never the refused 1.
        input.wheel(500, 400, 1);
        // Read after the wheel because the zoom changes it. The expected points are x = 1, y = 2
        // for the exponential and x = 2, y = 1 for the logarithm; with a base of 1 the exponential
        // would lie one cell up instead of two.
        const double cell = Chart::REAL_CELL_WIDTH;
        const double expected = c.function == 0 ? ZERO_Y - 2 * cell : ZERO_Y - cell;
        const double column = c.function == 0 ? ZERO_X + cell : ZERO_X + 2 * cell;
        EXPECT_EQ(drawnY(drawn().at(0x808284), column), expected) << c.typed;
        // Counted after the zoom's own redraw, so what is compared below is the effect of the ok
        // button alone.
        const auto before = scene->chart()->mainSprite()->graphics().commands().size();
        auto win = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scene->getChildAt(children));
        clickCentre(
            *std::dynamic_pointer_cast<rt::DisplayObjectContainer>(win->getChildAt(1))->getChildByName("ok"));
        EXPECT_EQ(scene->numChildren(), children);
        EXPECT_EQ(text(0)->text(), "2");
        EXPECT_FALSE(scene->field(0)->blocked());
        EXPECT_EQ(scene->chart()->mainSprite()->graphics().commands().size(), before);
        // The reset takes back the zoom and the function before the next case, and the menu is
        // then opened again.
        scene->resetClickHandler();
        scene->showMenu(true);
    }
}

TEST_F(ExpLogSceneTest, TheFieldsClampWhatIsTypedAndTheArrowsStepOverTheRefusedBase) {
    ASSERT_TRUE(scene);
    struct Case {
        int field;
        const char* typed;
        const char* shown;
    };
    // -99 is held at -10, and the field shows its minus as an en dash, the three bytes E2 80 93.
    // Comparing with a plain hyphen would fail.
    for (const Case& c : {Case{0, "0", "0.1"}, Case{0, "15", "10"},
                          Case{2, "-99",
                               "\xE2\x80\x93"
                               "10"},
                          Case{1, "7", "7"}}) {
        commit(c.field, c.typed);
        EXPECT_EQ(text(c.field)->text(), c.shown) << c.typed;
    }
    commit(0, ".51");
    arrow(0, rt::Keys::UP);
    EXPECT_EQ(text(0)->text(), "1.5");
    EXPECT_EQ(scene->base(), 1.5);
    // The arrow redraws at once: 1.5^1 is one and a half cells, 60 points at 40 to the cell.
    EXPECT_EQ(drawnY(drawn().at(0x808284), ZERO_X + 40), ZERO_Y - 60);
    arrow(0, rt::Keys::DOWN);
    EXPECT_EQ(text(0)->text(), "0.5");
    // Text that is no number leaves the field to its next commit.
    type(text(0), ".");
    key(rt::Keys::UP);
    EXPECT_EQ(text(0)->text(), ".");
    key(rt::Keys::ENTER);
    EXPECT_EQ(text(0)->text(), "0.5");
}

TEST_F(ExpLogSceneTest, UnderAScaleByKAZeroKIsRefusedAndChoosingTheScaleTurnsZeroIntoOne) {
    ASSERT_TRUE(scene);
    clickCentre(*scene->checkBox(1)->clip());
    ASSERT_TRUE(scene->curveShown(1));
    // k was 0 until now. Choosing a scale replaces it at once, so no dialog opens for a value the
    // user did not type.
    choose(1, 2); // k·f(x)
    EXPECT_EQ(text(1)->text(), "1");
    // Curve 2 is drawn with k = 1: y = 2^x.
    EXPECT_EQ(drawnY(drawn().at(0x103DA3), ZERO_X + 40), ZERO_Y - 80);
    // The refused 0 stays out of the committed value: the dialog repeats it in its num field, and
    // ok brings back the 1.
    commit(1, "0");
    EXPECT_EQ(topWin(), "KWin");
    auto win =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scene->getChildAt(scene->numChildren() - 1));
    auto ui = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(win->getChildAt(1));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(ui->getChildByName("num"))->text(), "0");
    clickCentre(*ui->getChildByName("ok"));
    EXPECT_EQ(text(1)->text(), "1");
    commit(1, "-1");
    // The step from -1 would land on 0, which a scale refuses, so it goes on to 1.
    arrow(1, rt::Keys::UP);
    EXPECT_EQ(text(1)->text(), "1");
    choose(1, 3); // f(k·x): k stays 1
    EXPECT_EQ(text(1)->text(), "1");
    choose(1, 0); // f(x) + k: 0 is a k again
    EXPECT_EQ(text(1)->text(), "1");
    // An unchanged child count after the commit shows that no dialog was opened for the 0.
    const int children = scene->numChildren();
    commit(1, "0");
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_EQ(scene->field(1)->committedValue(), 0);
    // Curve 3 is not shown at this point, yet its k is changed all the same.
    choose(2, 3); // f(k·x) turns curve 3's 0 into 1 as well
    EXPECT_EQ(text(2)->text(), "1");
}

TEST_F(ExpLogSceneTest, ResetMakesZeroAValidKAgain) {
    ASSERT_TRUE(scene);
    // This choice makes 0 invalid for curve 3. The reset must undo that rule along with the list's
    // selection, or the step from -1 below would end at 1.
    choose(2, 3);
    clickPart("reset");
    scene->showMenu(true);
    EXPECT_EQ(scene->downList(2)->selectIndex(), 0);
    const int children = scene->numChildren();
    commit(2, "-1");
    arrow(2, rt::Keys::UP);
    EXPECT_EQ(text(2)->text(), "0");
    // Committing 3 first makes the 0 after it a real change of value.
    commit(2, "3");
    commit(2, "0");
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_EQ(scene->field(2)->committedValue(), 0);
}

TEST_F(ExpLogSceneTest, TheLogarithmPutsTheTipsOnTheXAxisAndAMirroredCopyDropsToTheBottom) {
    ASSERT_TRUE(scene);
    clickCentre(*scene->tipToggle()->button());
    clickCentre(*scene->checkBox(1)->clip());
    choose(0, 1);
    // The logarithm of 1 is 0 in each base and the three curves still have k = 0, so the tips
    // share one point. The third reads it too, although its curve is hidden.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(tipText(n), "(1.00,0.00)") << n;
        EXPECT_EQ(tipClip(n)->x(), ZERO_X + 40);
    }
    EXPECT_TRUE(tipClip(1)->visible());
    choose(1, 3); // f(k·x) with k = -1
    commit(1, "-1");
    const auto mirrored = drawn().at(0x103DA3);
    // Guards the reads of the last two points that follow.
    ASSERT_GE(mirrored.size(), 2u);
    // The drop stands one column right of the axis and ends at the bottom edge, as the path
    // function builds it for a mirrored logarithm with a base over 1.
    EXPECT_EQ(mirrored.back(), (rt::Point{ZERO_X + 1, 662}));
    EXPECT_EQ(mirrored[mirrored.size() - 2].x, ZERO_X + 1);
    EXPECT_EQ(mirrored.front().x, 0);
    // Tip 2 stays at x = 1, where the mirrored curve is undefined, reading what it read.
    EXPECT_EQ(tipText(1), "(1.00,0.00)");
}

TEST_F(ExpLogSceneTest, ATipStopsWhereItsCurveLeavesTheChartAndAZoomKeepsItsX) {
    ASSERT_TRUE(scene);
    clickCentre(*scene->tipToggle()->button());
    // At +100 the value is 2^2.5 = 5.66 cells, about 226 points, which fits above the origin. At
    // +180 it is 2^4.5, about 905 points, far over the 331 available, so the tip stays at +100.
    dragTip(0, {ZERO_X + 50, ZERO_X + 100, ZERO_X + 180});
    EXPECT_EQ(tipClip(0)->x(), ZERO_X + 100);
    EXPECT_EQ(tipText(0), "(2.50,5.65)");
    // This button enlarges the cell from 40 to 50 points, so x = 2.5 moves from +100 to +125.
    clickPart("zoomOut");
    EXPECT_EQ(Chart::REAL_CELL_WIDTH, 50);
    EXPECT_EQ(tipClip(0)->x(), ZERO_X + 125);
    // The half point of tolerance covers the cut text value: the true 5.657 and 5.65 differ by
    // about 0.34 points at this zoom.
    EXPECT_NEAR(tipClip(0)->y(), ZERO_Y - 5.65 * 50, 0.5);
    EXPECT_EQ(tipText(0), "(2.50,5.65)");
    clickPart("zoomIn");
    clickPart("zoomIn");
    // Two clicks take the cell from 50 to 30 points, and 2.5 * 30 = 75.
    EXPECT_EQ(tipClip(0)->x(), ZERO_X + 75);
}

TEST_F(ExpLogSceneTest, Photograph) {
    ASSERT_TRUE(scene);
    clickCentre(*scene->tipToggle()->button());
    choose(0, 1);
    commit(0, "3");
    clickCentre(*scene->checkBox(1)->clip());
    choose(1, 1);
    commit(1, "3");
    clickCentre(*scene->checkBox(2)->clip());
    choose(2, 2);
    commit(2, "-2");
    // The third tip goes from x = 1 to x = 2, where -2 · log3(2) is about -1.26, a little below
    // the axis and well inside the chart.
    dragTip(2, {ZERO_X + 60, ZERO_X + 80});
    const std::filesystem::path dir = std::filesystem::path(KESTROVA_BINARY_DIR) / "screenshots";
    // Does nothing when the folder is already there, so the test can be run again.
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt::saveStagePng(*stage, (dir / "maths-explog-scene.png").string()));
}

} // namespace
