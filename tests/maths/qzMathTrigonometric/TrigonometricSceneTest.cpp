// The trigonometric tool's scene on its own English library, driven by the pointer and the keys as
// a user drives it: the curves, the transformations and their k fields, the tips, zoom and reset.
#include "maths/qzMathTrigonometric/view/TrigonometricScene.h"

#include "maths/qzMath/Chart.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/Tip.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathTrigonometric/view/KWin.h"
#include "maths/qzMathTrigonometric/view/Main.h"
#include "maths/qzMathTrigonometric/view/NumberText.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tests/maths/support/MathsHarness.h"

#include <cmath>
#include <filesystem>

namespace {

using qzMath::Chart;
using qzMathTrigonometric::TrigonometricScene;

// The minus sign the k fields show. The tips and the axis labels keep the plain "-", so only
// expectations on field text use it.
const std::string kDash = "\xE2\x80\x93";

// Runs the whole scene on the harness's stage. Curves, lists, tips and k fields are numbered from
// 0 here, while the menu's parts count from 1, so curve 1 goes with "k2". Ticking, choosing and
// typing go through the real controls; the tips' texts and the stroked colours are then read back.
class TrigonometricSceneTest : public mathstest::MathsScene {
protected:
    TrigonometricSceneTest()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
               "maths" / "qzMathTrigonometric" / "assets" / "en")
                  .string()) {
        // The tool type and a fresh chart come before switchScene, which builds the scene from
        // them.
        qzMath::Config::apply({qzMathTrigonometric::TOOL_TYPE, false, {}, {}});
        Chart::resetForTests();
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(
            AppLib::sceneClass<TrigonometricScene>("qzMathTrigonometric.TrigonometricScene"));
        scene = std::dynamic_pointer_cast<TrigonometricScene>(AppLib::G::curScene());
        // Throwing ends the test before its body, so the tests use scene without checking it.
        if (!scene) throw std::runtime_error("no scene");
        clickCentre(*scene->baseUI()->getChildByName("menu")); // the side menu open
    }
    // Chart's scale is static and would carry a zoom into the next test.
    ~TrigonometricSceneTest() override { Chart::resetForTests(); }

    // Reads the text whether or not the tip is visible.
    std::string tipText(int n) const { return scene->tip(n)->ui()->getChild<rt::TextField>("text")->text(); }
    std::shared_ptr<rt::MovieClip> menuPart(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(
            scene->ui()->getChild<rt::MovieClip>("menu")->getChildByName(name));
    }
    bool tipShown(int n) const { return scene->tip(n)->ui()->visible(); }
    void toggleTips() { clickCentre(*scene->tipToggle()->button()); }
    // A click flips the box, so a second call for the same curve switches it off again, except for
    // curve 0, which stays on.
    void tick(int n) { clickCentre(*scene->checkBox(n)->clip()); }
    // Opens list n and clicks its row.
    void choose(int n, int row) {
        // The rows are looked up after the list has opened and the clock has moved on. Row must be
        // one the list has, as [] does not check it.
        const auto& list = scene->list(n);
        clickCentre(*list->ui()->getChildByName("bg"));
        clock.advance(20);
        clickCentre(*list->rows()[row]);
    }
    rt::TextField& field(int n) { return *scene->kField(n)->textField(); }
    void typeK(int n, const std::string& text) {
        auto& f = field(n);
        stage->setFocus(scene->kField(n)->textField());
        // Selects the old number so that the typing replaces it.
        f.setSelection(0, f.length());
        f.typeText(text);
        key(rt::Keys::ENTER);
    }
    // An arrow key in field n.
    void arrow(int n, unsigned code) {
        stage->setFocus(scene->kField(n)->textField());
        key(code);
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // Presses the tip's point, moves the pointer by dx and releases.
    void dragTip(int n, double dx) {
        // The tip's origin is its point on the curve. It is read anew for each drag, because the
        // last drag or a zoom may have moved it.
        const auto p = scene->tip(n)->ui()->localToGlobal({0, 0});
        input.move(p.x, p.y);
        input.press(p.x, p.y);
        // Only x changes: the tip's height has to come from the curve, not from the pointer.
        input.move(p.x + dx, p.y);
        input.release(p.x + dx, p.y);
    }
    // The distance from the origin in cells, which stays the same for one angle at every zoom,
    // unlike the pixels.
    double tipCells(int n) const {
        return (scene->tip(n)->ui()->x() - Chart::ZERO_X) / Chart::REAL_CELL_WIDTH;
    }
    // The colours the curve layer strokes, in order.
    std::vector<uint32_t> drawnColours() const {
        // The colours tell which curves are drawn and in what order, without looking at their
        // points.
        std::vector<uint32_t> out;
        for (const auto& c : scene->chart()->mainSprite()->graphics().commands())
            if (auto* line = std::get_if<rt::gfx::SetLine>(&c)) out.push_back(line->style.color);
        return out;
    }
    // A dialog is the scene's last child. The cast gives null when something else is on top, which
    // a test can use to show that no dialog opened.
    template <class T> std::shared_ptr<T> topWin() const {
        return std::dynamic_pointer_cast<T>(scene->getChildAt(scene->numChildren() - 1));
    }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<TrigonometricScene> scene;
};

TEST_F(TrigonometricSceneTest, StartsWithTheSineAloneInDegreesAndTheTipsHidden) {
    EXPECT_EQ(drawnColours(), std::vector<uint32_t>{0x808284});
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(tipShown(n)) << n;
    // One cell is 45° across and half a unit up, so a height of 1 is two cells, or 80 pixels.
    EXPECT_EQ(Chart::SCALE_X_VALUE, 45);
    EXPECT_EQ(Chart::SCALE_Y_VALUE, 0.5);
    EXPECT_EQ(Chart::X_UNIT, "°");
    EXPECT_EQ(Chart::Y_UNIT, "");
    EXPECT_TRUE(scene->checkBox(0)->selected());
    EXPECT_EQ(scene->checkBox(0)->clip()->currentFrame(), 2);
    tick(0); // curve 1 cannot be switched off
    EXPECT_TRUE(scene->checkBox(0)->selected());

    // The left column: the green strip 65 high, the blank strip 2 below it down to 2 above the bar.
    auto green = scene->baseUI()->getChildByName("left_green");
    auto blank = scene->baseUI()->getChildByName("left_blank");
    auto bottom = scene->baseUI()->getChildByName("bottom_bg");
    EXPECT_DOUBLE_EQ(green->height(), 65);
    EXPECT_DOUBLE_EQ(blank->y(), green->y() + 65 + 2);
    EXPECT_DOUBLE_EQ(blank->y() + blank->height(), 768 - bottom->height() - 2);

    toggleTips();
    EXPECT_TRUE(tipShown(0));
    // The switch shows tips only for ticked curves.
    EXPECT_FALSE(tipShown(1));
    EXPECT_EQ(tipText(0), "(0°,0)");
    EXPECT_EQ(scene->tip(0)->ui()->x(), Chart::ZERO_X);
    EXPECT_EQ(scene->tip(0)->ui()->y(), Chart::ZERO_Y);
    // The tip hangs in the chart's own tip layer, so its x and y compare directly with ZERO_X and
    // ZERO_Y.
    EXPECT_EQ(scene->tip(0)->ui()->parent(), scene->chart()->tipSprite().get());
    EXPECT_EQ(scene->tip(0)->ui()->getChild<rt::TextField>("text")->defaultTextFormat().color, 0x808284u);
}

TEST_F(TrigonometricSceneTest, ATipIsDraggedAlongItsCurveWithinTheChartsHeight) {
    toggleTips();
    // 80 pixels are two cells of 45°.
    dragTip(0, 80);
    EXPECT_EQ(tipText(0), "(90°,1)");
    EXPECT_DOUBLE_EQ(scene->tip(0)->ui()->y(), Chart::ZERO_Y - 80);
    // Counted from where the tip now stands: 90° less four cells is -90°.
    dragTip(0, -160);
    EXPECT_EQ(tipText(0), "(-90°,-1)");
    EXPECT_DOUBLE_EQ(scene->tip(0)->ui()->y(), Chart::ZERO_Y + 80);

    // On the tangent the tip at -90° has no point in the chart: it stays with its text; one cell
    // on it reads -45°.
    choose(0, 2);
    EXPECT_EQ(tipText(0), "(-90°,-1)");
    EXPECT_DOUBLE_EQ(scene->tip(0)->ui()->y(), Chart::ZERO_Y + 80);
    // From -90° one cell on is -45°, where the tangent is -1: the same height as before, but now a
    // true point of the curve.
    dragTip(0, 40);
    EXPECT_EQ(tipText(0), "(-45°,-1)");
    EXPECT_DOUBLE_EQ(scene->tip(0)->ui()->y(), Chart::ZERO_Y + 80);
    // 39 pixels are 43.875°, so the angle is -1.125° and its tangent -0.0196; both are cut toward
    // zero.
    dragTip(0, 39);
    EXPECT_EQ(tipText(0), "(-1°,-0.019)");
}

TEST_F(TrigonometricSceneTest, TheInsideShiftReadsTheFunctionsArgumentInDegrees) {
    toggleTips();
    tick(1);
    EXPECT_TRUE(tipShown(1));
    // Row 1 is the shift inside the function, counted in degrees and starting at 0.
    choose(1, 1);
    EXPECT_EQ(field(1).text(), "0");
    EXPECT_EQ(menuPart("k2")->currentFrame(), 2);
    EXPECT_TRUE(menuPart("k2t")->visible());
    struct Case {
        const char* typed;
        const char* reading;
    };
    for (const Case& c : {Case{"-60", "(-60°,-0.866)"}, Case{"90", "(90°,1)"}, Case{"30", "(30°,0.5)"},
                          Case{"45", "(45°,0.707)"}}) {
        typeK(1, c.typed);
        EXPECT_EQ(tipText(1), c.reading) << c.typed;
        // The tip does not move sideways: only the argument it reads changes with k.
        EXPECT_EQ(scene->tip(1)->ui()->x(), Chart::ZERO_X) << c.typed;
    }
    // The first curve is stroked first and the shifted one over it.
    EXPECT_EQ(drawnColours(), (std::vector<uint32_t>{0x808284, 0x103DA3}));
}

TEST_F(TrigonometricSceneTest, ChoosingATransformationSetsItsRangeStepAndStart) {
    tick(1);
    choose(1, 1); // y = f(x + k)
    arrow(1, rt::Keys::UP);
    EXPECT_EQ(field(1).text(), "10");
    typeK(1, "-400");
    // The field shows the clamped number with the dash, while the curve holds a plain -360.
    EXPECT_EQ(field(1).text(), kDash + "360");
    EXPECT_EQ(scene->curve(1).k, -360);
    EXPECT_EQ(field(1).maxChars(), 4);

    // A new transformation drops the old k and starts at its own value, so -360 becomes 1 and not
    // the nearest end, -10.
    choose(1, 2); // y = k·f(x)
    EXPECT_EQ(field(1).text(), "1");
    EXPECT_EQ(menuPart("k2")->currentFrame(), 1);
    EXPECT_FALSE(menuPart("k2t")->visible());
    typeK(1, "99");
    EXPECT_EQ(field(1).text(), "10");
    EXPECT_EQ(scene->curve(1).k, 10);
    EXPECT_EQ(field(1).maxChars(), 3);
}

TEST_F(TrigonometricSceneTest, ARefusedZeroOpensKWinAndIsNeverDrawn) {
    toggleTips();
    tick(2);
    choose(2, 3); // y = f(k·x), k = 1
    // From 1 down would be the refused 0, so the arrow goes to -1, and back up to 1 the same way.
    arrow(2, rt::Keys::DOWN);
    EXPECT_EQ(field(2).text(), kDash + "1");
    arrow(2, rt::Keys::UP);
    EXPECT_EQ(field(2).text(), "1");
    // Leaves -1 committed, so that the value OK puts back differs from the starting 1.
    arrow(2, rt::Keys::DOWN);

    // The version changes when the curves are redrawn, so an equal number after the refusal shows
    // that nothing was drawn with 0.
    const auto drawn = scene->chart()->mainSprite()->graphics().version();
    typeK(2, "0");
    auto win = topWin<qzMathTrigonometric::KWin>();
    ASSERT_TRUE(win);
    EXPECT_EQ(field(2).text(), "0");
    EXPECT_EQ(scene->chart()->mainSprite()->graphics().version(), drawn);
    // Neither a second commit nor the arrows take the field while the dialog is open.
    arrow(2, rt::Keys::ENTER);
    arrow(2, rt::Keys::UP);
    EXPECT_EQ(field(2).text(), "0");
    // A wheel zoom under the dialog redraws with the committed k.
    input.wheel(700, 400, 1);
    // The text still says 0 while the curve is redrawn at the new scale with -1.
    EXPECT_EQ(scene->curve(2).k, -1);
    EXPECT_EQ(Chart::SCALE_X, 1.25);

    clickCentre(*win->ui()->getChildByName("ok"));
    EXPECT_EQ(win->parent(), nullptr);
    EXPECT_EQ(field(2).text(), kDash + "1");
    // The field takes keys again once the dialog is gone.
    arrow(2, rt::Keys::UP);
    EXPECT_EQ(field(2).text(), "1");
}

TEST_F(TrigonometricSceneTest, ResetPutsBackTheSineAndThePlainShiftOfK) {
    // Changes each kind of state first: tips, boxes, lists and a tip's position.
    toggleTips();
    tick(1);
    tick(2);
    choose(0, 1);
    choose(1, 1);
    choose(2, 3);
    dragTip(0, 80);
    clickCentre(*scene->baseUI()->getChildByName("reset"));

    EXPECT_EQ(drawnColours(), std::vector<uint32_t>{0x808284});
    EXPECT_EQ(scene->curve(0).function, qzMathTrigonometric::Function::Sine);
    for (int n = 1; n < 3; ++n) {
        EXPECT_FALSE(scene->checkBox(n)->selected());
        EXPECT_EQ(scene->list(n)->selectIndex(), 0);
        const auto& settings = scene->kField(n)->settings();
        EXPECT_EQ(settings.minimum, -10);
        EXPECT_EQ(settings.maximum, 10);
        EXPECT_EQ(settings.step, 1);
        // The multiplier chosen for curve 2 refused 0; after the reset no value is refused.
        EXPECT_FALSE(settings.invalid);
        EXPECT_EQ(field(n).maxChars(), 3);
        EXPECT_EQ(field(n).text(), "0");
        EXPECT_FALSE(menuPart("k" + std::to_string(n + 1) + "t")->visible());
    }
    EXPECT_FALSE(scene->tipToggle()->selected());
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(tipShown(n));
        // A hidden tip goes back to the origin too, so it does not reappear at its old place.
        EXPECT_EQ(scene->tip(n)->ui()->x(), Chart::ZERO_X);
        EXPECT_EQ(tipText(n), "(0°,0)");
    }
    // A typed 0 is a plain shift again.
    tick(2);
    typeK(2, "0");
    // The 5 makes the next 0 a real change and not a repeat of what the field holds.
    typeK(2, "5");
    typeK(2, "0");
    EXPECT_FALSE(topWin<qzMathTrigonometric::KWin>());
    EXPECT_EQ(field(2).text(), "0");
    arrow(2, rt::Keys::UP);
    EXPECT_EQ(field(2).text(), "1");
}

TEST_F(TrigonometricSceneTest, TheTangentIsDrawnInPiecesBetweenItsAsymptotes) {
    choose(0, 2);
    int pieces = 0;
    rt::Point at;
    for (const auto& c : scene->chart()->mainSprite()->graphics().commands()) {
        // A MoveTo begins a piece; the jump to it is not a segment and so is not checked.
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) {
            at = m->p;
            ++pieces;
        }
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) {
            // Pixels become cells and then degrees, and the floor below gives the number of the
            // tangent's branch, which must be equal at both ends of a segment.
            const double from = (at.x - Chart::ZERO_X) / Chart::REAL_CELL_WIDTH * 45;
            const double to = (l->p.x - Chart::ZERO_X) / Chart::REAL_CELL_WIDTH * 45;
            EXPECT_EQ(std::floor((from - 90) / 180), std::floor((to - 90) / 180)) << from << " to " << to;
            // The height is held, so no coordinate grows without bound near an asymptote.
            EXPECT_LE(std::abs(l->p.y), 20000);
            at = l->p;
        }
    }
    EXPECT_GE(pieces, 7);
}

TEST_F(TrigonometricSceneTest, ZoomKeepsEachTipAtItsAngleAlsoAtTheLimits) {
    toggleTips();
    dragTip(0, 80);
    auto& zoomOut = *scene->baseUI()->getChildByName("zoomOut");
    auto& zoomIn = *scene->baseUI()->getChildByName("zoomIn");
    // SCALE_X grows when zooming out. At steps of 0.25, as the wheel takes from 1, six clicks
    // reach 2.5, and the other two press against the limit without moving the tip.
    for (int i = 0; i < 8; ++i) {
        clickCentre(zoomOut);
        EXPECT_DOUBLE_EQ(tipCells(0), 2) << Chart::SCALE_X;
        EXPECT_EQ(tipText(0), "(90°,1)");
    }
    EXPECT_EQ(Chart::SCALE_X, 2.5);
    // From 2.5 down to 0.25 is nine such steps, so these clicks also go past the end.
    for (int i = 0; i < 12; ++i) {
        clickCentre(zoomIn);
        EXPECT_DOUBLE_EQ(tipCells(0), 2) << Chart::SCALE_X;
    }
    EXPECT_EQ(Chart::SCALE_X, 0.25);
    EXPECT_EQ(tipText(0), "(90°,1)");
}

TEST_F(TrigonometricSceneTest, LabelsReadDegreesEvery90AndUnitsEveryTwoCells) {
    std::vector<std::string> x, y;
    for (int i = 0; i < scene->chart()->labelLayer()->numChildren(); ++i)
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(scene->chart()->labelLayer()->getChildAt(i))) {
            // The degree sign tells the two axes apart, as both keep their labels in one layer.
            const auto text = t->text();
            (text.find("°") != std::string::npos ? x : y).push_back(text);
        }
    for (const char* label : {"-180°", "-90°", "0°", "90°", "180°"})
        EXPECT_NE(std::find(x.begin(), x.end(), label), x.end()) << label;
    // Only every second cell has a label, so 45°, one cell out, has none.
    EXPECT_EQ(std::find(x.begin(), x.end(), "45°"), x.end());
    for (const char* label : {"1", "-1", "2", "-2"})
        EXPECT_NE(std::find(y.begin(), y.end(), label), y.end()) << label;
}

TEST_F(TrigonometricSceneTest, ASceneAndItsKFieldsAreFreedWhenTheNextStarts) {
    tick(1);
    choose(1, 2);
    // Leaves the dialog open across the switch, so whatever it holds on to has to be let go as
    // well.
    typeK(1, "0");
    ASSERT_TRUE(topWin<qzMathTrigonometric::KWin>());
    std::weak_ptr<TrigonometricScene> old = scene;
    std::weak_ptr<qzMathTrigonometric::NumberText> field = scene->kField(1);
    // The fixture's own reference has to go first, or the old scene could not expire. The member
    // stays null from here on.
    scene.reset();
    AppLib::G::switchScene(AppLib::sceneClass<TrigonometricScene>("qzMathTrigonometric.TrigonometricScene"));
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(field.expired());
}

TEST_F(TrigonometricSceneTest, TheDocumentStartsTheToolAndSavesItsPictureAsTrigonometric) {
    auto main = std::make_shared<qzMathTrigonometric::Main>(false);
    // Takes the fixture's root off the host, so that the document builds its scene on an empty
    // one.
    host->removeChildren();
    host->addChild(main);
    auto started = std::dynamic_pointer_cast<TrigonometricScene>(AppLib::G::curScene());
    ASSERT_TRUE(started);
    EXPECT_EQ(qzMath::Config::type, 4);
    clickCentre(*started->baseUI()->getChildByName("savePhoto"));
    // Saving only asks for a file here; the request waits in the dialog with the name it proposes.
    ASSERT_EQ(saveDialog->pending().size(), 1u);
    EXPECT_EQ(saveDialog->pending()[0].defaultName, "Trigonometric.jpg");
}

} // namespace
