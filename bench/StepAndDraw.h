// What a frame bench of a module's document shares: the 1024 x 768 stage on the virtual clock with
// its name space and renderer, and the loop of one step of the scene (a tick, a press, a move), then
// the stage drawn as the shells draw it (only where something changed), drawn in full, or not drawn,
// to time the step alone.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>

struct BenchStage {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageRenderer renderer;
};

enum class Draw { Changed, Full, None };

// Scene holds `stage` and `renderer`, as a BenchStage does.
template <class Scene, class Step>
void stepAndDraw(benchmark::State& state, Scene& scene, Draw draw, Step step) {
    for (auto _ : state) {
        step();
        if (draw == Draw::None) continue;
        if (draw == Draw::Full) scene.renderer.invalidate();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
    }
}
