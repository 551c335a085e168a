// The slider; see Slider.h.
#include "maths/AppLib/control/Slider.h"

#include "maths/AppLib/control/SliderMath.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace AppLib::control {

// The knob is looked up through m_ui, not the moved-from ui; this relies on m_ui being declared
// before m_button.
Slider::Slider(std::shared_ptr<rt::MovieClip> ui, std::string dir, double len)
    : m_ui(std::move(ui)), m_button(m_ui->getChildByName("button")), m_dir(std::move(dir)), m_len(len) {
    // Positions are in the clip's own coordinates, so its scale is divided out: 300 wide at scale
    // 1.5 gives a length of 200.
    if (m_len == 0) m_len = vertical() ? m_ui->height() / m_ui->scaleY() : m_ui->width() / m_ui->scaleX();
    // Without a knob the track gets no listener either, but setValue still stores its value.
    if (!m_button) {
        rt::debug("Slider: the slider clip holds no knob button");
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(m_button)) {
        clip->setButtonMode(true);
        clip->setUseHandCursor(true);
    }
    m_button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Slider::onKnobDown);
    if (auto track = m_ui->getChildByName("bg"))
        track->addEventListener(rt::MouseEvent::CLICK, this, &Slider::onTrackClick);
}

void Slider::setValue(unsigned value) {
    m_value = std::min(value, 100u);
    // Goes past valueFromPosition, the one place that sends CHANGE.
    placeKnob(knobPositionFor(m_value, m_len, vertical()));
}

double Slider::knobPosition() const {
    if (!m_button) return 0;
    return vertical() ? m_button->y() : m_button->x();
}

void Slider::placeKnob(double position) {
    if (!m_button) return;
    if (vertical())
        m_button->setY(position);
    else
        m_button->setX(position);
}

void Slider::valueFromPosition(double position) {
    const unsigned value = sliderValueAt(position, m_len, vertical());
    // Moves within one whole value send nothing: on a length of 200, positions 100 and 101 both
    // give 50.
    if (value == m_value) return;
    m_value = value;
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void Slider::onTrackClick(rt::MouseEvent& e) {
    // The pointer is brought into the clip's coordinates, the units m_len is measured in.
    const rt::Point local = m_ui->globalToLocal({e.stageX(), e.stageY()});
    const double position = clampToTrack(vertical() ? local.y : local.x, m_len);
    placeKnob(position);
    valueFromPosition(position);
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

void Slider::onKnobDown(rt::MouseEvent& e) {
    rt::Stage* stage = m_ui->stage();
    if (!stage) return;
    // Knob and pointer starts are both kept, so the knob moves by the pointer's travel and does
    // not jump to it when pressed.
    m_dragKnobStart = knobPosition();
    m_dragPointerStart = vertical() ? e.stageY() : e.stageX();
    auto shared = stage->self<rt::Stage>();
    m_dragStage = shared;
    // The stage is listened to because the pointer can leave the knob during a drag.
    shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Slider::onStageMove);
    shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Slider::onStageUp);
    e.stopPropagation();
}

void Slider::onStageMove(rt::MouseEvent& e) {
    const double travel = (vertical() ? e.stageY() : e.stageX()) - m_dragPointerStart;
    const double scale = vertical() ? m_ui->scaleY() : m_ui->scaleX();
    // Travel is in stage units: 40 at scale 2 moves the knob 20. Measuring from the start of the
    // drag, not from the last move, keeps knob and pointer aligned after the pointer has overshot
    // an end.
    const double position = clampToTrack(m_dragKnobStart + travel / scale, m_len);
    placeKnob(position);
    valueFromPosition(position);
}

void Slider::onStageUp(rt::MouseEvent& e) {
    // The stage is held weakly and may be gone by now; COMPLETE is sent either way.
    if (auto stage = m_dragStage.lock()) {
        stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Slider::onStageMove);
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &Slider::onStageUp);
    }
    m_dragStage.reset();
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
    e.stopPropagation();
}

} // namespace AppLib::control
