// A plain button paired with a highlight clip: the highlight's visibility is the selected state. A
// click flips it and sends "change" on this object; writes from code send nothing.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
class MouseEvent;
} // namespace rt

namespace qzMath::control {

class ToggleButton : public rt::EventDispatcher {
public:
    ToggleButton(std::shared_ptr<rt::DisplayObject> button, std::shared_ptr<rt::DisplayObject> highlight,
                 bool selected = false);

    bool selected() const;
    void setSelected(bool on);

    const std::shared_ptr<rt::DisplayObject>& button() const { return m_button; }
    const std::shared_ptr<rt::DisplayObject>& highlight() const { return m_bg; }

private:
    void onClick(rt::MouseEvent& e);

    std::shared_ptr<rt::DisplayObject> m_button;
    std::shared_ptr<rt::DisplayObject> m_bg;
};

} // namespace qzMath::control
