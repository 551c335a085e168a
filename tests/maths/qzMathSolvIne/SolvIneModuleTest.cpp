// Both bundles of the solver loaded as the shelf loads them, put on a stage under a host, driven by
// pointer clicks through the quadratic with its line, both toggles and >, photographed, and closed
// through the close dialog.
#include "runtime/display/MovieClip.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using physicstest::findDescendant;

// The module stage of the shelf's bundles (tests/physics/support), here with a maths tool.
class SolvIneModule : public physicstest::ModuleStage, public ::testing::TestWithParam<const char*> {
protected:
    SolvIneModule() {
        loadAndShow(KESTROVA_CONTENT_DIR, GetParam());
        if (module && module->numChildren() > 0) scene = module->getChildAt(0);
    }

    std::shared_ptr<rt::DisplayObject> find(const std::string& name) const {
        return findDescendant(module, name);
    }
    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        rt::test::clickCentre(input, *stage, *o);
        clock.advance(20);
    }
    // A list's face, then its row: the rows stand 26 apart from 26 below the face.
    void choose(const std::string& list, int row) {
        auto face = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find(list))->getChildByName("bg");
        click(face);
        const auto box = face->getBounds(stage.get());
        const double y = box.y + 26 * (row + 1) + 13;
        input.move(box.x + 40, y);
        input.press(box.x + 40, y);
        input.release(box.x + 40, y);
        clock.advance(20);
    }

    std::shared_ptr<rt::DisplayObject> scene;
};

TEST_P(SolvIneModule, TheQuadraticSolvedThroughTheMenuIsPhotographedAndTheToolCloses) {
    ASSERT_TRUE(scene) << "the document builds its scene on the stage";
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("BaseScene"), std::string::npos) << line;
    EXPECT_EQ(scene->className(), "SolvIneScene");
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();

    click(find("menu"));
    choose("dl1", 0);
    EXPECT_TRUE(find("condition1")->visible());
    click(find("checkbox2"));
    click(find("icon1"));
    click(find("icon2"));
    choose("dl2", 1);
    // The bundle's classes are its own: the test reads the display tree alone.
    auto crossings = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find("crossLayer"));
    auto solution = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find("solutionLayer"));
    ASSERT_TRUE(crossings && solution);
    EXPECT_TRUE(crossings->visible() && solution->visible());
    ASSERT_EQ(crossings->numChildren(), 2);
    ASSERT_EQ(solution->numChildren(), 2);
    for (const auto& end : solution->childList())
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(end)->currentFrame(), 1)
            << "> leaves the ends open";
    const auto at = crossings->getChildAt(1)->localToGlobal({0, 0});
    input.move(at.x, at.y);
    auto tip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find("tip1"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->getChild<rt::TextField>("text")->text(), "(0.82,2)");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_solution.png"));
    EXPECT_GT(fs::file_size(base + "_solution.png"), 10000u);

    click(find("close"));
    click(find("yes"));
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, SolvIneModule, ::testing::Values("qzMathSolvIne", "qzMathSolvIne_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
