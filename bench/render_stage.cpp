// Rendering a widened 1365 x 768 stage with 300 shapes, 60 text fields and 20 bitmaps: a full redraw
// (something moved) and an unchanged frame (the last frame is reused).
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Scene {
    rt::VirtualClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1365, 768, clock);
    std::shared_ptr<rt::Shape> mover;

    Scene() {
        auto bg = std::make_shared<rt::Shape>();
        bg->graphics().beginFill(0xF4F6F8);
        bg->graphics().drawRect(0, 0, 1365, 768);
        stage->addChild(bg);
        const uint32_t accents[] = {0x2F6FB3, 0x3B3F8F, 0x2E8B57, 0xE07B1F};
        for (int i = 0; i < 300; ++i) {
            auto s = std::make_shared<rt::Shape>();
            auto& g = s->graphics();
            uint32_t c = accents[i % 4];
            if (i % 3 == 0) g.lineStyle(1, 0x1F2933);
            if (i % 10 == 0)
                g.beginGradientFill(rt::GradientType::Linear, {c, 0xFFFFFF}, {1, 1}, {0, 255},
                                    rt::Gradient::box(48, 48));
            else
                g.beginFill(c, i % 5 == 0 ? 0.6 : 1);
            if (i % 2 == 0)
                g.drawRoundRect(0, 0, 48, 48, 12);
            else
                g.drawCircle(24, 24, 24);
            g.endFill();
            s->setX((i * 67) % 1320);
            s->setY((i * 41) % 720);
            s->setRotation(i % 7 == 0 ? 20 : 0);
            stage->addChild(s);
        }
        auto pixels = rt::BitmapData::create(64, 64, true, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels->setPixel32(x, y, 0xFF000000 | uint32_t(x * 4 << 16 | y * 4 << 8 | 0x80));
        for (int i = 0; i < 20; ++i) {
            auto b = std::make_shared<rt::Bitmap>(pixels, i % 2 == 0);
            b->setX(40 + i * 64);
            b->setY(620);
            if (i % 4 == 0) b->setScaleX(1.5);
            stage->addChild(b);
        }
        for (int i = 0; i < 60; ++i) {
            auto t = std::make_shared<rt::TextField>();
            rt::TextFormat f;
            f.font = "Noto Sans";
            f.size = 16;
            f.color = 0x1F2933;
            t->setDefaultTextFormat(f);
            t->setBox({0, 0, 200, 24});
            t->setText(i % 2 ? "Refraction of light " + std::to_string(i) : "光的折射 " + std::to_string(i));
            t->setX(20 + (i % 6) * 220);
            t->setY(20 + (i / 6) * 58);
            stage->addChild(t);
        }
        mover = std::static_pointer_cast<rt::Shape>(stage->getChildAt(1));
    }
};

void FullRedraw(benchmark::State& state) {
    Scene scene;
    rt::StageRenderer renderer;
    renderer.render(*scene.stage);
    int step = 0;
    for (auto _ : state) {
        scene.mover->setX(step++ % 2 ? 10 : 20);
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

void UnchangedRedraw(benchmark::State& state) {
    Scene scene;
    rt::StageRenderer renderer;
    renderer.render(*scene.stage);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(UnchangedRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
