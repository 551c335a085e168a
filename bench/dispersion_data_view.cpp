// The statistics tool's data view from its English art: building it (300 cells, 300 row numbers,
// the window) and one rubber-band move over all 300 cells (the band alternating between all and
// half, so every move changes highlights).
#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/dispersion/view/DataDiagram.h"
#include "maths/dispersion/view/ToolSettings.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Member order matters here: the clock is declared before the scope and the stage that use it, and
// the name space before the link, so destruction in reverse order ends the users first.
struct Screen {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    std::unique_ptr<AppLib::ModuleLinkScope> link;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> main = std::make_shared<rt::Sprite>();

    Screen() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(DISPERSION_ASSETS_DIR "/en")) std::abort();
        // The link is held by pointer so that it can be made here, after the folder has loaded,
        // and not during member initialization.
        link = std::make_unique<AppLib::ModuleLinkScope>(names, rt::ModuleServices{});
        // The settings have to be applied before build(), which asks Config for the class name of
        // the view.
        qzMath::Config::apply(dispersion::toolSettings(false));
        stage->addChild(root);
        AppLib::G::init(1024, 768, root);
        root->addChild(main);
        auto bottom = std::make_shared<rt::Shape>();
        bottom->setName("bottom_bg");
        bottom->setY(700);
        root->addChild(bottom);
    }
    // The body runs before any member is destroyed, so G is reset while the root and the name
    // space still exist.
    ~Screen() { AppLib::G::resetForTests(); }

    // The previous clip is taken off main before the new one is added, so repeated builds leave a
    // single view on the stage.
    std::shared_ptr<dispersion::DataDiagram> build() {
        auto view = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_dataDiagram"));
        main->removeChildren();
        main->addChild(view);
        return std::make_shared<dispersion::DataDiagram>(view);
    }
};

void BM_BuildDataView(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.build());
}
BENCHMARK(BM_BuildDataView)->Unit(benchmark::kMillisecond);

// The view is built once, outside the timed loop, so only the moves are measured. The flag flips
// before its use: the first move passes 1000, the second 500, the third 1000 again.
void BM_RubberBandMove(benchmark::State& state) {
    Screen screen;
    auto view = screen.build();
    bool all = false;
    for (auto _ : state) {
        all = !all;
        view->band(0, 0, all ? 1000 : 500, 3000);
    }
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMicrosecond);

} // namespace
