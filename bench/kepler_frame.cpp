// The Kepler's-laws screen in the second law at e = 0.7 (the bisection's longest), 100 ticks into a
// lap: one more tick (the orbit point by bisection, a slice filled into a masked layer), then the
// 1024 x 768 screen drawn, as the shells draw it (only where something changed) and in full. The
// document is built from its English art.
#include "physics/qzPhysicsSimE10205/model/Edition.h"
#include "physics/qzPhysicsSimE10205/view/ContentRander.h"
#include "physics/qzPhysicsSimE10205/view/Main.h"
#include "physics/qzPhysicsSimE10205/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace qzPhysicsSimE10205;

constexpr int kWarmTicks = 100;

struct Scene : BenchStage {
    std::shared_ptr<ContentRander> view;

    Scene() {
        rt::installStandardFactories(names);
        registerClasses(names, Edition::English);
        if (!names.loadFolder(KEPLER_ASSETS_DIR "/en")) std::abort();
        auto doc = names.create<Main>(className(Edition::English, "Main"));
        if (!doc) std::abort();
        stage->addChild(doc);
        doc->init();
        view = doc->content();
        view->showLaw(2);
        view->setEccentricity(0.7);
        view->reset();
        view->startAnima();
        clock.advance(kWarmTicks * ContentRander::TICK_MS);
        if (!view->running() || view->allFilled()) std::abort();
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // One tick; a lap that completes starts again, so every tick fills.
    void tick() {
        if (view->allFilled()) {
            view->reset();
            view->startAnima();
        }
        clock.advance(ContentRander::TICK_MS);
    }
};

void BM_SecondLawTickAndRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.tick(); });
}
BENCHMARK(BM_SecondLawTickAndRedraw)->Unit(benchmark::kMillisecond);

void BM_SecondLawTickAndFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.tick(); });
}
BENCHMARK(BM_SecondLawTickAndFullRedraw)->Unit(benchmark::kMillisecond);

void BM_SecondLawTickAlone(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::None, [&] { scene.tick(); });
}
BENCHMARK(BM_SecondLawTickAlone)->Unit(benchmark::kMicrosecond);

} // namespace
