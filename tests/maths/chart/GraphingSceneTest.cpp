/*
 * Runs the graphing screen as a user would: the test fixture puts a TestGraphScene on the stage,
 * and the tests send it clicks, wheel notches, drags and stage sizes. Results are read back from
 * the chart's static settings, from the scene's named parts and from the scene's count of
 * drawChart calls, which tells a redraw from a mere change of values. The chart's settings are
 * static and outlive a scene, so the base fixture resets them before and after a test, and a test
 * may start the scene again to see what a new one inherits.
 */
#include "tests/maths/chart/GraphingFixture.h"

#include "maths/AppLib/Helper.h"
#include "maths/qzMath/CloseWin.h"
#include "maths/qzMath/GraphWin.h"
#include "runtime/display/MovieClip.h"
#include "runtime/render/StageRenderer.h"

#include <cmath>
#include <filesystem>

namespace mathstest {
namespace {

using qzMath::Chart;

class GraphingSceneTest : public GraphingFixture {
protected:
    GraphingSceneTest() { start(); }
    // Switches G to a new TestGraphScene, so a second call within a test stands for the tool being
    // opened again, and the member then points at the new scene. The function has to stay void:
    // ASSERT_NE returns from the function it stands in.
    void start() {
        AppLib::G::switchScene(AppLib::sceneClass<TestGraphScene>("test.TestGraphScene"));
        scene = std::dynamic_pointer_cast<TestGraphScene>(AppLib::G::curScene());
        ASSERT_NE(scene, nullptr);
    }
    // The name must be one the scene has, since the result is dereferenced without a check.
    rt::DisplayObject& part(const std::string& name) { return *scene->part(name); }
    void clickPart(const std::string& name) { clickCentre(part(name)); }
    // A point inside the chart area, clear of the side menu.
    rt::Point inChart() const { return {700, 400}; }
    void wheel(int delta) {
        auto p = inChart();
        input.wheel(p.x, p.y, delta);
    }
    // Looks at the topmost child alone, so a non-null result says that the window is there and
    // also in front. A null means that the top child is of another type, not that the window is
    // nowhere in the scene.
    template <class T> std::shared_ptr<T> topWin() const {
        return std::dynamic_pointer_cast<T>(scene->getChildAt(scene->numChildren() - 1));
    }

    std::shared_ptr<TestGraphScene> scene;
};

// Static settings left by an earlier tool must not leak into a new scene, so they are spoiled
// first and the scene is started over them. The rest checks the layout that the start leaves
// behind.
TEST_F(GraphingSceneTest, BuildFitsTheFrameAndStartsFromThePlainPlane) {
    Chart::SCALE_X_VALUE = 45;
    Chart::SCALE_Y_VALUE = 0.5;
    Chart::X_UNIT = "°";
    Chart::Y_UNIT = "u";
    start(); // a later start of the same tool, after the trigonometric settings
    EXPECT_EQ(Chart::SCALE_X_VALUE, 1);
    EXPECT_EQ(Chart::SCALE_Y_VALUE, 1);
    EXPECT_EQ(Chart::X_UNIT, "");
    EXPECT_EQ(Chart::Y_UNIT, "");

    const auto& mask = *scene->chartMask();
    const auto& menuBg = part("menu_bg");
    EXPECT_EQ(mask.x(), menuBg.x());
    EXPECT_EQ(mask.y(), menuBg.y());
    // The mask begins at the side menu's corner and stops 2 points short of the stage's right
    // edge; below, it stops 2 points short of the bottom bar.
    EXPECT_DOUBLE_EQ(mask.width(), 1024 - mask.x() - 2);
    EXPECT_DOUBLE_EQ(mask.height(), 768 - mask.y() - 2 - part("bottom_bg").height());
    EXPECT_EQ(scene->chart()->x(), mask.x());
    EXPECT_EQ(scene->chart()->mask(), scene->chartMask());
    EXPECT_DOUBLE_EQ(part("left_orange").height(), 135);
    EXPECT_EQ(part("left_green").y(), 342);
    EXPECT_EQ(Chart::ZERO_X, mask.width() / 2);
    EXPECT_EQ(Chart::ZERO_Y, mask.height() / 2);
    EXPECT_TRUE(scene->xSelected());
    EXPECT_TRUE(scene->ySelected());
    // A lower bound on purpose: the test asks that the start draws, not how often.
    EXPECT_GE(scene->draws, 1);

    // The tablet's moves, against the parts as the library places them.
    auto original = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_common"));
    const auto& close = part("close");
    const auto& oldClose = *original->getChildByName("close");
    EXPECT_EQ(close.x(), oldClose.x() - 40);
    EXPECT_EQ(close.y(), oldClose.y() - 10);
    EXPECT_EQ(close.scaleX(), 3);
    // Help is placed from the close button after that one has moved, so its x depends on the order
    // of the two moves, while its y is counted from its own place in the library.
    EXPECT_EQ(part("help").x(), close.x() - 60);
    EXPECT_EQ(part("help").y(), original->getChildByName("help")->y() - 10);
    EXPECT_EQ(part("help").scaleY(), 3);
    for (const char* hidden : {"min", "max", "restore", "help", "saveFile", "openFile"})
        EXPECT_FALSE(part(hidden).visible()) << hidden;
    // The side menu is closed at the first addition.
    EXPECT_FALSE(part("menu_bg").visible());
    EXPECT_FALSE(scene->_menuUI->visible());
}

// On this screen zoomIn lowers the scale and zoomOut raises it, by 0.25 a click. The cell is 40
// points times the scale, so 0.75 gives 30 and 1.25 gives 50, and the interval drops from 2 to 1
// when the scale reaches 2.
TEST_F(GraphingSceneTest, ZoomStepsFollowTheTable) {
    struct Step {
        const char* button;
        double scale, cell;
        int every;
    };
    // The rows are one continuous walk from scale 1, since the state carries over from click to
    // click; a row moved or taken out changes what the later ones should expect.
    for (const Step& s :
         {Step{"zoomIn", 0.75, 30, 2}, Step{"zoomIn", 0.5, 20, 2}, Step{"zoomOut", 0.75, 30, 2},
          Step{"zoomOut", 1, 40, 2}, Step{"zoomOut", 1.25, 50, 2}, Step{"zoomOut", 1.5, 60, 2},
          Step{"zoomOut", 1.75, 70, 2}, Step{"zoomOut", 2, 80, 1}}) {
        clickPart(s.button);
        // Exact comparison holds here because multiples of a quarter have an exact binary form.
        EXPECT_EQ(Chart::SCALE_X, s.scale);
        EXPECT_EQ(Chart::SCALE_Y, s.scale);
        EXPECT_EQ(Chart::REAL_CELL_WIDTH, s.cell);
        EXPECT_EQ(Chart::REAL_CELL_HEIGHT, s.cell);
        EXPECT_EQ(Chart::SCALE_X_INTERVAL, s.every);
    }
}

// With both axes lit a step is taken by both or by neither. At 2.5 x can go no higher, so y has to
// stay at 2 as well, or the ratio of 2.5 to 2 would be lost.
TEST_F(GraphingSceneTest, ZoomKeepsTheRatioWithBothAxesAndMovesOnlyTheLitOne) {
    Chart::SCALE_X = 2.5;
    Chart::SCALE_Y = 2;
    Chart::resetCell();
    const int draws = scene->draws;
    clickPart("zoomOut");
    EXPECT_EQ(Chart::SCALE_Y, 2);
    // A step that is refused must not redraw either.
    EXPECT_EQ(scene->draws, draws);

    clickPart("x1"); // only y lit
    EXPECT_FALSE(scene->xSelected());
    // With x dark, y climbs alone from 2 to 2.25 and 2.5, and the third click finds it at the
    // upper limit.
    for (double expected : {2.25, 2.5, 2.5}) {
        clickPart("zoomOut");
        EXPECT_EQ(Chart::SCALE_X, 2.5);
        EXPECT_EQ(Chart::SCALE_Y, expected);
    }
    clickPart("y1"); // neither lit: the plane stays
    clickPart("zoomIn");
    EXPECT_EQ(Chart::SCALE_X, 2.5);
    EXPECT_EQ(Chart::SCALE_Y, 2.5);

    // Lights both axes again and puts both scales at 1, which the lower limit's check needs: x at
    // 0.25 can go no lower, so y must stay at 1.
    clickPart("reset");
    Chart::SCALE_X = 0.25;
    Chart::resetCell();
    clickPart("zoomIn");
    EXPECT_EQ(Chart::SCALE_Y, 1);
}

// The size of the wheel's delta does not count: 3 gives a single step from 1 to 1.25, and -1 takes
// it back. A delta of 0 has no sign, so it neither steps nor redraws.
TEST_F(GraphingSceneTest, WheelZoomsByItsSignAlsoUnderADialogOrOverTheMenu) {
    wheel(3);
    EXPECT_EQ(Chart::SCALE_X, 1.25);
    wheel(-1);
    EXPECT_EQ(Chart::SCALE_X, 1);
    const int draws = scene->draws;
    wheel(0);
    EXPECT_EQ(scene->draws, draws);

    clickPart("menu");
    EXPECT_TRUE(part("menu_bg").visible());
    input.wheel(part("menu_bg").x() + 20, 300, 1);
    EXPECT_EQ(Chart::SCALE_X, 1.25);

    clickPart("close");
    ASSERT_NE(topWin<qzMath::CloseWin>(), nullptr);
    wheel(1);
    EXPECT_EQ(Chart::SCALE_X, 1.5);
}

// The offset runs from the point of the press. The two moves end 50 right and 20 down, and the
// origin shifts by just that; adding up the offsets of both moves would give 80 and 10. The marker
// in the tip layer goes along, from 100, 50 to 150, 70.
TEST_F(GraphingSceneTest, DraggingTheChartMovesTheOriginAndTheTipLayer) {
    auto marker = std::make_shared<rt::Sprite>();
    marker->setX(100);
    marker->setY(50);
    scene->chart()->tipSprite()->addChild(marker);
    const double zx = Chart::ZERO_X, zy = Chart::ZERO_Y;
    auto p = inChart();
    input.move(p.x, p.y);
    input.press(p.x, p.y);
    input.move(p.x + 30, p.y - 10);
    input.move(p.x + 50, p.y + 20);
    EXPECT_EQ(Chart::ZERO_X, zx + 50);
    EXPECT_EQ(Chart::ZERO_Y, zy + 20);
    EXPECT_EQ(marker->x(), 150);
    EXPECT_EQ(marker->y(), 70);
    input.move(20, 20); // over the tool bar
    input.release(20, 20);
    EXPECT_EQ(Chart::ZERO_X, zx + 20 - p.x); // followed the pointer there
    const double endX = Chart::ZERO_X;
    input.move(500, 500);
    EXPECT_EQ(Chart::ZERO_X, endX);
}

TEST_F(GraphingSceneTest, ResetLightsBothAxesAndCentresTheOriginWithoutRedrawing) {
    clickPart("zoomOut");
    clickPart("x1");
    Chart::ZERO_X = -300;
    // Read after the zoom and the axis click, so that redraws caused by those two do not count
    // against the reset.
    const int draws = scene->draws;
    clickPart("reset");
    EXPECT_TRUE(scene->xSelected());
    EXPECT_EQ(Chart::SCALE_X, 1);
    EXPECT_EQ(Chart::SCALE_Y, 1);
    EXPECT_EQ(Chart::REAL_CELL_WIDTH, 40);
    EXPECT_EQ(Chart::ZERO_X, scene->chartMask()->width() / 2);
    EXPECT_EQ(Chart::ZERO_Y, scene->chartMask()->height() / 2);
    EXPECT_EQ(scene->draws, draws);
}

TEST_F(GraphingSceneTest, KeepersFollowTheStageSize) {
    stage->setSize(1280, 800);
    EXPECT_DOUBLE_EQ(part("top_bg").width(), 1280);
    EXPECT_DOUBLE_EQ(part("bottom_bg").width(), 1280);
    EXPECT_DOUBLE_EQ(part("bottom_bg").y() + part("bottom_bg").height(), 800);
    EXPECT_DOUBLE_EQ(scene->chartMask()->width(), 1280 - scene->chartMask()->x() - 2);
    EXPECT_DOUBLE_EQ(scene->chartMask()->height(),
                     800 - scene->chartMask()->y() - 2 - part("bottom_bg").height());
    auto original = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_common"));
    // The close button keeps its distance from the right edge: its library place, less the 40 of
    // the tablet's move, plus the 256 by which 1280 exceeds 1024.
    EXPECT_DOUBLE_EQ(part("close").x(), original->getChildByName("close")->x() - 40 + 256);
}

TEST_F(GraphingSceneTest, HiddenSceneIgnoresTheStageAndAReplacedOneStopsListening) {
    host->removeChild(root); // the host hides the tool
    const int draws = scene->draws;
    wheel(1);
    stage->setSize(1100, 700);
    EXPECT_EQ(Chart::SCALE_X, 1);
    EXPECT_EQ(scene->draws, draws);
    stage->setSize(1024, 768);

    host->addChild(root); // shown again: a fresh scene, the old one destroyed
    // Keeps the replaced scene alive, so that its draw count can still be read after the new one
    // has taken its place.
    auto old = scene;
    start();
    wheel(1);
    // The scale is shared, so an old scene that still listened would add a second step for the
    // same notch and leave 1.5.
    EXPECT_EQ(Chart::SCALE_X, 1.25); // one step per notch
    EXPECT_EQ(old->draws, draws);
}

// G keeps the last scene to the bundle's end, past the program's stage: letting go of it then must
// not reach the freed stage (the sanitizer build sees the touch).
TEST_F(GraphingSceneTest, ASceneThatOutlivesItsStageLetsGoWithoutTouchingIt) {
    auto shortStage = std::make_shared<rt::Stage>(1024, 768, clock);
    auto shortRoot = std::make_shared<rt::Sprite>();
    shortStage->addChild(shortRoot);
    AppLib::G::init(1024, 768, shortRoot);
    start();
    // The order is the point of the test: the root leaves while the stage still exists, then the
    // stage is let go, and the scene is destroyed last.
    shortStage->removeChild(shortRoot);
    shortStage.reset();
    scene->destroy();
    SUCCEED();
}

TEST_F(GraphingSceneTest, CopyPutsTheChartAreaOnTheClipboardThenConfirms) {
    clickPart("copyPhoto");
    auto bitmap = clipboard->bitmap();
    ASSERT_TRUE(bitmap.has_value());
    // A bitmap has whole pixels, so a fractional mask size is cut down.
    EXPECT_EQ(bitmap->width, static_cast<int>(std::floor(scene->chartMask()->width())));
    EXPECT_EQ(bitmap->height, static_cast<int>(std::floor(scene->chartMask()->height())));
    EXPECT_NE(topWin<qzMath::GraphWin>(), nullptr);
    // The chart must still wear its mask once the picture is taken, or it would show beyond the
    // chart area.
    EXPECT_EQ(scene->chart()->mask(), scene->chartMask());
}

// Refuses a picture without storing it, which is how the scene meets a failed copy.
class RefusingClipboard : public rt::MemoryClipboard {
public:
    bool setBitmap(const rt::ClipboardBitmap&) override { return false; }
};

TEST_F(GraphingSceneTest, NoConfirmationWhenTheClipboardRefuses) {
    AppLib::ModuleLinkScope refusing{ns, {std::make_shared<RefusingClipboard>(), saveDialog, memory}};
    clickPart("copyPhoto");
    EXPECT_EQ(topWin<qzMath::GraphWin>(), nullptr);
    EXPECT_TRUE(debug.contains("clipboard"));
}

TEST_F(GraphingSceneTest, SaveOffersAJpegUnderTheToolsName) {
    clickPart("savePhoto");
    ASSERT_EQ(saveDialog->pending().size(), 1u);
    EXPECT_EQ(saveDialog->pending()[0].defaultName, "a.jpg");
    const auto& bytes = saveDialog->pending()[0].bytes;
    ASSERT_GT(bytes.size(), 2u);
    // 0xFF 0xD8 is the marker that opens a JPEG stream, so these two bytes tell the format without
    // decoding the picture.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    scene->_saveFileName = "Linear";
    clickPart("savePhoto");
    EXPECT_EQ(saveDialog->pending()[1].defaultName, "Linear.jpg");
}

TEST_F(GraphingSceneTest, NoPictureOfAnAreaUnderOnePoint) {
    // The mask ends 2 points before the stage's edge, so this width leaves it 2.5 - 2 = 0.5 points
    // wide, which is no whole pixel.
    stage->setSize(scene->chartMask()->x() + 2.5, 768);
    EXPECT_EQ(scene->chartPicture(), nullptr);
    scene->copyPhotoClickHandler();
    EXPECT_FALSE(clipboard->bitmap().has_value());
    EXPECT_TRUE(debug.contains("no picture"));
}

// The screen after a pan and a zoom step, then with the side menu open.
TEST_F(GraphingSceneTest, Photograph) {
    // Pans by writing the origin, 120 points left and 60 down. The test checks that the pictures
    // could be written and leaves their content to the eye.
    Chart::ZERO_X -= 120;
    Chart::ZERO_Y += 60;
    clickPart("zoomIn");
    const std::filesystem::path dir = std::filesystem::path(KESTROVA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt::saveStagePng(*stage, (dir / "maths-graphing.png").string()));
    clickPart("menu");
    EXPECT_TRUE(rt::saveStagePng(*stage, (dir / "maths-graphing-menu.png").string()));
}

} // namespace
} // namespace mathstest
