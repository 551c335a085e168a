// One pan step of the common graphing screen at scale 0.25 (the most grid lines and numbers): the
// origin moved by one point, Chart::draw through updateChartAll with an empty drawChart, then the
// 1024 x 768 stage rendered. The screen is built from the chart fixture library (a tool of type 3).
#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/BaseScene.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

struct Screen {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    AppLib::ModuleLinkScope link{names, {}};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::StageRenderer renderer;
    std::shared_ptr<qzMath::BaseScene> scene;

    Screen() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(CHART_FIXTURE_DIR)) std::abort();
        qzMath::Config::apply({3, false, {}, {}});
        stage->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<qzMath::BaseScene>("bench.BaseScene"));
        scene = std::dynamic_pointer_cast<qzMath::BaseScene>(AppLib::G::curScene());
        if (!scene) std::abort();
        scene->resetClickHandler();
        qzMath::Chart::SCALE_X = qzMath::Chart::SCALE_Y = 0.25;
        qzMath::Chart::resetCell();
        scene->updateChartAll();
        renderer.render(*stage);
    }
    ~Screen() { AppLib::G::resetForTests(); }
};

void BM_ChartPanStepAtQuarterScale(benchmark::State& state) {
    Screen screen;
    double travel = 0;
    for (auto _ : state) {
        travel = travel > 200 ? 0 : travel + 1;
        qzMath::Chart::ZERO_X = 437 + travel;
        qzMath::Chart::ZERO_Y = 332 + travel / 2;
        screen.scene->updateChartAll();
        benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
    }
}
BENCHMARK(BM_ChartPanStepAtQuarterScale)->Unit(benchmark::kMillisecond);

} // namespace
