// One press of a step button on the black-body screen: the slider steps 25 K, the curve is rebuilt
// (667 samples in a new container, the old one dropped) and the readout rewritten, then the
// 1024 x 768 screen drawn, as the shells draw it and in full. The presses alternate up and down about
// 6500 K. The document is built from its English art.
#include "physics/qzPhysicsSimE10402/view/Main.h"
#include "physics/qzPhysicsSimE10402/view/Registration.h"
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

using namespace qzPhysicsSimE10402;

struct Scene : BenchStage {
    std::shared_ptr<Main> doc;
    std::shared_ptr<qzPhysicsUI::VScrollBar> slider;
    bool up{true};

    Scene() {
        rt::installStandardFactories(names);
        registerClasses(names, false);
        if (!names.loadFolder(BLACKBODY_ASSETS_DIR "/en")) std::abort();
        doc = names.create<Main>(packageOf(false) + ".Main");
        if (!doc) std::abort();
        slider = doc->getChild<qzPhysicsUI::VScrollBar>("slider");
        if (!slider) std::abort();
        stage->addChild(doc);
        doc->init();
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    void press() {
        slider->changeValue(up);
        up = !up;
    }
};

void BM_StepPressAndRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.press(); });
}
BENCHMARK(BM_StepPressAndRedraw)->Unit(benchmark::kMillisecond);

void BM_StepPressAndFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.press(); });
}
BENCHMARK(BM_StepPressAndFullRedraw)->Unit(benchmark::kMillisecond);

void BM_StepPressAlone(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::None, [&] { scene.press(); });
}
BENCHMARK(BM_StepPressAlone)->Unit(benchmark::kMicrosecond);

} // namespace
