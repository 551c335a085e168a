// The law panels; see LawPanels.h.
#include "physics/qzPhysicsSimE10205/view/LawPanels.h"

#include "physics/qzPhysicsSimE10205/view/MyEvent.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"

namespace qzPhysicsSimE10205 {

namespace {

// Turns clicks on the panels' toggles into events that carry the new state. Each handler flips its
// toggle first and then reads it, so listeners get the state after the click. Resetting a panel
// only changes its toggles, so the owner must bring the view to the same state itself.
void flip(qzPhysicsUI::SelectButton& toggle) { toggle.setSelect(!toggle.isSelected); }

bool selected(const std::shared_ptr<qzPhysicsUI::SelectButton>& toggle) {
    // A missing toggle counts as off.
    return toggle && toggle->isSelected;
}

} // namespace

void law1ControlPanel_23::onConstructed() {
    centre_cb = rt::part<qzPhysicsUI::SelectButton>(*this, "centre_cb");
    semiB_cb = rt::part<qzPhysicsUI::SelectButton>(*this, "semiB_cb");
    semiA_cb = rt::part<qzPhysicsUI::SelectButton>(*this, "semiA_cb");
    for (const auto& toggle : {centre_cb, semiB_cb, semiA_cb})
        if (toggle)
            toggle->addEventListener(rt::MouseEvent::CLICK, this, &law1ControlPanel_23::conChangedHandler);
}

void law1ControlPanel_23::conChangedHandler(rt::MouseEvent& e) {
    // The current target is the toggle that holds the listener, even when the click landed on
    // something inside it.
    auto* toggle = dynamic_cast<qzPhysicsUI::SelectButton*>(e.currentTarget());
    if (!toggle) return;
    flip(*toggle);
    MyEvent changed(MyEvent::LAW1CONCHANGED);
    // All three states go out on every click: with all on, a click on semiB_cb sends true, false,
    // true.
    changed.showSemiA = selected(semiA_cb);
    changed.showSemiB = selected(semiB_cb);
    changed.showCenter = selected(centre_cb);
    dispatchEvent(changed);
}

void law1ControlPanel_23::reset() {
    for (const auto& toggle : {semiA_cb, semiB_cb, centre_cb})
        if (toggle) toggle->setSelect(true);
}

void law2ControlPanel_34::onConstructed() {
    sound_cb = rt::part<qzPhysicsUI::SelectButton>(*this, "sound_cb");
    if (sound_cb)
        sound_cb->addEventListener(rt::MouseEvent::CLICK, this, &law2ControlPanel_34::conChangedHandler);
}

void law2ControlPanel_34::conChangedHandler(rt::MouseEvent&) {
    // Needs no null test, because the listener exists only when sound_cb was found.
    flip(*sound_cb);
    MyEvent changed(MyEvent::LAW2CONCHANGED);
    changed.playSound_flag = sound_cb->isSelected;
    dispatchEvent(changed);
}

void law2ControlPanel_34::lock() {
    // Locking leaves the selection as it is, so the chosen sound setting lasts through the run.
    if (sound_cb) qzPhysicsUI::UIController::enableDisplayObject(*sound_cb, false);
}

void law2ControlPanel_34::unlock() {
    if (sound_cb) qzPhysicsUI::UIController::enableDisplayObject(*sound_cb, true);
}

void law2ControlPanel_34::reset() {
    if (sound_cb) sound_cb->setSelect(true);
}

} // namespace qzPhysicsSimE10205
