// Input off and on for the whole game panel: the panel and all its parts together, and so every
// pop-up added on it. The close button on the wrapper stays out of reach of the switch.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace qzGameKit {

inline void switchInput(rt::DisplayObjectContainer& gamePanel, bool on) {
    gamePanel.setMouseEnabled(on);
    gamePanel.setMouseChildren(on);
}

} // namespace qzGameKit
