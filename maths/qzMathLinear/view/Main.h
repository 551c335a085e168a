// The tool's document object, one per edition: the linear scene on the graphing frame as type 1.
#pragma once

#include "maths/qzMath/BaseSprite.h"

#include <string>

namespace rt {
class NameSpace;
}

namespace qzMathLinear {

class Main : public qzMath::BaseSprite {
public:
    explicit Main(bool chinese);
    std::string className() const override { return "Main"; }
};

// The edition's package: "qzMathLinear", with "_ce" in the Chinese edition.
std::string packageOf(bool chinese);
// The document class under the edition's name.
void registerClasses(rt::NameSpace& names, bool chinese);

} // namespace qzMathLinear
