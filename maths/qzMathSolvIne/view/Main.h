// The solver's document class, one per edition: the tool's scene class and its settings (type 3).
#pragma once

#include "maths/qzMath/BaseSprite.h"

namespace qzMathSolvIne {

class Main : public qzMath::BaseSprite {
public:
    explicit Main(bool chinese);
    std::string className() const override { return "Main"; }
};

} // namespace qzMathSolvIne
