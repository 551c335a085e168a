// One frame of the flying word game in play: the draw step (three items and the background moving)
// on the frame tick, then the 1024 x 768 screen drawn (the game at 1.28 times), in full and only
// where something changed. Built from the game's own art, with draws of 0, so the bird flies clear.
#include "games/qzFlying/view/FlyingGameView.h"
#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/tween/TweenEngine.h"

#include "bench/StepAndDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr double kFrameMs = 1000.0 / 30; // the shelf's frame rate
constexpr int kRestartBelowSeconds = 10;

struct Scene {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::SoundSystem sound{clock, std::make_unique<rt::NullSoundSink>()};
    rt::SoundSystemScope soundScope{sound};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageRenderer renderer;
    qzGameKit::EnterFrameManagement ticks;
    std::shared_ptr<qzGameKit::QZChange_FlyingMain> wrapper;

    Scene() {
        rt::installStandardFactories(names);
        if (!names.loadFolder(FLYING_ASSETS_DIR)) std::abort();
        wrapper = std::make_shared<qzGameKit::QZChange_FlyingMain>(
            qzGameKit::GameAssets(names, "qz_flg_d9_"), qzFlying::flyingGameViews(ticks, [] { return 0.0; }),
            &ticks);
        wrapper->setScaleX(1.28);
        wrapper->setScaleY(1.28);
        stage->setFrameRate(30);
        startRound();
    }
    // The view leaves its frame-tick list before the list goes.
    ~Scene() {
        stage->removeChildren();
        wrapper.reset();
    }
    qzFlying::FlyingGameView& view() {
        return *std::dynamic_pointer_cast<qzFlying::FlyingGameView>(wrapper->game());
    }
    // A new view, through its voices to play.
    void startRound() {
        stage->removeChildren();
        stage->addChild(wrapper);
        for (int k = 0; k < 600 && !view().isPlay(); ++k)
            clock.advance(kFrameMs);
        if (!view().isPlay()) std::abort();
        renderer.render(*stage);
    }
    void frame(benchmark::State& state) {
        if (view().time() < kRestartBelowSeconds) {
            state.PauseTiming();
            startRound();
            state.ResumeTiming();
        }
        clock.advance(kFrameMs);
    }
};

void BM_FlyingFrameFullRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Full, [&] { scene.frame(state); });
}
BENCHMARK(BM_FlyingFrameFullRedraw)->Unit(benchmark::kMillisecond);

void BM_FlyingFramePartialRedraw(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::Changed, [&] { scene.frame(state); });
}
BENCHMARK(BM_FlyingFramePartialRedraw)->Unit(benchmark::kMillisecond);

// The draw step alone, on the frame tick, without drawing.
void BM_FlyingDrawStep(benchmark::State& state) {
    Scene scene;
    stepAndDraw(state, scene, Draw::None, [&] { scene.frame(state); });
}
BENCHMARK(BM_FlyingDrawStep)->Unit(benchmark::kMicrosecond);

} // namespace
