// The scene; see ContentRander.h.
#include "physics/qzPhysicsSimE10403/view/ContentRander.h"

#include "runtime/assets/Part.h"

namespace qzPhysicsSimE10403 {

ContentRander::ContentRander() = default;

void ContentRander::onConstructed() {
    m_medium->growSpeed = GROW_SPEED;
    setSpeedPercent(0);
    if (auto mark = rt::part(*this, "waveOriginPos_mc")) m_medium->origin = {mark->x(), mark->y()};
    if (auto car = rt::part<rt::MovieClip>(*this, "car"))
        m_flashLight = rt::part<rt::MovieClip>(*car, "flashLight_mc");
    m_street1 = rt::part(*this, "street1_mc");
    m_street2 = rt::part(*this, "street2_mc");
    m_layer = std::make_shared<WavaRander>(m_medium);
    addChild(m_layer);
    // Zero is a multiple of TRIGGER_FRAME, so the first tick sends a front at once; after reset
    // the counter is 1 and the first front comes on the eighth tick.
    m_count = 0;
    addEventListener(rt::Event::ENTER_FRAME, this, &ContentRander::onEnterFrame);
    for (const auto& strip : {m_street1, m_street2})
        if (strip) strip->setCacheAsBitmap(true);
}

void ContentRander::setSpeedPercent(double p) {
    const SpeedSetting setting = speedSetting(p);
    m_speedPercent = setting.speedPercent;
    m_speed = setting.drift;
    // The layer was built on this same medium, so the new drift reaches it without another call.
    m_medium->moveSpeed = setting.drift;
    m_streetSpeed = setting.streetSpeed;
}

void ContentRander::reset() {
    setSpeedPercent(0);
    m_count = 1;
    if (m_flashLight) m_flashLight->gotoAndPlay(1);
    if (m_layer) m_layer->reset();
}

void ContentRander::onEnterFrame(rt::Event&) {
    if (m_street1 && m_street2) {
        // Only street1 is moved by the speed; street2 is always placed from it, so the two cannot
        // drift apart. At rest placeStrips returns nothing and both stay put.
        m_street1->setX(m_street1->x() + m_streetSpeed);
        if (auto placed = placeStrips(m_streetSpeed, m_street1->x(), m_street1->width())) {
            m_street1->setX(placed->street1);
            m_street2->setX(placed->street2);
        }
    }
    const Emission step = emissionStep(m_count);
    m_count = step.count;
    // The flag is true when the fronts drift toward larger x, that is, for a negative source
    // speed.
    if (step.emit && m_layer) m_layer->creatWave(m_medium->moveSpeed > 0);
}

} // namespace qzPhysicsSimE10403
