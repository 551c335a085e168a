/*
 * Lets the player draw a pouch between two posts and shoot an object at three balloons. A press on
 * the pouch puts move and release listeners on the stage; moving drags pouch and object, and the
 * release either resets the sling or shoots. A shot runs two things side by side: a spring that
 * brings the pouch back, and a frame tick that moves the object, tests the balloons and reports to
 * the object's parent. init must come first, as it sets the rest point, and each shot needs the
 * sling armed again.
 */
#include "games/qzSling/view/QZChange_KWEM_Sling.h"

#include "games/qzSling/view/SlingAnswers.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

#include <string>

namespace qzSling {

namespace {

std::shared_ptr<rt::DisplayObjectContainer> container(const std::shared_ptr<rt::DisplayObject>& from,
                                                      const std::string& name) {
    // Null in gives null out, so lookups can be nested without a test at each level.
    auto parent = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(from);
    return parent ? parent->getChild<rt::DisplayObjectContainer>(name) : nullptr;
}

SlingAnswers* answersOf(rt::DisplayObject& flyObject) {
    // The reports go to whatever parent the object has at that moment, provided it implements
    // SlingAnswers.
    auto* answers = dynamic_cast<SlingAnswers*>(flyObject.parent());
    if (!answers) rt::debug("sling: the fly object's parent takes no answers");
    return answers;
}

rt::Point stagePointOf(rt::Event& event) {
    auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
    return mouse ? rt::Point{mouse->stageX(), mouse->stageY()} : rt::Point{};
}

} // namespace

QZChange_KWEM_Sling::QZChange_KWEM_Sling(std::shared_ptr<rt::DisplayObject> handle1,
                                         std::shared_ptr<rt::DisplayObject> handle2,
                                         std::shared_ptr<rt::DisplayObject> holder,
                                         std::shared_ptr<rt::MovieClip> flyObject)
    : m_handle1(std::move(handle1)), m_handle2(std::move(handle2)), m_holder(std::move(holder)),
      m_flyObject(std::move(flyObject)) {
    // init, enableSling and resetSling do nothing without all four parts, so the steps behind them
    // may use the parts untested.
    m_complete = m_handle1 && m_handle2 && m_holder && m_flyObject;
    if (!m_complete) rt::debug("sling: a post, the pouch or the fly object is missing; the sling stays idle");
}

QZChange_KWEM_Sling::~QZChange_KWEM_Sling() {
    // The spring's update captures this and must not run after the sling is gone.
    if (m_spring) m_spring->kill();
}

SlingGeometry QZChange_KWEM_Sling::geometry() const {
    return {m_handle1->x(), m_handle2->x(), m_handle1->y(), m_holder->width()};
}

void QZChange_KWEM_Sling::init() {
    if (!m_complete) return;
    if (!m_cord) m_cord = std::make_shared<rt::Shape>();
    addChild(m_cord);
    // The rest point is taken only here, so the posts must be in place before init; later resets
    // reuse it.
    m_rest = geometry().restPoint();
    putBack();
    drawCord();
}

void QZChange_KWEM_Sling::drawCord() {
    if (!m_cord) return;
    auto& g = m_cord->graphics();
    g.clear();
    g.lineStyle(CORD_THICKNESS, CORD_COLOR);
    const double halfWidth = m_holder->width() / 2;
    g.moveTo(m_handle1->x(), m_handle1->y());
    // The cord is two lines, each ending one unit inside the pouch's edge: a pouch 40 wide at x
    // 200 is met at 181 and 219.
    g.lineTo(m_holder->x() - halfWidth + 1, m_holder->y() + 1);
    g.moveTo(m_holder->x() + halfWidth - 1, m_holder->y() + 1);
    g.lineTo(m_handle2->x(), m_handle2->y());
}

void QZChange_KWEM_Sling::putBack() {
    m_holder->setX(m_rest.x);
    m_holder->setY(m_rest.y);
    // pointerMoved ignores the pointer while this is set, and endFlight leaves it alone, so a new
    // pull needs this call after a shot.
    m_objectFlying = false;
    m_flyObject->setAlpha(1);
    m_flyObject->gotoAndStop(1);
    m_flyObject->setX(m_rest.x);
    m_flyObject->setY(m_rest.y);
}

void QZChange_KWEM_Sling::enableSling() {
    // A listener id other than zero means the sling is armed; a second call must not add another
    // listener.
    if (!m_complete || m_pressListener) return;
    m_pressListener =
        m_holder->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event&) { pressed(); });
}

void QZChange_KWEM_Sling::resetSling() {
    // A spring still running from the last shot would mark the object flying again and block the
    // next pull; the pouch goes to rest here anyway.
    if (m_spring) m_spring->kill();
    m_spring.reset();
    if (!m_complete) return;
    putBack();
    drawCord();
    enableSling();
}

void QZChange_KWEM_Sling::pressed() {
    rt::Stage* stage = this->stage();
    if (!stage) {
        rt::debug("sling: a press while off the stage is ignored");
        return;
    }
    // Drops the listeners of an earlier press whose release never came, which would otherwise be
    // doubled.
    endPull();
    // Remembered so that the listeners can be taken off the same stage even after the sling has
    // left it.
    m_stage = stage->self<rt::Stage>();
    m_pulled = false;
    // Listening on the stage keeps the pull going when the pointer leaves the pouch.
    m_moveListener = stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, *this,
                                             [this](rt::Event& e) { pointerMoved(stagePointOf(e)); });
    m_releaseListener = stage->addEventListener(rt::MouseEvent::MOUSE_UP, *this,
                                                [this](rt::Event& e) { released(stagePointOf(e)); });
}

void QZChange_KWEM_Sling::pointerMoved(rt::Point stagePoint) {
    if (m_objectFlying) return;
    const rt::Point pointer = globalToLocal(stagePoint);
    const SlingGeometry frame = geometry();
    // Moving above the rest line cancels the pull: the pouch snaps back, and a release there makes
    // no shot.
    if (frame.aboveRestLine(pointer.y)) {
        putBack();
        m_pulled = false;
    } else {
        m_mouse = frame.clampPull(pointer);
        m_holder->setX(m_mouse.x);
        m_holder->setY(m_mouse.y);
        m_flyObject->setX(m_mouse.x);
        m_flyObject->setY(m_mouse.y);
        m_pulled = true;
    }
    drawCord();
}

void QZChange_KWEM_Sling::released(rt::Point stagePoint) {
    endPull();
    // One shot for each arming: the pouch takes no further press until enableSling or resetSling.
    if (m_pressListener) m_holder->removeEventListener(m_pressListener);
    m_pressListener = 0;
    const rt::Point pointer = globalToLocal(stagePoint);
    // Points from the pouch back to rest, against the drag: a pouch 50 below the rest point gives
    // y -50 and a starting velocity of -20, upward.
    const rt::Point pull = m_rest - m_mouse;
    // No pouch drawn since the press, or none away from the rest point, makes no shot: it would
    // never fly and never report.
    if (geometry().aboveRestLine(pointer.y) || !m_pulled || releaseFlight(pull).still()) {
        resetSling();
        return;
    }
    shoot(pull);
}

void QZChange_KWEM_Sling::shoot(rt::Point pull) {
    endFlight(); // a flight the game re-armed over never runs beside the new one
    m_flight = releaseFlight(pull);
    if (auto stage = m_stage.lock())
        m_tickListener =
            stage->addEventListener(rt::Event::ENTER_FRAME, *this, [this](rt::Event&) { flightTick(); });
    m_flyObject->gotoAndStop("flip");
    // The flip starts at a pull of 20 and the sideways jump at 30, so a pull of 25 shows the
    // right-hand frame but jumps straight up.
    if (const int frame = flipFrameFor(pull.x))
        if (auto curly = m_flyObject->getChild<rt::MovieClip>("curly_flip")) curly->gotoAndStop(frame);
    const rt::Point jump = releaseJump(pull.x);
    m_flyObject->setX(m_flyObject->x() + jump.x);
    m_flyObject->setY(m_flyObject->y() + jump.y);
    if (m_spring) m_spring->kill();
    m_spring = rt::Tween::to(m_holder, SPRING_SECONDS, {{rt::Prop::X, m_rest.x}, {rt::Prop::Y, m_rest.y}},
                             {.ease = rt::easing::elasticOut, .onUpdate = [this] {
                                  // flightTick waits for this flag, so the object starts its
                                  // flight only after the spring's first update.
                                  if (!m_flight.still()) m_objectFlying = true;
                                  drawCord();
                              }});
}

bool QZChange_KWEM_Sling::touched(int k) {
    auto* parent = this->parent();
    auto balloon = parent ? parent->getChildByName("balloon" + std::to_string(k)) : nullptr;
    auto style = container(container(balloon, "balloon_fly"), "balloon_style");
    auto area = style ? style->getChildByName("balloon_area") : nullptr;
    // A balloon counts only at full alpha, so one that has begun to fade cannot be hit.
    if (!area || balloon->alpha() != 1 || !m_flyObject->hitTestObject(*area)) return false;
    if (auto curly = style->getChildByName("curly")) curly->setAlpha(1);
    return true;
}

void QZChange_KWEM_Sling::flightTick() {
    if (!m_objectFlying) return;
    // Holds a reference for the length of the tick, in case an answer handler lets go of the
    // sling.
    auto keep = self<QZChange_KWEM_Sling>();
    for (int k = 1; k <= 3; ++k)
        if (touched(k)) {
            if (auto* answers = answersOf(*m_flyObject)) answers->checkAnswer(k);
            endFlight();
        }
    rt::Point position{m_flyObject->x(), m_flyObject->y()};
    flightStep(m_flight, position);
    m_flyObject->setX(position.x);
    m_flyObject->setY(position.y);
    if (outsidePlayArea(position)) {
        if (auto* answers = answersOf(*m_flyObject)) answers->notHit();
        endFlight();
    }
}

// Clearing the id makes repeated calls harmless; shoot, flightTick and cleanUpSling all use this.
void QZChange_KWEM_Sling::endFlight() {
    if (auto stage = m_stage.lock(); stage && m_tickListener) stage->removeEventListener(m_tickListener);
    m_tickListener = 0;
    m_flight.forceX = 0;
    m_flight.forceY = 0;
}

void QZChange_KWEM_Sling::endPull() {
    if (auto stage = m_stage.lock()) {
        if (m_moveListener) stage->removeEventListener(m_moveListener);
        if (m_releaseListener) stage->removeEventListener(m_releaseListener);
    }
    m_moveListener = 0;
    m_releaseListener = 0;
}

void QZChange_KWEM_Sling::cleanUpSling() {
    if (m_cord && m_cord->parent() == this) removeChild(m_cord);
    // Without a cord drawCord does nothing; a later init makes a new one.
    m_cord.reset();
    if (m_pressListener) m_holder->removeEventListener(m_pressListener);
    m_pressListener = 0;
    endPull();
    endFlight();
    if (m_spring) m_spring->kill();
    m_spring.reset();
}

} // namespace qzSling
