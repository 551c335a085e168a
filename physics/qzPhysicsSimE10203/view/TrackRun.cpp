// A track runner; see TrackRun.h.
#include "physics/qzPhysicsSimE10203/view/TrackRun.h"

#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace qzPhysicsSimE10203 {

// Measures the track once at construction, then places the moving part from an absolute clock
// value, so no error adds up over the ticks. init() returns to the start angle and run() follows
// the clock; a deferent runner passes both on to its self runner and then reads the planet's
// position for the trail. The canvas exists only after an init() that had both a trail and a self
// runner, and the trail code depends on it.
void TrackRun::onConstructed() {
    m_track = rt::part(*this, "track");
    m_runner = rt::part(*this, "runner");
    if (m_track) {
        m_trackA = trackHalf(m_track->width());
        m_trackB = trackHalf(m_track->height());
    }
    // The namespace is spelled out because the member of the same name hides the free function.
    m_anglePerFixTime = qzPhysicsSimE10203::anglePerFixTime(m_spec.timeType, m_spec.timePerRound);
    if (m_runner) m_initAngle = std::atan2(m_runner->y(), m_runner->x());
    if (m_spec.runType == RunType::Deferent && m_track && m_runner) {
        setChildIndex(m_track, 0);
        setChildIndex(m_runner, 1);
        if (m_spec.fixChange) {
            // The self runner must have set its own rate before this, or its assignment would wipe
            // out the addition. The deferent moves its child without turning it, so the sum makes
            // the self runner's period count relative to the deferent: for Mercury about 0.003475
            // + 0.000335 = 0.003810.
            if (auto self = selfRunner()) self->changeAnglePerFixTime(m_anglePerFixTime);
        }
    }
    if (!m_spec.debugLine.empty()) rt::debug(m_spec.debugLine);
}

// Also null when the moving part is missing or is not a TrackRun.
std::shared_ptr<TrackRun> TrackRun::selfRunner() const {
    if (m_spec.runType != RunType::Deferent) return nullptr;
    return std::dynamic_pointer_cast<TrackRun>(m_runner);
}

void TrackRun::init(std::shared_ptr<rt::Sprite> trail) {
    setPos(m_initAngle);
    if (m_spec.runType != RunType::Deferent) return;
    auto self = selfRunner();
    // m_trail is set before the canvas is built because trailReach() converts into its
    // coordinates.
    if (!m_trail && trail && self) {
        m_trail = std::move(trail);
        m_trail->setVisible(false);
        m_canvas = std::make_unique<TrailCanvas>(*m_trail, trailReach());
    }
    // Both runners must stand at their start angles before the trail's first point is taken.
    if (self) self->init();
    if (m_canvas) {
        const rt::Point p0 = getTrailPos();
        m_canvas->restart(p0);
        m_lastDrawPoint = p0;
    }
}

void TrackRun::run(double currentRunTime) {
    setPos(runAngle(m_initAngle, currentRunTime, m_anglePerFixTime));
    if (m_spec.runType != RunType::Deferent) return;
    auto self = selfRunner();
    if (!self) return;
    self->run(currentRunTime);
    if (m_canvas) drawLastTrialPoint(getTrailPos());
}

void TrackRun::setPos(double angle) {
    if (!m_runner) return;
    const OrbitPoint p = ellipsePoint(m_trackA, m_trackB, angle);
    m_runner->setX(p.x);
    m_runner->setY(p.y);
}

void TrackRun::resetInitAngle(double angle) {
    m_initAngle = angle;
    setPos(angle);
}

void TrackRun::changeAnglePerFixTime(double angle) { m_anglePerFixTime += angle; }

// run() goes on drawing while the trail is hidden, so the restart drops what was gathered unseen.
void TrackRun::displayTrail(bool shown) {
    if (!m_canvas) return;
    m_canvas->restart(getTrailPos());
    m_trail->setVisible(shown);
}

void TrackRun::displayTrack(bool shown) {
    if (m_track) m_track->setVisible(shown);
}

void TrackRun::displaySelfTrack(bool shown) {
    if (auto self = selfRunner()) self->displayTrack(shown);
}

// Needs the self runner and the trail; callers make sure of both by testing m_canvas first.
rt::Point TrackRun::getTrailPos() const {
    const auto self = selfRunner();
    const auto& planet = self->runner();
    const rt::Point local = planet ? rt::Point{planet->x(), planet->y()} : rt::Point{0, 0};
    return m_trail->globalToLocal(self->localToGlobal(local));
}

// Steps of 0.06 draw nothing however many follow each other; a later step of 0.2 then draws one
// line from the pen across them all.
void TrackRun::drawLastTrialPoint(rt::Point p) {
    // Compared with the previous tick's position, not the last point drawn: the next longer step
    // is drawn from the pen, so the trail stays one unbroken line.
    if (stepDrawsTrail({m_lastDrawPoint.x, m_lastDrawPoint.y}, {p.x, p.y})) m_canvas->lineTo(p);
    m_lastDrawPoint = p;
}

rt::Rectangle TrackRun::trailReach() const {
    // The planet stays within the deferent's half plus the epicycle's, about this runner's origin;
    // the box's corners go through the stage's coordinates into the trail's.
    const auto self = selfRunner();
    // Halves of 150 and 40 give 192; the last 2 leave room for the line's width.
    const double reach = std::max(m_trackA, m_trackB) + std::max(self->trackA(), self->trackB()) + 2;
    const auto into = [this](double x, double y) { return m_trail->globalToLocal(localToGlobal({x, y})); };
    const rt::Point a = into(-reach, -reach), b = into(reach, -reach), c = into(-reach, reach),
                    d = into(reach, reach);
    // The trail may be turned or scaled against this runner, so the box is taken around all four
    // corners.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

} // namespace qzPhysicsSimE10203
