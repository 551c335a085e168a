// A clip button with the frames "able" and "unable" that can be switched off.
#pragma once

#include "runtime/display/MovieClip.h"

#include <string>

namespace qzMathCommon {

class AbleButton : public rt::MovieClip {
public:
    // The one pointer target, with the hand cursor, able.
    void onConstructed() override;

    // "able" and clickable, or "unable" and out of pointer input.
    void setAble(bool able);

    std::string className() const override { return "qzMathCommon.AbleButton"; }
};

} // namespace qzMathCommon
