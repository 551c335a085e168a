// One pan step of the trigonometric tool with three tangent curves (y = tan x, tan(x + 30) and
// 2·tan x) and their tips shown: a pointer move over the pressed chart, which moves the origin and
// the tips, redraws the chart and the three curves (a sample per pixel column each), then the
// 1024 x 768 stage rendered. The screen is built from the tool's English library.
#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMath/control/ToggleButton.h"
#include "maths/qzMathTrigonometric/view/Main.h"
#include "maths/qzMathTrigonometric/view/NumberText.h"
#include "maths/qzMathTrigonometric/view/TrigonometricScene.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using qzMathTrigonometric::TrigonometricScene;

struct Screen {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    AppLib::ModuleLinkScope link{names, {}};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::StageRenderer renderer;
    std::shared_ptr<TrigonometricScene> scene;

    Screen() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(TRIGONOMETRIC_ASSETS_DIR)) std::abort();
        qzMath::Config::apply({qzMathTrigonometric::TOOL_TYPE, false, {}, {}});
        stage->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<TrigonometricScene>("bench.TrigonometricScene"));
        scene = std::dynamic_pointer_cast<TrigonometricScene>(AppLib::G::curScene());
        if (!scene) std::abort();
        scene->list(0)->setSelectIndex(2);
        scene->checkBox(1)->setSelected(true);
        scene->list(1)->setSelectIndex(1);
        scene->kField(1)->setValue(30);
        scene->checkBox(2)->setSelected(true);
        scene->list(2)->setSelectIndex(2);
        scene->kField(2)->setValue(2);
        scene->tipToggle()->setSelected(true);
        scene->updateChartAll();
        renderer.render(*stage);
        input.move(700, 400);
        input.press(700, 400);
    }
    ~Screen() { AppLib::G::resetForTests(); }
};

void BM_TrigonometricPanStepWithThreeTangents(benchmark::State& state) {
    Screen screen;
    double travel = 0;
    for (auto _ : state) {
        travel = travel > 200 ? 0 : travel + 1;
        screen.input.move(700 + travel, 400 + travel / 2);
        benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
    }
}
BENCHMARK(BM_TrigonometricPanStepWithThreeTangents)->Unit(benchmark::kMillisecond);

} // namespace
