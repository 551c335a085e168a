// The wave-front Doppler screen at its busiest: the source at full speed toward larger x, long
// enough for the most fronts on screen with the oldest past a radius of 2,000; one more frame tick
// (street, emission, every front stepped and redrawn into one drawing), then the 1024 x 768 screen
// drawn, as the shells draw it and in full. The document is built from its English art.
#include "physics/qzPhysicsSimE10403/view/Main.h"
#include "physics/qzPhysicsSimE10403/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using namespace qzPhysicsSimE10403;

constexpr int kWarmTicks = 400;

struct Scene : BenchStage {
    std::shared_ptr<Main> doc;

    Scene() {
        rt::installStandardFactories(names);
        registerClasses(names, false);
        if (!names.loadFolder(DOPPLER_WAVES_ASSETS_DIR "/en")) std::abort();
        doc = names.create<Main>(packageOf(false) + ".Main");
        if (!doc) std::abort();
        stage->addChild(doc);
        doc->init();
        doc->content()->setSpeedPercent(1);
        for (int i = 0; i < kWarmTicks; ++i)
            rt::FrameLoop::instance().runFrame();
        double largest = 0;
        for (const auto& front : doc->content()->layer()->fronts())
            largest = std::max(largest, front->r());
        if (largest < 2000) std::abort();
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }
};

void BM_BusiestTickAndRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [] { rt::FrameLoop::instance().runFrame(); });
    state.counters["fronts"] = static_cast<double>(scene.doc->content()->layer()->fronts().size());
}
BENCHMARK(BM_BusiestTickAndRedraw)->Unit(benchmark::kMillisecond);

void BM_BusiestTickAndFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [] { rt::FrameLoop::instance().runFrame(); });
}
BENCHMARK(BM_BusiestTickAndFullRedraw)->Unit(benchmark::kMillisecond);

void BM_BusiestTickAlone(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::None, [] { rt::FrameLoop::instance().runFrame(); });
}
BENCHMARK(BM_BusiestTickAlone)->Unit(benchmark::kMicrosecond);

} // namespace
