// Pointer input costs: one bubbling event through a 10-deep tree, and a press hit testing 1,000 shapes.
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BubblingThroughTenLevels(benchmark::State& state) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(800, 600, clock);
    std::shared_ptr<rt::DisplayObjectContainer> parent = stage;
    int heard = 0;
    for (int depth = 0; depth < 10; ++depth) {
        auto s = std::make_shared<rt::Sprite>();
        s->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++heard; });
        parent->addChild(s);
        parent = s;
    }
    for (auto _ : state) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true, 10, 10);
        parent->dispatchEvent(e);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BubblingThroughTenLevels);

void PressOverThousandShapes(benchmark::State& state) {
    rt::VirtualClock clock;
    auto stage = std::make_shared<rt::Stage>(800, 600, clock);
    // A grid of 40 x 25 squares; the press lands on the bottom-most one, so every shape is tested.
    for (int i = 0; i < 1000; ++i) {
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(0x808080);
        shape->graphics().drawRect(0, 0, 18, 18);
        shape->setX((i % 40) * 20);
        shape->setY((i / 40) * 20);
        stage->addChild(shape);
    }
    rt::StageInput input(stage);
    int downs = 0;
    stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++downs; });
    for (auto _ : state)
        input.press(5, 5);
    benchmark::DoNotOptimize(downs);
}
BENCHMARK(PressOverThousandShapes);

} // namespace
