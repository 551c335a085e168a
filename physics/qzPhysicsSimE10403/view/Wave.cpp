// The wave fronts; see Wave.h.
#include "physics/qzPhysicsSimE10403/view/Wave.h"

namespace qzPhysicsSimE10403 {

// Moves a front by a fixed amount per call, not per elapsed time, so its pace follows the rate of
// the calls. WaveShape wraps such a front and turns its state into scale and position.
void Wave::reset() {
    m_r = 0;
    m_nowPos = m_medium->origin;
}

void Wave::update() {
    m_r += m_medium->growSpeed;
    m_nowPos.x += m_medium->moveSpeed;
}

bool Wave::isOutStage() const { return hasLeft(m_nowPos.x, m_r, m_medium->origin.x); }

WaveShape::WaveShape(std::shared_ptr<const WaveMedium> medium) : m_wave(std::move(medium)) {
    graphics().lineStyle(FRONT_LINE, FRONT_COLOUR);
    graphics().drawCircle(0, 0, Origin_R);
}

void WaveShape::reset() {
    m_wave.reset();
    setScaleX(0);
    setScaleY(0);
}

void WaveShape::update() {
    m_wave.update();
    // With Origin_R at 1000, a radius of 250 gives a scale of 0.25.
    setScaleX(m_wave.r() / Origin_R);
    setScaleY(m_wave.r() / Origin_R);
    setX(m_wave.nowPos().x);
    setY(m_wave.nowPos().y);
}

} // namespace qzPhysicsSimE10403
