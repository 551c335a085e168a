// One frame of the pressurised-water reactor while it runs: the steam generator lit, the rods-down
// timeline half way (6.5 s of 13, the water half tinted, the steam and the lamp fading), every
// running clip stepping, then the 1024 x 768 screen drawn, in full and (as the shells draw) only
// where something changed. Built from the module's English art.
#include "physics/qzPhysicsSimP0401/model/Edition.h"
#include "physics/qzPhysicsSimP0401/view/Reactor.h"
#include "physics/qzPhysicsSimP0401/view/lib/CustomButton.h"
#include "physics/qzPhysicsSimP0401/view/lib/Highlight.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/tween/TweenEngine.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace qzPhysicsSimP0401;

constexpr double kFrameMs = 1000.0 / 30; // the shelf's frame rate
constexpr double kHalfWayMs = 6500;
constexpr double kRestartAfterSeconds = 9; // well before the fades end at 13 s

struct Scene {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    rt::StageRenderer renderer;
    std::shared_ptr<Reactor> doc;

    Scene() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        names.registerClass(documentClassName(Edition::English),
                            [] { return std::make_shared<Reactor>(Edition::English); });
        names.registerClass<lib::CustomButton>(className(Edition::English, "lib.custombutton"));
        names.registerClass<lib::Highlight>(className(Edition::English, "lib.highlight"));
        if (!names.loadFolder(REACTOR_ASSETS_DIR "/en")) std::abort();
        doc = names.create<Reactor>(documentClassName(Edition::English));
        if (!doc) std::abort();
        stage->setFrameRate(30);
        stage->addChild(doc);
        doc->init();
        input.move(436, 290); // the steam generator lit
        lowerHalfWay();
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // From the start: the control button pressed and 6.5 s run.
    void lowerHalfWay() {
        doc->init();
        clock.advance(500);
        input.move(860, 714);
        input.press(860, 714);
        input.release(860, 714);
        input.move(436, 290);
        clock.advance(kHalfWayMs);
        renderer.render(*stage);
    }
    // One frame; past 9 s the sequence starts again, outside the timing.
    void frame(benchmark::State& state) {
        if (doc->rodsDownTimeline()->time() > kRestartAfterSeconds) {
            state.PauseTiming();
            lowerHalfWay();
            state.ResumeTiming();
        }
        clock.advance(kFrameMs);
    }
};

void BM_RunningPlantLoweringFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.frame(state); });
}
BENCHMARK(BM_RunningPlantLoweringFullRedraw)->Unit(benchmark::kMillisecond);

void BM_RunningPlantLoweringPartialRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.frame(state); });
}
BENCHMARK(BM_RunningPlantLoweringPartialRedraw)->Unit(benchmark::kMillisecond);

// The baseline: the plant running at its start, nothing lit and no sequence.
void BM_RunningPlantAtStartFullRedraw(benchmark::State& state) {
    Scene scene;
    scene.doc->init();
    scene.input.move(4, 760);
    scene.clock.advance(500);
    stepAndDraw(state, scene, Draw::Full, [&] { scene.clock.advance(kFrameMs); });
}
BENCHMARK(BM_RunningPlantAtStartFullRedraw)->Unit(benchmark::kMillisecond);

} // namespace
