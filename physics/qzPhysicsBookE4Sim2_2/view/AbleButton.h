// A button drawn by a clip with the frames "able", "unable" and "over": one pointer target with
// the hand cursor, enabled from construction.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzPhysicsBookE4Sim2_2 {

class AbleButton : public rt::MovieClip {
public:
    void onConstructed() override;

    // "able" and pressable, or "unable" and out of pointer input.
    void setAble(bool able);
    // From now on the pointer entering shows "over" and leaving shows "able".
    void setRollEffect();

    bool able() const { return m_able; }

    std::string className() const override { return "AbleButton"; }

private:
    void onRollOver(rt::MouseEvent& e);
    void onRollOut(rt::MouseEvent& e);

    bool m_able{true};
    bool m_rollEffect{false};
};

} // namespace qzPhysicsBookE4Sim2_2
