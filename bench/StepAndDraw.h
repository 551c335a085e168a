// The loop of a frame bench: one step of the scene (a tick, a press, a move), then the stage drawn
// as the shells draw it (only where something changed), drawn in full, or not drawn, to time the
// step alone. Scene holds `stage` and `renderer`.
#pragma once

#include <benchmark/benchmark.h>

enum class Draw { Changed, Full, None };

template <class Scene, class Step>
void stepAndDraw(benchmark::State& state, Scene& scene, Draw draw, Step step) {
    for (auto _ : state) {
        step();
        if (draw == Draw::None) continue;
        if (draw == Draw::Full) scene.renderer.invalidate();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
    }
}
