// One frame of the radioactive decay's unstable nucleus: the 42 balls' hop tweens stepped by one
// frame interval, then the 1024 x 768 screen drawn, in full and (as the shells draw) only where the
// balls were and are. The document is built from its English art with the machine's uniform source.
#include "physics/qzPhysicsBook5Sim2_2/model/Edition.h"
#include "physics/qzPhysicsBook5Sim2_2/view/Ball.h"
#include "physics/qzPhysicsBook5Sim2_2/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/tween/TweenEngine.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace qzPhysicsBook5Sim2_2;

constexpr double kFrameMs = 1000.0 / 30; // the shelf's frame rate

struct Scene {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageRenderer renderer;

    Scene() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        names.registerClass(className(Edition::English, "Main"),
                            [] { return std::make_shared<Main>(Edition::English); });
        names.registerClass<Ball>(className(Edition::English, "Ball"));
        if (!names.loadFolder(DECAY_ASSETS_DIR "/en")) std::abort();
        auto doc = names.create<Main>(className(Edition::English, "Main"));
        if (!doc) std::abort();
        stage->setFrameRate(30);
        stage->addChild(doc);
        doc->init();
        clock.advance(500);
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }
};

void BM_UnstableNucleusFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.clock.advance(kFrameMs); });
}
BENCHMARK(BM_UnstableNucleusFullRedraw)->Unit(benchmark::kMillisecond);

void BM_UnstableNucleusPartialRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.clock.advance(kFrameMs); });
}
BENCHMARK(BM_UnstableNucleusPartialRedraw)->Unit(benchmark::kMillisecond);

} // namespace
