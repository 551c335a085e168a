// The statistics tool's document object, one source for both editions: a fresh DispersionScene at
// every add to the stage, with the edition's settings.
#pragma once

#include "maths/dispersion/view/DispersionScene.h"
#include "maths/dispersion/view/ToolSettings.h"
#include "maths/qzMath/BaseSprite.h"

namespace dispersion {

class Main : public qzMath::BaseSprite {
public:
    explicit Main(bool chinese)
        : BaseSprite(AppLib::sceneClass<DispersionScene>("dispersion.DispersionScene"),
                     toolSettings(chinese)) {}
    std::string className() const override { return "Main"; }
};

} // namespace dispersion
