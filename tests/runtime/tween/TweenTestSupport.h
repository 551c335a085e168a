// A virtual clock with its own tween engine installed, and a capture of debug lines.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Timeline.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    // 50 frames a second: ticks 20 ms apart land on whole milliseconds.
    TweenFixture() { clock.setFrameRate(50); }

    static std::shared_ptr<rt::Shape> box(double w = 10, double h = 10) {
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, w, h);
        return shape;
    }
    bool idle() const { return engine->isIdle(); }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::test::DebugCapture debug;
};

} // namespace tweentest
