// A horizontal or vertical slider over a clip placed in the editor (knob `button`, track `bg`) with
// a whole value from 0 to 100. A user's change sends "change"; the end of every drag and every click
// on the track sends "complete". Code writes send nothing.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MouseEvent;
class MovieClip;
class Stage;
} // namespace rt

namespace AppLib::control {

class Slider : public rt::EventDispatcher {
public:
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    // A length of 0 means the clip's own unscaled size along the direction.
    explicit Slider(std::shared_ptr<rt::MovieClip> ui, std::string dir = HORIZONTAL, double len = 0);

    unsigned value() const { return m_value; }
    // Values above 100 count as 100; places the knob.
    void setValue(unsigned value);

    double length() const { return m_len; }
    const std::shared_ptr<rt::DisplayObject>& knob() const { return m_button; }

private:
    bool vertical() const { return m_dir == VERTICAL; }
    double knobPosition() const;
    void placeKnob(double position);
    void valueFromPosition(double position);
    void onTrackClick(rt::MouseEvent& e);
    void onKnobDown(rt::MouseEvent& e);
    void onStageMove(rt::MouseEvent& e);
    void onStageUp(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> m_ui;
    std::shared_ptr<rt::DisplayObject> m_button;
    std::string m_dir;
    double m_len{0};
    unsigned m_value{0};
    double m_dragKnobStart{0};
    double m_dragPointerStart{0};
    std::weak_ptr<rt::Stage> m_dragStage;
};

} // namespace AppLib::control
