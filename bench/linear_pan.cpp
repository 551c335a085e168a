// One pan step of the linear-programming tool with the six default rows, all four layers and the
// objective on: a pointer move of one point on the pressed chart (grid, lines, vertices, outline,
// hatching, lattice dots and the target redrawn), then the 1024 x 768 stage rendered. The scene is
// built from the tool's English library and driven by pointer clicks as the user drives it.
#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/Chart.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMathLinear/view/LinearScene.h"
#include "maths/qzMathLinear/view/Menu.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Screen {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    AppLib::ModuleLinkScope link{names, {}};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::StageRenderer renderer;
    std::shared_ptr<qzMathLinear::LinearScene> scene;

    void click(const std::shared_ptr<rt::DisplayObject>& part) {
        if (!part) std::abort();
        const auto b = part->getBounds(stage.get());
        input.move(b.x + b.width / 2, b.y + b.height / 2);
        input.press(b.x + b.width / 2, b.y + b.height / 2);
        input.release(b.x + b.width / 2, b.y + b.height / 2);
    }

    Screen() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(LINEAR_ASSETS_DIR "/en")) std::abort();
        qzMath::Config::apply({1, false, {}, {}});
        stage->addChild(root);
        AppLib::G::init(1024, 768, root);
        AppLib::G::switchScene(AppLib::sceneClass<qzMathLinear::LinearScene>("bench.LinearScene"));
        scene = std::dynamic_pointer_cast<qzMathLinear::LinearScene>(AppLib::G::curScene());
        if (!scene) std::abort();
        const auto& menu = scene->menu()->ui();
        click(scene->baseUI()->getChildByName("menu"));
        for (const char* box :
             {"checkbox1", "checkbox2", "checkbox3", "checkbox4", "checkbox5", "checkbox6", "checkboxp"})
            click(menu->getChildByName(box));
        for (int i = 1; i <= 4; ++i)
            click(scene->sceneUI()->getChildByName("icon" + std::to_string(i)));
        if (scene->menu()->vertexList().size() != 6) std::abort();
        input.move(900, 600);
        input.press(900, 600);
        renderer.render(*stage);
    }
    ~Screen() {
        input.release(900, 600);
        AppLib::G::resetForTests();
        qzMath::Chart::resetForTests();
    }
};

void BM_LinearPanStepWithSixRowsAndEveryLayer(benchmark::State& state) {
    Screen screen;
    double travel = 0;
    for (auto _ : state) {
        travel = travel > 60 ? 0 : travel + 1;
        screen.input.move(900 - travel, 600 - travel / 2);
        benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
    }
}
BENCHMARK(BM_LinearPanStepWithSixRowsAndEveryLayer)->Unit(benchmark::kMillisecond);

} // namespace
