// The fronts' layer; see WavaRander.h.
#include "physics/qzPhysicsSimE10403/view/WavaRander.h"

#include <cmath>
#include <numbers>

namespace qzPhysicsSimE10403 {

// Keeps a queue of expanding fronts and repaints them all on each frame tick. creatWave appends a
// pooled front at the back; update steps and draws each one, then gives the head back to the pool
// once it has left; reset empties the queue. The fronts share one medium, so a change to it also
// steers those already under way.
WavaRander::WavaRander(std::shared_ptr<const WaveMedium> medium)
    : m_pool("Wave", [medium] { return std::make_shared<Wave>(medium); }),
      m_shapePool("WaveShape", [medium] { return std::make_shared<WaveShape>(medium); }) {
    addEventListener(rt::Event::ENTER_FRAME, this, &WavaRander::onEnterFrame);
}

void WavaRander::creatWave(bool) {
    auto front = m_pool.getElem();
    // update() only adds to radius and centre, so a front needs its start values set before it
    // joins the queue.
    front->reset();
    m_fronts.push_back(std::move(front));
}

void WavaRander::update() {
    graphics().clear();
    if (m_fronts.empty()) return;
    graphics().lineStyle(FRONT_LINE, FRONT_COLOUR);
    for (const auto& front : m_fronts) {
        front->update();
        drawFront(front->nowPos(), front->r());
    }
    // Only the head is tested, so one call lets go of at most one front.
    if (m_fronts.front()->isOutStage()) {
        // The front goes back to the pool before the pop, because the pop destroys the queue's
        // pointer to it.
        m_pool.rebackElem(m_fronts.front());
        m_fronts.pop_front();
    }
}

void WavaRander::drawFront(rt::Point centre, double r) {
    const auto arcs = arcsInWindow(centre, r, FRONT_LINE);
    if (arcs.size() == 1 && arcs.front().to - arcs.front().from >= 2 * std::numbers::pi) {
        graphics().drawCircle(centre.x, centre.y, r);
        return;
    }
    auto at = [&](double angle, double reach) {
        return rt::Point{centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)};
    };
    for (const Arc& arc : arcs) {
        // Quarter turns at most, each one cubic whose handles lie along the tangents.
        const int pieces = static_cast<int>(std::ceil((arc.to - arc.from) / (std::numbers::pi / 2)));
        // An arc of 2 rad gives ceil(1.27) = 2 pieces of 1 rad each.
        const double step = (arc.to - arc.from) / pieces;
        // For a quarter turn this is 4/3 * tan(pi/8) * r, about 0.552 r.
        const double handle = 4.0 / 3.0 * std::tan(step / 4) * r;
        const rt::Point start = at(arc.from, r);
        graphics().moveTo(start.x, start.y);
        for (int i = 0; i < pieces; ++i) {
            const double a = arc.from + i * step, b = a + step;
            const rt::Point p = at(a, r), q = at(b, r);
            graphics().cubicCurveTo(p.x - handle * std::sin(a), p.y + handle * std::cos(a),
                                    q.x + handle * std::sin(b), q.y - handle * std::cos(b), q.x, q.y);
        }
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
