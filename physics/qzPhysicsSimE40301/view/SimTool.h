// The module's grey-out: the grey colour matrix as the only filter and no pointer input (children
// included), or no filter and pointer input back. The runtime has no separate enabled flag; taking
// an object out of pointer input is what keeps its buttons and clips from responding.
#pragma once

#include "physics/qzPhysicsUI/UIController.h"

namespace qzPhysicsSimE40301::sim {

struct SimTool {
    static void unliveToObject(rt::DisplayObject& object) {
        qzPhysicsUI::UIController::enableDisplayObject(object, false);
    }
    static void liveToObject(rt::DisplayObject& object) {
        qzPhysicsUI::UIController::enableDisplayObject(object, true);
    }
};

} // namespace qzPhysicsSimE40301::sim
