// The CT scanning's two hot paths, from its English art: one scan of the skull at the picture's size
// (the part drawn, its pixels counted, the strip's columns filled), and one frame of the 1024 x 768
// screen with 20 strips in the picture while the ring turns, drawn in full and (as the shells draw)
// only where something changed.
#include "physics/qzPhysicsSimE40301/model/Edition.h"
#include "physics/qzPhysicsSimE40301/view/Main.h"
#include "physics/qzPhysicsSimE40301/view/ScanResult.h"
#include "physics/qzPhysicsSimE40301/view/XRay.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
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

using namespace qzPhysicsSimE40301;

constexpr Edition EN = Edition::English;

struct Scene : BenchStage {
    std::shared_ptr<Main> doc;
    std::shared_ptr<rt::MovieClip> part;
    std::shared_ptr<ScanResult> picture;
    std::shared_ptr<XRay> ring;

    Scene() {
        rt::installStandardFactories(names);
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        names.registerClass(className(EN, "Main"), [] { return std::make_shared<Main>(EN); });
        names.registerClass<XRay>(className(EN, "XRay"));
        names.registerClass<ScanResult>(className(EN, "ScanResult"));
        names.registerClass<qzPhysicsUI::SCheckBox>(className(EN, "sim.SCheckBox"));
        if (!names.loadFolder(CT_ASSETS_DIR "/en")) std::abort();
        doc = names.create<Main>(className(EN, "Main"));
        if (!doc) std::abort();
        stage->addChild(doc);
        doc->init();
        part = std::dynamic_pointer_cast<rt::MovieClip>(doc->getChildByName("part"));
        picture = std::dynamic_pointer_cast<ScanResult>(doc->getChildByName("scanResult"));
        ring = std::dynamic_pointer_cast<XRay>(doc->getChildByName("xRay"));
        if (!part || !picture || !ring) std::abort();
        part->gotoAndStop(ScanResult::SKULL_TYPE);
    }
    ~Scene() { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }
};

void BM_OneScanAtThePicturesSize(benchmark::State& state) {
    Scene scene;
    int angle = 0;
    for (auto _ : state) {
        auto drawing = ScanResult::drawPart(*scene.part, angle, scene.picture->paramA());
        auto strip = ScanResult::stripOf(*drawing, scene.picture->paramA(), scene.part->currentFrameLabel());
        benchmark::DoNotOptimize(strip->data());
        angle = (angle + 17) % 360;
    }
}
BENCHMARK(BM_OneScanAtThePicturesSize)->Unit(benchmark::kMillisecond);

// The ring turns by 3 degrees a frame over a picture of state.range(0) strips (20 the most, 0 the
// baseline of the same screen without them).
void frameWithStrips(benchmark::State& state, bool full) {
    Scene scene;
    for (int k = 0; k < state.range(0); ++k)
        scene.picture->scan(*scene.part, 18 * k);
    scene.renderer.render(*scene.stage);
    double rotation = 0;
    for (auto _ : state) {
        rotation += 3;
        scene.ring->setRotation(rotation);
        if (full) scene.renderer.invalidate();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
    }
}

void BM_RingTurnsOverStripsFullRedraw(benchmark::State& state) { frameWithStrips(state, true); }
BENCHMARK(BM_RingTurnsOverStripsFullRedraw)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_RingTurnsOverStripsPartialRedraw(benchmark::State& state) { frameWithStrips(state, false); }
BENCHMARK(BM_RingTurnsOverStripsPartialRedraw)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// The frame of the 20th scan of a series: the strip made and added to 19, the ring turned by a step,
// the screen drawn as the shells draw (the picture's composed layer is made again).
void BM_FrameOfTheTwentiethScan(benchmark::State& state) {
    Scene scene;
    for (int k = 0; k < 19; ++k)
        scene.picture->scan(*scene.part, 18 * k);
    scene.renderer.render(*scene.stage);
    for (auto _ : state) {
        scene.ring->setRotation(342);
        scene.picture->scan(*scene.part, 342);
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
        state.PauseTiming();
        scene.picture->imageContainer()->removeChildAt(19);
        scene.ring->setRotation(0);
        scene.renderer.render(*scene.stage);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameOfTheTwentiethScan)->Unit(benchmark::kMillisecond);

} // namespace
