// A sling-shot for an answer game: the player drags the pouch (holder) down between two posts and
// lets go; the fly object flies under gravity and friction toward the balloons "balloon1" to
// "balloon3" of the sling's parent, and the fly object's parent hears which one it touched or that
// it missed (SlingAnswers). The sling draws the cord itself; its own frames are not used.
#pragma once

#include "games/qzSling/model/SlingRules.h"
#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class Shape;
class Stage;
class Tween;
} // namespace rt

namespace qzSling {

class QZChange_KWEM_Sling : public rt::MovieClip {
public:
    static constexpr double CORD_THICKNESS = 3;
    static constexpr std::uint32_t CORD_COLOR = 0x666666;
    static constexpr double SPRING_SECONDS = 1;

    // A missing part gives a debug line and a sling that never arms.
    QZChange_KWEM_Sling(std::shared_ptr<rt::DisplayObject> handle1,
                        std::shared_ptr<rt::DisplayObject> handle2, std::shared_ptr<rt::DisplayObject> holder,
                        std::shared_ptr<rt::MovieClip> flyObject);
    ~QZChange_KWEM_Sling() override;

    // Adds the cord, finds the rest point, puts pouch and fly object at rest; does not arm.
    void init();
    // Arms the sling: a press on the holder starts a pull.
    void enableSling();
    // Back at rest and armed, for the next shot.
    void resetSling();
    // Takes the cord off and ends every subscription, on or off the stage.
    void cleanUpSling();

    bool armed() const { return m_pressListener != 0; }
    bool objectFlying() const { return m_objectFlying; }
    bool inFlight() const { return m_tickListener != 0; }
    const Flight& flight() const { return m_flight; }
    rt::Point restPoint() const { return m_rest; }
    const std::shared_ptr<rt::Shape>& cord() const { return m_cord; }

    std::string className() const override { return "QZChange_KWEM_Sling"; }

private:
    SlingGeometry geometry() const;
    void drawCord();
    void putBack();
    void pressed();
    void pointerMoved(rt::Point stagePoint);
    void released(rt::Point stagePoint);
    void shoot(rt::Point pull);
    void flightTick();
    bool touched(int k);
    void endPull();
    void endFlight();

    std::shared_ptr<rt::DisplayObject> m_handle1;
    std::shared_ptr<rt::DisplayObject> m_handle2;
    std::shared_ptr<rt::DisplayObject> m_holder;
    std::shared_ptr<rt::MovieClip> m_flyObject;
    bool m_complete{false};
    std::shared_ptr<rt::Shape> m_cord;
    rt::Point m_rest; // cordCenterX, cordCenterY
    rt::Point m_mouse;
    bool m_pulled{false}; // the pouch was drawn below the rest line since the press
    bool m_objectFlying{false};
    Flight m_flight;
    std::shared_ptr<rt::Tween> m_spring;
    // The stage the pull and the flight subscribed on, so that a sling taken off it still ends them.
    std::weak_ptr<rt::Stage> m_stage;
    rt::ListenerId m_pressListener{0};
    rt::ListenerId m_moveListener{0};
    rt::ListenerId m_releaseListener{0};
    rt::ListenerId m_tickListener{0};
};

} // namespace qzSling
