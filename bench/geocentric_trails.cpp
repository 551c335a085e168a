// The geocentric model after ten minutes of its clock (20,000 ticks of 30 ms) with all five trails
// on, each then up to 20,000 segments long: one more tick, then the 1024 x 768 screen drawn, as the
// shells draw it (only where something changed) and in full. The document is built from its English
// art.
#include "physics/qzPhysicsSimE10203/model/Edition.h"
#include "physics/qzPhysicsSimE10203/view/Main.h"
#include "physics/qzPhysicsSimE10203/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace qzPhysicsSimE10203;

constexpr int kWarmTicks = 20000;

struct Scene : BenchStage {

    Scene() {
        rt::installStandardFactories(names);
        registerClasses(names, Edition::English);
        if (!names.loadFolder(GEOCENTRIC_ASSETS_DIR "/en")) std::abort();
        auto doc = names.create<Main>(className(Edition::English, "Main"));
        if (!doc) std::abort();
        stage->addChild(doc);
        doc->init();
        for (const char* box : {"merCb", "venCb", "marsCb", "jupCb", "satCb"}) {
            auto cb = doc->getChild<qzPhysicsUI::SCheckBox>(box);
            if (!cb) std::abort();
            cb->setChecked(true);
        }
        auto start = doc->getChildByName("startButton");
        rt::MouseEvent click(rt::MouseEvent::CLICK, true);
        start->dispatchEvent(click);
        if (!doc->running()) std::abort();
        clock.advance(kWarmTicks * Main::RUN_INTERVAL);
        // Measure nothing less than five drawn trails.
        auto sky = doc->getChild<rt::DisplayObjectContainer>("allStars");
        for (const char* trail : {"merTrail", "venTrail", "marsTrail", "jupTrail", "satTrail"}) {
            auto surface = sky ? sky->getChild<rt::DisplayObjectContainer>(trail) : nullptr;
            auto pixels = surface ? surface->getChildByName("pixels") : nullptr;
            if (!surface || !surface->visible() || !pixels || !pixels->visible()) std::abort();
        }
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }
};

void BM_TickAndRedrawAfter20000Ticks(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.clock.advance(Main::RUN_INTERVAL); });
}
BENCHMARK(BM_TickAndRedrawAfter20000Ticks)->Unit(benchmark::kMillisecond);

void BM_TickAndFullRedrawAfter20000Ticks(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.clock.advance(Main::RUN_INTERVAL); });
}
BENCHMARK(BM_TickAndFullRedrawAfter20000Ticks)->Unit(benchmark::kMillisecond);

} // namespace
