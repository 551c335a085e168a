// The solver's scene on the tool's own library, driven as a user drives it: the reset state, the
// family and relation lists, the line, the toggles, the crossing tip, each family's own line, the
// refused coefficients with their dialog, and the drawing from committed values only.
#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/G.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathSolvIne/view/NumberText.h"
#include "maths/qzMathSolvIne/view/SolvIneScene.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using qzMath::Chart;
using qzMathSolvIne::Family;
using qzMathSolvIne::SolvIneScene;

// The minus sign as the fields and the tip show it. Tests type a plain "-", so "-100" goes in with
// one character and comes back with this one in front of 10.
const std::string kDash = "\xE2\x80\x93";

// One straight segment in the layer's own pixels, kept in drawing order: (x0, y0) is where the pen
// was and (x1, y1) where it went.
struct Line {
    double x0, y0, x1, y1;
};

// Turns the recorded pen commands into separate segments by remembering where the pen stands.
// MoveTo (0,5), LineTo (3,5), LineTo (6,5) gives two segments, (0,5)-(3,5) and (3,5)-(6,5); a
// MoveTo alone gives none.
std::vector<Line> lines(const rt::Graphics& g) {
    std::vector<Line> out;
    rt::Point at;
    for (const auto& c : g.commands()) {
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) at = m->p;
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) {
            out.push_back({at.x, at.y, l->p.x, l->p.y});
            // The next LineTo starts where this one ended; without this step the segments of one
            // path would all fan out from its MoveTo.
            at = l->p;
        }
    }
    return out;
}

// The pen's path starts: one per stretch of a layer or piece of a curve.
int moves(const rt::Graphics& g) {
    int n = 0;
    // holds_alternative is a bool and adds 1 or 0, so a path of many LineTo commands still counts
    // once.
    for (const auto& c : g.commands())
        n += std::holds_alternative<rt::gfx::MoveTo>(c);
    return n;
}

// Puts a real scene on the harness's stage and works it through clicks, keys and the pointer. The
// helpers press the controls, the scene redraws its chart, and the readers below turn the drawing
// commands and the layers' children back into numbers the tests compare. Chart keeps its origin
// and scale in statics, so the fixture resets it before the scene is built and again on the way
// out.
class SolvIneSceneTest : public mathstest::MathsScene {
protected:
    // The library folder is found from this source's own path: four parent_path steps climb from
    // the file over qzMathSolvIne, maths and tests to the root. Moving the file to another depth
    // needs another number of steps.
    SolvIneSceneTest()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "qzMathSolvIne" / "assets" / "en")
                  .string()) {
        // Configuration and chart are set before switchScene, since the scene is built inside that
        // call.
        qzMath::Config::apply({3, false, {}, {}});
        Chart::resetForTests();
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<SolvIneScene>("qzMathSolvIne.SolvIneScene"));
        // The cast gives null when no such scene was started. A fatal assertion cannot be used in
        // a constructor, so each test opens with ASSERT_TRUE(scene) before it touches the scene.
        scene = std::dynamic_pointer_cast<SolvIneScene>(AppLib::G::curScene());
        if (scene) scene->showMenu(true);
    }
    // A zoom made by one test would otherwise be the starting scale of the next.
    ~SolvIneSceneTest() override { Chart::resetForTests(); }

    // Moves the test clock on after the click, so that work the click put on the clock can fall
    // due before the next step looks at the result.
    void click(const rt::DisplayObject& o) {
        clickCentre(o);
        clock.advance(20);
    }
    // The list is opened first and its rows are read only afterwards. Rows count from 0, and at()
    // throws for a row the list does not have.
    void choose(qzMath::control::DownList& list, int row) {
        click(*list.ui()->getChildByName("bg"));
        click(*list.rows().at(row));
    }
    // Relies on the Family values starting at 1 and following the order of the list: value 1 is
    // row 0. Reordering either one makes the tests pick another family.
    void chooseFamily(Family f) { choose(*scene->familyList(), static_cast<int>(f) - 1); }
    void switchLine() { click(*scene->lineBox()->clip()); }
    // Both are toggles, so a second call would hide the layers again.
    void showLayers() {
        click(*scene->crossToggle()->button());
        click(*scene->solutionToggle()->button());
    }
    // Replaces the field's text as a user would, then presses a key. Enter commits the text; an
    // arrow key steps from the text just typed, so "0.5" with Down starts at 0.5 and not at the
    // value committed before.
    void type(qzMathSolvIne::NumberText& field, const std::string& text, unsigned key = rt::Keys::ENTER) {
        auto tf = field.textField();
        stage->setFocus(tf);
        // With the whole text selected the typing replaces it; otherwise it would be added to the
        // old number.
        tf->setSelection(0, tf->length());
        tf->typeText(text);
        input.keyDown(key);
        input.keyUp(key);
    }
    // The i-th coefficient field of a family, counted from 0. Fields belong to their family, so
    // the field should be typed into while that family is chosen.
    qzMathSolvIne::NumberText& coefficient(Family f, int i = 0) { return *scene->entry(f).fields.at(i); }

    // The children of the solution layer are its end markers, in the order they were added.
    // endFrames dereferences each one, so a child of another type would have to be filtered out
    // here first.
    std::vector<std::shared_ptr<rt::MovieClip>> endMarkers() const {
        std::vector<std::shared_ptr<rt::MovieClip>> out;
        for (const auto& child : scene->solutionLayer()->childList())
            out.push_back(std::dynamic_pointer_cast<rt::MovieClip>(child));
        return out;
    }
    // Frame 1 is an open end, which leaves the number out of the solution, and frame 2 a filled
    // end, which takes it in.
    std::vector<int> endFrames() const {
        std::vector<int> out;
        for (const auto& m : endMarkers())
            out.push_back(m->currentFrame());
        return out;
    }
    // The solution's stretches: the layer's 3-point segments along the x-axis.
    std::vector<Line> stretches() const {
        // The layer also holds the dotted drop lines. Those leave the axis, so asking for both
        // ends at exactly ZERO_Y keeps the stretches alone.
        std::vector<Line> out;
        for (const auto& l : lines(scene->solutionLayer()->graphics()))
            if (l.y0 == Chart::ZERO_Y && l.y1 == Chart::ZERO_Y) out.push_back(l);
        return out;
    }
    std::shared_ptr<rt::TextField> tipField() const { return scene->tip()->getChild<rt::TextField>("text"); }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<SolvIneScene> scene;
};

// The expected values here are also the start of every other test in this fixture: no family,
// relation row 0 and k = 2.
TEST_F(SolvIneSceneTest, ResetLeavesOnlyTheGridWithTheLineOffAtRelationZeroAndKTwo) {
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->family());
    // No command at all on the curve's layer, not even a style, while no family is chosen.
    EXPECT_TRUE(scene->chart()->mainSprite()->graphics().commands().empty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(scene->ui()
                         ->getChild<rt::MovieClip>("menu")
                         ->getChildByName("condition" + std::to_string(k))
                         ->visible());
    EXPECT_FALSE(scene->lineBox()->selected());
    EXPECT_EQ(scene->lineBox()->clip()->currentFrame(), 1);
    EXPECT_EQ(scene->relationList()->selectIndex(), 0);
    EXPECT_EQ(scene->kField()->textField()->text(), "2");
    EXPECT_FALSE(scene->crossToggle()->selected());
    EXPECT_FALSE(scene->solutionToggle()->selected());
    EXPECT_FALSE(scene->crossLayer()->visible());
    EXPECT_FALSE(scene->solutionLayer()->visible());
    EXPECT_FALSE(scene->tip()->visible());
    EXPECT_EQ(Chart::SCALE_X_INTERVAL, 2);
    EXPECT_EQ(Chart::SCALE_Y_INTERVAL, 2);
    EXPECT_FALSE(scene->baseUI()->getChildByName("bottom_text")->visible());
    EXPECT_DOUBLE_EQ(scene->baseUI()->getChildByName("left_green")->height(), 65);
    // The solution lies directly over the curves and the crossing markers over the solution, so a
    // stretch never covers a marker.
    EXPECT_EQ(scene->chart()->getChildIndex(scene->solutionLayer().get()),
              scene->chart()->getChildIndex(scene->chart()->mainSprite().get()) + 1);
    EXPECT_EQ(scene->chart()->getChildIndex(scene->crossLayer().get()),
              scene->chart()->getChildIndex(scene->chart()->mainSprite().get()) + 2);
    // The scene's log is read for complaints, so a part that the code asks for by a wrong name
    // shows up here and not only in a later click.
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("no part"), std::string::npos) << line;
}

// Uses the quadratic as it starts. Its crossings add up to -1 and multiply to -1.5, which fits 2x²
// + 2x - 1 = 2 with the starting a and k of 2.
TEST_F(SolvIneSceneTest, QuadraticWithTheLineCrossesTwiceWithFilledEndsThenOpenForGreater) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Quadratic);
    EXPECT_TRUE(scene->ui()->getChild<rt::MovieClip>("menu")->getChildByName("condition1")->visible());
    EXPECT_EQ(moves(scene->chart()->mainSprite()->graphics()), 1) << "the curve alone";
    switchLine();
    ASSERT_EQ(scene->crossLayer()->numChildren(), 2);
    // The two roots are (-2 ± √28) / 4, and one unit is 40 pixels, so the markers stand about 72.9
    // pixels left and 32.9 pixels right of the origin.
    const double left = Chart::ZERO_X + -1.8228756555322954 * 40,
                 right = Chart::ZERO_X + 0.8228756555322954 * 40;
    EXPECT_NEAR(scene->crossLayer()->getChildAt(0)->x(), left, 1e-9);
    // The line y = 2 is two units up. Pixels grow downwards, hence the minus.
    EXPECT_DOUBLE_EQ(scene->crossLayer()->getChildAt(0)->y(), Chart::ZERO_Y - 80);
    // Relation row 0 includes equality, so both crossings belong to the solution.
    EXPECT_EQ(endFrames(), (std::vector<int>{2, 2}));
    const auto s = stretches();
    ASSERT_EQ(s.size(), 2U);
    // The solution lies outside the roots. Its stretches run from the layer's left edge to the
    // mask's right edge and stop 4.5 pixels short of each marker's centre, which keeps an open
    // circle empty: the left one ends about 77.4 pixels left of the origin.
    EXPECT_DOUBLE_EQ(s[0].x0, 0);
    EXPECT_NEAR(s[0].x1, left - 4.5, 1e-9);
    EXPECT_NEAR(s[1].x0, right + 4.5, 1e-9);
    EXPECT_DOUBLE_EQ(s[1].x1, scene->chartMask()->width());
    // Dotted drop lines from 4.5 above the axis up to each crossing.
    int drops = 0;
    // Counts the dots as vertical segments drawn upwards, from no lower than 4.5 above the axis to
    // no higher than the crossing at 80.
    for (const auto& l : lines(scene->solutionLayer()->graphics()))
        drops += l.x0 == l.x1 && l.y0 <= Chart::ZERO_Y - 4.5 && l.y1 >= Chart::ZERO_Y - 80;
    // At least 14 dots in total, 7 for each of the two crossings.
    EXPECT_GE(drops, 2 * 7);

    // Row 1 is the strict relation: the same two stretches, but the crossings themselves drop out.
    choose(*scene->relationList(), 1);
    EXPECT_EQ(endFrames(), (std::vector<int>{1, 1}));
    EXPECT_EQ(stretches().size(), 2U);

    // The tip while the crossing layer shows.
    showLayers();
    EXPECT_TRUE(scene->crossLayer()->visible());
    EXPECT_TRUE(scene->solutionLayer()->visible());
    auto marker = scene->crossLayer()->getChildAt(0);
    // The pointer works in stage coordinates, so the marker's own origin is converted before the
    // move.
    const auto at = marker->localToGlobal({0, 0});
    input.move(at.x, at.y);
    EXPECT_TRUE(scene->tip()->visible());
    // The tip shows x to two decimals, -1.8228 as 1.82 behind the dash, and k as y.
    EXPECT_EQ(tipField()->text(), "(" + kDash + "1.82,2)");
    EXPECT_DOUBLE_EQ(scene->tip()->x(), marker->x());
    const auto at2 = scene->crossLayer()->getChildAt(1)->localToGlobal({0, 0});
    input.move(at2.x, at2.y);
    EXPECT_EQ(tipField()->text(), "(0.82,2)");
    // Far enough from both markers that neither keeps the tip up.
    input.move(at2.x + 200, at2.y + 200);
    EXPECT_FALSE(scene->tip()->visible());
}

TEST_F(SolvIneSceneTest, ATouchingParabolaAndTheReciprocalPlaceTheirMarkersAndGaps) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Quadratic);
    // These make x² + 2x + 1, which is (x + 1)² and touches y = 0 at -1 without crossing it.
    type(coefficient(Family::Quadratic, 0), "1");
    type(coefficient(Family::Quadratic, 1), "2");
    type(coefficient(Family::Quadratic, 2), "1");
    type(*scene->kField(), "0");
    switchLine();
    EXPECT_EQ(endFrames(), std::vector<int>{2}) << "x >= -1 everywhere, -1 filled";
    // The marker at -1 still splits the axis, so a solution of all numbers is drawn as two
    // stretches.
    EXPECT_EQ(stretches().size(), 2U);
    // Row 2 asks for (x + 1)² <= 0, which holds at the touching point only.
    choose(*scene->relationList(), 2);
    EXPECT_EQ(endFrames(), std::vector<int>{2}) << "-1 alone";
    EXPECT_TRUE(stretches().empty());
    // Row 3 asks for less than 0, which no x meets. The curve and the line still touch, so the
    // crossing layer keeps its marker while the solution layer has none.
    choose(*scene->relationList(), 3);
    EXPECT_TRUE(endFrames().empty());
    EXPECT_EQ(scene->crossLayer()->numChildren(), 1) << "only the crossing marker";

    chooseFamily(Family::Reciprocal);
    // The reciprocal has its own line, still off, so this click turns it on. With a and k at 2 the
    // solution of 2/x >= 2 is 0 < x <= 1.
    switchLine();
    EXPECT_EQ(endFrames(), (std::vector<int>{1, 2})) << "open origin, filled 1";
    // The origin is an end although the curve has no value there, so its marker can never be
    // filled.
    EXPECT_DOUBLE_EQ(endMarkers()[0]->x(), Chart::ZERO_X);
    const auto s = stretches();
    ASSERT_EQ(s.size(), 1U);
    // One unit of 40 pixels, less 4.5 at both markers, leaves a stretch of 31 pixels.
    EXPECT_DOUBLE_EQ(s[0].x0, Chart::ZERO_X + 4.5);
    EXPECT_DOUBLE_EQ(s[0].x1, Chart::ZERO_X + 40 - 4.5);
    EXPECT_EQ(moves(scene->chart()->mainSprite()->graphics()), 3) << "two branches, then the line";
}

// Changes the quadratic's relation and k, visits the untouched power family and comes back, so
// both directions of the switch are checked.
TEST_F(SolvIneSceneTest, EachFamilyKeepsItsOwnLineRelationAndK) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Quadratic);
    choose(*scene->relationList(), 3);
    EXPECT_TRUE(scene->lineBox()->selected()) << "a new relation turns the line on";
    type(*scene->kField(), "1.5");
    chooseFamily(Family::Power);
    EXPECT_FALSE(scene->lineBox()->selected());
    EXPECT_EQ(scene->relationList()->selectIndex(), 0);
    EXPECT_EQ(scene->kField()->textField()->text(), "2");
    // Crossings need the line, so the quadratic's markers must be gone as soon as a family with
    // its line off is shown.
    EXPECT_EQ(scene->crossLayer()->numChildren(), 0);
    chooseFamily(Family::Quadratic);
    EXPECT_TRUE(scene->lineBox()->selected());
    EXPECT_EQ(scene->relationList()->selectIndex(), 3);
    EXPECT_EQ(scene->kField()->committedValue(), 1.5);
    // Going back to the quadratic, whose line is on, must not write into the power family's entry.
    EXPECT_EQ(scene->entry(Family::Power).checkbox2, false);
}

TEST_F(SolvIneSceneTest, ARefusedCoefficientOpensTheDialogWithItsNumberAndOkPutsTheLastBack) {
    ASSERT_TRUE(scene);
    // The typed text and the number the dialog shows for it.
    struct Case {
        Family family;
        const char* typed;
        const char* shown;
    };
    // Each text is the refused number, 0 or 1, or lies less than 0.1 from it. A logarithm to base
    // 1 has no value, and 0/x is only a flat line.
    for (const Case& c : {Case{Family::Reciprocal, "0", "0"}, Case{Family::Reciprocal, "0.05", "0.05"},
                          Case{Family::Logarithm, "1", "1"}, Case{Family::Logarithm, "0.99", "0.99"},
                          Case{Family::Logarithm, "1.05", "1.05"}}) {
        chooseFamily(c.family);
        auto& field = coefficient(c.family);
        const std::string before = field.committedText();
        type(field, c.typed);
        // The dialog is added last and so is the scene's top child.
        auto win = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            scene->getChildAt(scene->numChildren() - 1));
        // win is tested first, so a failed cast stops the test before className is read.
        ASSERT_TRUE(win && win->className() == "AWin") << c.typed;
        auto ui =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(win->getChildAt(win->numChildren() - 1));
        EXPECT_EQ(ui->getChild<rt::TextField>("num")->text(), c.shown);
        EXPECT_EQ(field.textField()->text(), c.typed) << "the typed text stays";
        type(field, "3");
        EXPECT_EQ(field.committedText(), before) << "blocked while the dialog is open";
        // Puts the refused text back for OK to replace. This second refusal must not stack another
        // dialog, or the commit of 3 further down would stay blocked.
        type(field, c.typed);
        click(*ui->getChildByName("ok"));
        EXPECT_EQ(win->parent(), nullptr);
        EXPECT_EQ(field.textField()->text(), before);
        type(field, "3");
        EXPECT_EQ(field.committedValue(), 3) << "commits again";
        // Leaves a value other than 3 for the next case. If 3 were already committed, the check
        // that typing 3 is blocked would pass without proving anything.
        type(field, c.family == Family::Logarithm ? "0.5" : "2");
    }
}

// A zoom redraws the curve while the refused text is still in the field, which shows whether
// drawing reads the text or the committed number.
TEST_F(SolvIneSceneTest, AWheelZoomUnderTheDialogDrawsTheCommittedCoefficient) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Reciprocal);
    type(coefficient(Family::Reciprocal), "0");
    stage->setFocus(nullptr);
    input.wheel(600, 400, 1);
    EXPECT_EQ(Chart::SCALE_X, 1.25);
    const auto curve = lines(scene->chart()->mainSprite()->graphics());
    ASSERT_FALSE(curve.empty());
    // Stays true only while every segment lies on the x-axis, as 0/x would be drawn; one segment
    // off the axis clears it.
    bool flat = true;
    for (const auto& l : curve)
        flat = flat && l.y0 == Chart::ZERO_Y && l.y1 == Chart::ZERO_Y;
    EXPECT_FALSE(flat) << "a = 2 is drawn, not the refused 0";
}

// An arrow key both steps and commits: no Enter follows it in these cases.
TEST_F(SolvIneSceneTest, ArrowKeysStepTheFieldsAndSkipTheRefusedValue) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Reciprocal);
    type(coefficient(Family::Reciprocal), "0.5", rt::Keys::DOWN);
    // Down from 0.5 passes over 0, which the reciprocal refuses, and lands on -0.5.
    EXPECT_EQ(coefficient(Family::Reciprocal).committedValue(), -0.5);
    chooseFamily(Family::Logarithm);
    type(coefficient(Family::Logarithm), "0.9", rt::Keys::UP);
    // The step from 0.9 would land on the refused 1, so it goes on to 1.1. The comparison is
    // exact, so no rounding error may be left in the committed number.
    EXPECT_EQ(coefficient(Family::Logarithm).committedValue(), 1.1);
    chooseFamily(Family::Quadratic);
    type(coefficient(Family::Quadratic), "10", rt::Keys::UP);
    // 10 is the upper end, and a further Up leaves it there.
    EXPECT_EQ(coefficient(Family::Quadratic).committedValue(), 10);
    type(coefficient(Family::Quadratic), "-100");
    // -100 is brought to the lower end, -10, and the field's text is rewritten to match.
    EXPECT_EQ(coefficient(Family::Quadratic).textField()->text(), kDash + "10");
    chooseFamily(Family::Power);
    type(coefficient(Family::Power), "0.05");
    // The power family turns 0.05 into 0.1 and commits it, where the reciprocal refuses the same
    // text with a dialog.
    EXPECT_EQ(coefficient(Family::Power).committedValue(), 0.1);
}

TEST_F(SolvIneSceneTest, ResetAfterChangesBringsTheStartBack) {
    ASSERT_TRUE(scene);
    chooseFamily(Family::Quadratic);
    switchLine();
    showLayers();
    // 3 differs from the starting 2, so the check after the reset can tell the two apart.
    type(coefficient(Family::Quadratic), "3");
    click(*scene->baseUI()->getChildByName("reset"));
    EXPECT_FALSE(scene->family());
    EXPECT_FALSE(scene->lineBox()->selected());
    EXPECT_FALSE(scene->crossLayer()->visible());
    // The coefficients go back as well, not only the choice of family.
    EXPECT_EQ(coefficient(Family::Quadratic).committedValue(), 2);
    EXPECT_EQ(scene->crossLayer()->numChildren(), 0);
    EXPECT_TRUE(scene->chart()->mainSprite()->graphics().commands().empty());
}

} // namespace
