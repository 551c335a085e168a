// The trigonometric tool's document object in one edition: a maths tool document (type 4) whose
// every start builds a fresh TrigonometricScene.
#pragma once

#include "maths/qzMath/BaseSprite.h"

namespace qzMathTrigonometric {

// Config's type number of this tool: every asset name ends in _4 (and _ce in Chinese).
constexpr int TOOL_TYPE = 4;

class Main : public qzMath::BaseSprite {
public:
    explicit Main(bool chinese);
    std::string className() const override { return "Main"; }
};

} // namespace qzMathTrigonometric
