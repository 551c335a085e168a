// A two-state clip: frame 1 off, a chosen frame on (one drawn box can carry a tick per curve
// colour). An accepted click flips it and sends "change"; code writes send nothing, and while
// disabled the box ignores clicks without changing its look.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class MouseEvent;
class MovieClip;
} // namespace rt

namespace qzMath::control {

class CheckBox : public rt::EventDispatcher {
public:
    // An on frame past the clip's last frame only leaves the debug line "checkbox:超出范围".
    CheckBox(std::shared_ptr<rt::MovieClip> clip, int onFrame, bool selected = false);

    bool selected() const { return m_selected; }
    void setSelected(bool on);
    bool enable() const { return m_enable; }
    void setEnable(bool on) { m_enable = on; }

    const std::shared_ptr<rt::MovieClip>& clip() const { return m_clip; }

private:
    void onClick(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> m_clip;
    int m_onFrame;
    bool m_selected{false};
    bool m_enable{true};
};

} // namespace qzMath::control
