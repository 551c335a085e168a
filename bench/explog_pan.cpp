// One pan step of the exponential and logarithmic graphs tool with three logarithms drawn and their
// tips shown: the origin moved by one point, the chart and the three curves redrawn through
// updateChartAll, then the 1024 x 768 stage rendered. The scene is built from the tool's English art.
#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathExpLog/view/ExpLogScene.h"
#include "maths/qzMathExpLog/view/NumberText.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using qzMath::Chart;

struct Screen {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    AppLib::ModuleLinkScope link{names, {}};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::StageRenderer renderer;
    std::shared_ptr<qzMathExpLog::ExpLogScene> scene;

    Screen() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(EXPLOG_ASSETS_DIR "/en")) std::abort();
        qzMath::Config::apply({2, false, {}, {}});
        stage->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<qzMathExpLog::ExpLogScene>("bench.ExpLogScene"));
        scene = std::dynamic_pointer_cast<qzMathExpLog::ExpLogScene>(AppLib::G::curScene());
        if (!scene) std::abort();
        // The logarithm to the base 2, f(x + 3) and f(-x) beside it, every tip shown.
        scene->downList(0)->setSelectIndex(1);
        scene->downList(1)->setSelectIndex(1);
        scene->field(1)->setValue(3);
        scene->downList(2)->setSelectIndex(3);
        scene->field(2)->setValue(-1);
        scene->checkBox(1)->setSelected(true);
        scene->checkBox(2)->setSelected(true);
        scene->tipToggle()->setSelected(true);
        scene->updateChartAll();
        renderer.render(*stage);
    }
    ~Screen() {
        AppLib::G::resetForTests();
        Chart::resetForTests();
    }
};

void BM_ExpLogPanStepWithThreeLogarithms(benchmark::State& state) {
    Screen screen;
    double travel = 0;
    for (auto _ : state) {
        travel = travel > 200 ? 0 : travel + 1;
        Chart::ZERO_X = 436 + travel;
        Chart::ZERO_Y = 331 + travel / 2;
        screen.scene->updateChartAll();
        benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
    }
}
BENCHMARK(BM_ExpLogPanStepWithThreeLogarithms)->Unit(benchmark::kMillisecond);

} // namespace
