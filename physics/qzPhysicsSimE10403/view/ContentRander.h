// The scene: the street under a source that stands still on the screen, the source's flashing
// light, and the fronts' layer on top. Every frame tick, running or not, the street moves at the
// source's speed and a front is sent out every TRIGGER_FRAME ticks. The values every front shares
// belong to this scene alone, so two scenes of one bundle never drift each other's fronts.
#pragma once

#include "physics/qzPhysicsSimE10403/model/Waves.h"
#include "physics/qzPhysicsSimE10403/view/WavaRander.h"
#include "runtime/display/MovieClip.h"

#include <memory>

namespace qzPhysicsSimE10403 {

class ContentRander : public rt::MovieClip {
public:
    ContentRander();

    // The source's speed as a fraction of full speed in [-1, 1], positive toward larger x.
    void setSpeedPercent(double p);
    // The fronts' drift per tick; a written value is taken per second and moves nothing else.
    double speed() const { return m_speed; }
    void setSpeed(double perSecond) { m_speed = perSecond / SPEED_MULTI; }
    // At rest, the emission counter at 1, the light flashing from its start, no fronts.
    void reset();

    double speedPercent() const { return m_speedPercent; }
    double streetSpeed() const { return m_streetSpeed; }
    int count() const { return m_count; }
    const WaveMedium& medium() const { return *m_medium; }
    const std::shared_ptr<WavaRander>& layer() const { return m_layer; }
    const std::shared_ptr<rt::DisplayObject>& street1() const { return m_street1; }
    const std::shared_ptr<rt::DisplayObject>& street2() const { return m_street2; }

    std::string className() const override { return "ContentRander"; }

protected:
    void onConstructed() override;

private:
    void onEnterFrame(rt::Event& e);

    std::shared_ptr<WaveMedium> m_medium = std::make_shared<WaveMedium>();
    double m_speed{0};
    double m_speedPercent{1};
    double m_streetSpeed{0};
    int m_count{0};
    std::shared_ptr<WavaRander> m_layer;
    std::shared_ptr<rt::DisplayObject> m_street1;
    std::shared_ptr<rt::DisplayObject> m_street2;
    std::shared_ptr<rt::MovieClip> m_flashLight;
};

} // namespace qzPhysicsSimE10403
