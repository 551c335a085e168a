// The layer that draws the fronts: a pool of fronts and the active ones, oldest first, redrawn
// into one vector drawing every frame tick, on the display or off it. Only the arcs inside the
// scene's window are drawn; the frame hides everything else anyway.
#pragma once

#include "physics/qzPhysicsSimE10403/view/ElemPool.h"
#include "physics/qzPhysicsSimE10403/view/Wave.h"
#include "runtime/display/Sprite.h"

#include <deque>
#include <memory>

namespace qzPhysicsSimE10403 {

class WavaRander : public rt::Sprite {
public:
    static constexpr double MAX_R = 1000;

    explicit WavaRander(std::shared_ptr<const WaveMedium> medium);

    // Starts a front at the emission point; the flag is the drift's sign and changes nothing.
    void creatWave(bool positiveDrift);
    // Advances every front, draws them and lets the oldest go once it has left the scene.
    void update();
    // Clears the drawing and returns every front to the pool, the newest first.
    void reset();

    const std::deque<std::shared_ptr<Wave>>& fronts() const { return m_fronts; }
    const ElemPool<Wave>& pool() const { return m_pool; }
    const ElemPool<WaveShape>& shapePool() const { return m_shapePool; }

    std::string className() const override { return "WavaRander"; }

private:
    void onEnterFrame(rt::Event& e);
    void drawFront(rt::Point centre, double r);

    ElemPool<Wave> m_pool;
    std::deque<std::shared_ptr<Wave>> m_fronts;
    ElemPool<WaveShape> m_shapePool;
};

} // namespace qzPhysicsSimE10403
