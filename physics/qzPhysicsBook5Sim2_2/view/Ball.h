// A ball of the nucleus: a clip (frame 1 its normal look) that jiggles about its fixed point in a
// chain of linear hops, one tween at a time, at the speed and reach of its document's settings.
#pragma once

#include "physics/qzPhysicsBook5Sim2_2/model/Jiggle.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"

#include <memory>

namespace qzPhysicsBook5Sim2_2 {

class Ball : public rt::MovieClip {
public:
    void onConstructed() override;

    // Takes the ball's position as its fixed point and the document's settings as its own.
    void setUp(std::shared_ptr<const JiggleSettings> settings);

    // Frame 1, on the fixed point, still, with every tween of the ball stopped without completion.
    void setFixPosition();
    void setRandomRangePosition();
    void startMove();
    // Starts the current hop again from where the ball stands, at the current speed.
    void restartMove();

    rt::Point fix() const { return {fixX, fixY}; }
    rt::Point randomPosition() const { return m_randomPosition; }
    bool isMoving() const { return m_isMoving; }
    // The running hop; null before the first.
    const std::shared_ptr<rt::Tween>& hop() const { return m_hop; }

    std::string className() const override { return "Ball"; }

private:
    void move();
    void hopTo(rt::Point target);

    std::shared_ptr<const JiggleSettings> m_settings;
    double fixX{0};
    double fixY{0};
    rt::Point m_randomPosition;
    bool m_isMoving{false};
    std::shared_ptr<rt::Tween> m_hop;
};

} // namespace qzPhysicsBook5Sim2_2
