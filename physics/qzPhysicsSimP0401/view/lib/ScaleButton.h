#pragma once

#include "CustomButton.h"

namespace qzPhysicsSimP0401::lib {

// A custombutton that keeps its frame whatever the pointer does.
class ScaleButton : public CustomButton {
public:
    void overEffect() override {}
    void outEffect() override {}
    void downEffect() override {}
    std::string className() const override { return "scalebutton"; }
};

} // namespace qzPhysicsSimP0401::lib
