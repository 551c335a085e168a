// The law panels of the library: the first law's toggles for the semi-axes a and b and the centre,
// and the second law's sound toggle. A click flips the toggle and sends the panel's MyEvent.
#pragma once

#include "physics/qzPhysicsUI/SelectButton.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <memory>

namespace qzPhysicsSimE10205 {

class law1ControlPanel_23 : public rt::MovieClip {
public:
    void onConstructed() override;
    // Selects all three toggles; sends nothing.
    void reset();

    const std::shared_ptr<qzPhysicsUI::SelectButton>& semiA() const { return semiA_cb; }
    const std::shared_ptr<qzPhysicsUI::SelectButton>& semiB() const { return semiB_cb; }
    const std::shared_ptr<qzPhysicsUI::SelectButton>& centre() const { return centre_cb; }

    std::string className() const override { return "law1ControlPanel_23"; }

private:
    void conChangedHandler(rt::MouseEvent& e);

    std::shared_ptr<qzPhysicsUI::SelectButton> semiA_cb;
    std::shared_ptr<qzPhysicsUI::SelectButton> semiB_cb;
    std::shared_ptr<qzPhysicsUI::SelectButton> centre_cb;
};

class law2ControlPanel_34 : public rt::MovieClip {
public:
    void onConstructed() override;
    // Greys the sound toggle out and makes it deaf, or revives it.
    void lock();
    void unlock();
    // Selects the sound toggle; sends nothing.
    void reset();

    const std::shared_ptr<qzPhysicsUI::SelectButton>& sound() const { return sound_cb; }

    std::string className() const override { return "law2ControlPanel_34"; }

private:
    void conChangedHandler(rt::MouseEvent& e);

    std::shared_ptr<qzPhysicsUI::SelectButton> sound_cb;
};

} // namespace qzPhysicsSimE10205
