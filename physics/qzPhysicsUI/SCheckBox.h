// A two-frame check box (frame 1 unchecked, frame 2 checked) that toggles on a click and sends
// "cb_change" on every write of `checked`, changed or not, by the user or by code.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzPhysicsUI {

class SCheckBox : public rt::MovieClip {
public:
    // One pointer target with the hand cursor; writes `checked` false; listens for its own clicks.
    // The name space runs it once the frames exist; code that builds a box by hand calls it.
    void onConstructed() override;

    bool checked() const { return m_checked; }
    // Shows the frame and sends "cb_change" on the box before returning; it does not bubble.
    void setChecked(bool value);

    std::string className() const override { return "SCheckBox"; }

private:
    void onClick(rt::MouseEvent& e);

    bool m_checked{false};
};

} // namespace qzPhysicsUI
