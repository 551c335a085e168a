// Both bundles of the equal loudness loaded as the shelf loads them, put on a stage under a host,
// driven by the pointer through a whole curve (reference, check, the points, one dropped on the bin,
// plot) and photographed.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

// Values of a curve of equal loudness at the reference's 20, left to right; 0 marks the point that
// is dropped on the bin.
constexpr int CURVE[16] = {64, 53, 44, 37, 31, 26, 22, 20, 20, 19, 0, 13, 17, 26, 37, 52};
constexpr double BOTTOM = 652.5, UNIT = 3.95;

class LoudnessModule : public ::testing::TestWithParam<const char*> {
protected:
    LoudnessModule() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam());
        if (module) showModule(*host, module, clock);
    }
    ~LoudnessModule() override {
        module.reset();
        host->removeChildren();
    }

    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(module->getChildByName(name));
    }
    std::shared_ptr<rt::DisplayObject> point(int n) const { return part("dragPoint" + std::to_string(n)); }
    std::string boxText(int n) const {
        auto box = part<rt::DisplayObjectContainer>("valueBox" + std::to_string(n));
        return std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("txt"))->text();
    }
    void click(const std::string& name) {
        clickCentre(input, *stage, *part(name));
        clock.advance(50);
    }
    void drag(int n, double toY) {
        const double x = point(n)->x(), y = point(n)->y();
        input.move(x, y);
        input.press(x, y);
        clock.advance(100);
        input.move(x, toY);
        clock.advance(100);
        input.release(x, toY);
    }
    // Sets the reference, checks, sets every point of the curve and drops point 11 on the bin.
    void drawCurve(const std::string& photoOfTheBin = "") {
        drag(8, BOTTOM - 20 * UNIT);
        click("checkButton");
        for (int n = 1; n <= 16; ++n)
            if (n != 8) drag(n, BOTTOM - CURVE[n - 1] * UNIT);
        const double x = point(11)->x(), y = point(11)->y();
        input.move(x, y);
        input.press(x, y);
        clock.advance(2000);
        const rt::Rectangle bin = part("removeSmybol")->getBounds(stage.get());
        input.move(bin.x + bin.width / 2, bin.y + bin.height / 2);
        clock.advance(50);
        if (!photoOfTheBin.empty()) {
            EXPECT_TRUE(rt::saveStagePng(*stage, photoOfTheBin));
        }
        input.release(bin.x + bin.width / 2, bin.y + bin.height / 2);
        clock.advance(50);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound =
        std::make_unique<rt::SoundSystem>(clock, std::make_unique<rt::NullSoundSink>());
    rt::SoundSystemScope soundScope{*sound};
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

TEST_P(LoudnessModule, ACurveDrawnByThePointerEndsPlottedAndCloseGoesBack) {
    ASSERT_TRUE(module);
    drawCurve();
    EXPECT_FALSE(point(11)->visible());
    EXPECT_EQ(boxText(8), "20");
    EXPECT_EQ(boxText(1), "64");
    EXPECT_EQ(boxText(16), "52");
    click("plotButton");
    EXPECT_TRUE(part("clearButton")->visible());
    EXPECT_FALSE(part("plotButton")->visible());
    EXPECT_FALSE(part<rt::Sprite>("lineContainer")->graphics().empty());
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    for (const auto& line : debug.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("no sound"), std::string::npos) << line;
    }
}

// Writes pictures of the screen for the docs: the start, a point over the bin, and a plotted curve.
TEST_P(LoudnessModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    drawCurve(base + "_bin.png");
    click("plotButton");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_plot.png"));
    EXPECT_GT(fs::file_size(base + "_plot.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, LoudnessModule,
                         ::testing::Values("qzPhysicsBookE4Sim2_2", "qzPhysicsBookE4Sim2_2_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
