// One eye move on the parallax screen: the eye placed and turned, the background placed for it, and
// the 1024 x 768 screen redrawn as the shells draw it, for each of the three backgrounds, the eye
// going from one end of its track to the other. The document is built from its English art.
#include "physics/qzPhysicsSimE10401/view/Main.h"
#include "physics/qzPhysicsSimE10401/view/Registration.h"
#include "physics/qzPhysicsSimE10401/view/book/ResourceManager.h"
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
#include <string>

namespace {

using namespace qzPhysicsSimE10401;

struct Scene : BenchStage {
    std::shared_ptr<Main> doc;

    explicit Scene(const std::string& background) {
        rt::installStandardFactories(names);
        registerClasses(names, "qzPhysicsSimE10401");
        if (!names.loadFolder(PARALLAX_ASSETS_DIR "/en")) std::abort();
        doc = names.create<Main>("qzPhysicsSimE10401.Main");
        if (!doc) std::abort();
        stage->addChild(doc);
        doc->init();
        if (!doc->bookWin()) std::abort();
        doc->bookWin()->setBackground(background);
        renderer.render(*stage);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }
};

void BM_EyeMove(benchmark::State& state, const char* background) {
    Scene scene(background);
    BookWin& win = *scene.doc->bookWin();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        win.moveEyeTo(right ? 600 : 100);
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
    }
}
BENCHMARK_CAPTURE(BM_EyeMove, city, ResourceManager::CITY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EyeMove, forest, ResourceManager::FOREST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EyeMove, grid, ResourceManager::GRID)->Unit(benchmark::kMillisecond);

} // namespace
