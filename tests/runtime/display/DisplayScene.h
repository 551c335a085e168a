// The small scene that the hit and input tests share:
//   stage
//     below  (sprite, 0..100 x 0..100)
//     box    (sprite, nothing drawn itself)
//       inner (sprite, 0..50 x 0..50)
//       deco  (shape, 50..100 x 0..50)
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"

#include <memory>
#include <string>

// The position goes into the drawing and not into the sprite, which stays at 0, 0, so local and
// stage coordinates are the same as long as no test moves anything.
inline std::shared_ptr<rt::Sprite> filledSprite(const std::string& name, double x, double y, double w,
                                                double h, double alpha = 1) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

struct DisplayScene {
    // The order of the members matters: the stage is built with the clock and the input with the
    // stage.
    rt::VirtualClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300, clock);
    std::shared_ptr<rt::Sprite> below = filledSprite("below", 0, 0, 100, 100);
    std::shared_ptr<rt::Sprite> box = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> inner = filledSprite("inner", 0, 0, 50, 50);
    std::shared_ptr<rt::Shape> deco = std::make_shared<rt::Shape>();
    rt::StageInput input{stage};

    DisplayScene() {
        stage->setName("stage");
        box->setName("box");
        deco->graphics().beginFill(0);
        deco->graphics().drawRect(50, 0, 50, 50);
        // Added first, so it lies under box. The children of box cover only its upper half; at y
        // from 50 to 100 a point meets below alone.
        stage->addChild(below);
        stage->addChild(box);
        box->addChild(inner);
        box->addChild(deco);
    }
};
