// Both bundles of the Doppler-of-sound module loaded as the shelf loads them, put on a stage under a
// host with a silent sound system, driven by pointer clicks, photographed during a drive-by, and
// closed through their close button.
#include "physics/qzPhysicsSimE10404/model/DriveBy.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

class DopplerSoundModule : public ::testing::TestWithParam<const char*> {
protected:
    DopplerSoundModule() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam());
        if (module) showModule(*host, module, clock);
    }

    void click(const std::string& name) {
        auto o = findDescendant(module, name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    bool shown(const std::string& name) const { return findDescendant(module, name)->visible(); }
    // The clock and the frame loop together, a frame every 40 ms.
    void run(double ms) {
        for (double t = 0; t < ms; t += 40) {
            clock.advance(40);
            rt::FrameLoop::instance().runFrame();
        }
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::SoundSystem sound{clock, std::make_unique<rt::NullSoundSink>()};
    rt::SoundSystemScope soundScope{sound};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

// Pictures for the docs and the catalogue: the fire engine approaching the listener at speed 5.
TEST_P(DopplerSoundModule, DrivesAVehiclePastPhotographsItAndCloses) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    click("firebtn");
    click("dialButton");
    EXPECT_TRUE(shown("resetButton"));
    EXPECT_FALSE(shown("dialButton"));
    // p = 40 after 134 ticks of 33.3 ms.
    run(134 * qzPhysicsSimE10404::tickPeriodMs(5));
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string shot = (dir / GetParam()).string() + "_driveby.png";
    EXPECT_TRUE(rt::saveStagePng(*stage, shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
    run(8000);
    EXPECT_TRUE(shown("dialButton"));
    EXPECT_FALSE(shown("resetButton"));
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, DopplerSoundModule,
                         ::testing::Values("qzPhysicsSimE10404", "qzPhysicsSimE10404_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
