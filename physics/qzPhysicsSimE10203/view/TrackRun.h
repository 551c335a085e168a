// A track runner: a clip with an orbit drawing `track` and a moving part `runner` that it puts on an
// ellipse around its own origin for a value of the model clock. A self runner carries a body; a
// deferent runner carries a self runner, so that the epicycle travels along the deferent, and draws
// the planet's trail on a surface of the screen that it is handed at its first init().
#pragma once

#include "physics/qzPhysicsSimE10203/model/Orbit.h"
#include "physics/qzPhysicsSimE10203/model/Runners.h"
#include "physics/qzPhysicsSimE10203/view/TrailCanvas.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10203 {

class TrackRun : public rt::MovieClip {
public:
    explicit TrackRun(const RunnerSpec& spec) : m_spec(spec) {}

    // Finds the parts, takes the halves of the track and the start angle from where the art placed
    // the moving part; a deferent runner then puts its track at the bottom and its self runner above
    // it, and adds its rate to the self runner's when its spec says so. Missing parts leave a debug
    // line and a runner that does nothing.
    void onConstructed() override;

    // Puts the runner at its start angle. A deferent runner keeps the first trail it is given
    // (hidden at once), starts its self runner and empties the trail to begin at the planet.
    void init(std::shared_ptr<rt::Sprite> trail = nullptr);
    // Places the runner for the model clock in ms; a deferent runner also runs its self runner and
    // extends the trail.
    void run(double currentRunTime);
    void setPos(double angle);
    // A new start angle for this and every later init(), taken at once.
    void resetInitAngle(double angle);
    // Adds a rate in radians per millisecond.
    void changeAnglePerFixTime(double angle);
    // The trail restarts empty at the planet; the runner's own track; a deferent runner's epicycle.
    void displayTrail(bool shown);
    void displayTrack(bool shown);
    void displaySelfTrack(bool shown);

    RunType runType() const { return m_spec.runType; }
    int trackA() const { return m_trackA; }
    int trackB() const { return m_trackB; }
    double anglePerFixTime() const { return m_anglePerFixTime; }
    double initAngle() const { return m_initAngle; }
    const std::shared_ptr<rt::DisplayObject>& track() const { return m_track; }
    const std::shared_ptr<rt::DisplayObject>& runner() const { return m_runner; }
    // A deferent runner's self runner; null for a self runner.
    std::shared_ptr<TrackRun> selfRunner() const;
    const std::shared_ptr<rt::Sprite>& trail() const { return m_trail; }
    rt::Point lastDrawPoint() const { return m_lastDrawPoint; }
    // The trail's pen and its segments since it last restarted; (0, 0) and 0 without a trail.
    rt::Point trailPen() const { return m_canvas ? m_canvas->pen() : rt::Point{}; }
    int trailSegments() const { return m_canvas ? m_canvas->segments() : 0; }

    std::string className() const override { return std::string(m_spec.cls); }

private:
    // The planet's position in the trail's coordinates.
    rt::Point getTrailPos() const;
    void drawLastTrialPoint(rt::Point p);
    // The box of the trail's coordinates that the planet can reach.
    rt::Rectangle trailReach() const;

    const RunnerSpec& m_spec;
    std::shared_ptr<rt::DisplayObject> m_track;
    std::shared_ptr<rt::DisplayObject> m_runner;
    int m_trackA{0};
    int m_trackB{0};
    double m_anglePerFixTime{0};
    double m_initAngle{0};
    std::shared_ptr<rt::Sprite> m_trail;
    std::unique_ptr<TrailCanvas> m_canvas;
    rt::Point m_lastDrawPoint;
};

} // namespace qzPhysicsSimE10203
