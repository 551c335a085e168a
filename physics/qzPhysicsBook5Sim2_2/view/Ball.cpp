// A ball's jiggle; see Ball.h.
#include "Ball.h"

#include "runtime/tween/TweenEngine.h"

namespace qzPhysicsBook5Sim2_2 {

void Ball::onConstructed() { stop(); }

void Ball::setUp(std::shared_ptr<const JiggleSettings> settings) {
    m_settings = std::move(settings);
    // Read once here, so the ball must already stand at its resting place when this is called.
    fixX = x();
    fixY = y();
}

void Ball::setFixPosition() {
    gotoAndStop(1);
    setX(fixX);
    setY(fixY);
    m_isMoving = false;
    // Clearing the flag does not halt a hop under way; the tween would go on moving the ball off
    // its fixed point.
    rt::TweenEngine::current().killTweensOf(this);
    m_hop.reset();
}

void Ball::setRandomRangePosition() {
    if (!m_settings || !m_settings->uniform) return;
    m_randomPosition = drawTargetPoint(fix(), m_settings->amplitude, m_settings->uniform);
}

void Ball::startMove() {
    m_isMoving = true;
    move();
}

void Ball::restartMove() {
    // Keeps the old target, so only the remaining distance is timed anew; a changed amplitude
    // waits for the next move().
    if (m_isMoving) hopTo(m_randomPosition);
}

void Ball::move() {
    if (!m_isMoving) return;
    setRandomRangePosition();
    hopTo(m_randomPosition);
}

void Ball::hopTo(rt::Point target) {
    if (!m_settings) return;
    // The new hop takes x and y over from the running one, which stops without its completion.
    if (m_hop) m_hop->kill();
    const double seconds = hopSeconds({x(), y()}, target, m_settings->speed);
    // The ball holds its hop, so a strong pointer in the callback could keep the ball alive
    // through its own tween.
    std::weak_ptr<Ball> weak = self<Ball>();
    rt::TweenOptions options;
    options.ease = rt::easing::linear;
    options.onComplete = [weak] {
        if (auto ball = weak.lock()) ball->move();
    };
    m_hop = rt::Tween::to(self(), seconds, {{rt::Prop::X, target.x}, {rt::Prop::Y, target.y}},
                          std::move(options));
}

} // namespace qzPhysicsBook5Sim2_2
