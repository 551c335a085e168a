// The Newton's-cannon document: the slider sets the launch speed, the fire button fires the ball
// from the mountain top, and one orbit step per frame tick moves it, leaving a red trail, until it
// falls onto the Earth or has gone almost once around. A second press clears the shot and re-arms.
#pragma once

#include "physics/qzPhysicsSimE10301/model/Cannon.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

#include <memory>

namespace qzPhysicsSimE10301 {

class NewtMtn : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    // Stopped, fire button ready, slider enabled at 2.5, trail cleared, ball hidden, the stage rate
    // remembered at the last add put back. The next frame tick re-arms the cannon.
    using QZPhysicsBaseWindow::init;
    void init() override;

    // The fire button's release: fires when ready, else stops and clears the shot.
    void fire();

    const Orbit& orbit() const { return m_orbit; }
    double v_0() const { return m_v0; }
    bool go() const { return m_go; }
    bool fiered() const { return m_fiered; }
    bool lineStr() const { return m_lineStr; }
    double sFrameRate() const { return m_sFrameRate; }
    const std::shared_ptr<rt::Shape>& square() const { return m_square; }

    std::string className() const override { return "NewtMtn"; }

protected:
    void construct() override;

private:
    void placeBall();
    // v_0 from the number in speed_txt; an unreadable text keeps the speed it had.
    void readSpeed();
    void newCannonBallPosition();
    void clearShot();
    void onEnterFrame1(rt::Event& e);
    void onScroll(rt::Event& e);
    void fire_UP(rt::MouseEvent& e);
    void close_UP(rt::MouseEvent& e);
    void onAddedToStage(rt::Event& e);

    Orbit m_orbit;
    double m_v0{1};
    bool m_go{true};
    bool m_fiered{false};
    bool m_lineStr{false};
    rt::Point m_start{};
    double m_sFrameRate{0};
    std::shared_ptr<rt::Shape> m_square = std::make_shared<rt::Shape>();

    std::shared_ptr<qzPhysicsUI::HScrollBar> slider;
    std::shared_ptr<rt::TextField> speed_txt;
    std::shared_ptr<rt::MovieClip> fire_mc;
    std::shared_ptr<rt::DisplayObject> ball_1;
    std::shared_ptr<rt::DisplayObject> closeAppButton;
};

} // namespace qzPhysicsSimE10301
