// The fronts' layer; see WavaRander.h.
#include "physics/qzPhysicsSimE10403/view/WavaRander.h"

namespace qzPhysicsSimE10403 {

WavaRander::WavaRander(std::shared_ptr<const WaveMedium> medium)
    : m_pool("Wave", [medium] { return std::make_shared<Wave>(medium); }),
      m_shapePool("WaveShape", [medium] { return std::make_shared<WaveShape>(medium); }) {
    addEventListener(rt::Event::ENTER_FRAME, this, &WavaRander::onEnterFrame);
}

void WavaRander::creatWave(bool) {
    auto front = m_pool.getElem();
    front->reset();
    m_fronts.push_back(std::move(front));
}

void WavaRander::update() {
    graphics().clear();
    if (m_fronts.empty()) return;
    graphics().lineStyle(FRONT_LINE, FRONT_COLOUR);
    for (const auto& front : m_fronts) {
        front->update();
        graphics().drawCircle(front->nowPos().x, front->nowPos().y, front->r());
    }
    if (m_fronts.front()->isOutStage()) {
        m_pool.rebackElem(m_fronts.front());
        m_fronts.pop_front();
    }
}

void WavaRander::reset() {
    graphics().clear();
    while (!m_fronts.empty()) {
        m_pool.rebackElem(m_fronts.back());
        m_fronts.pop_back();
    }
}

void WavaRander::onEnterFrame(rt::Event&) { update(); }

} // namespace qzPhysicsSimE10403
