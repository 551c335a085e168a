// A label that the user drags sideways along a curve. It reports the x it proposes (moveX) with a
// "change" on every move and leaves the placing to its owner; its press never reaches the chart.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObjectContainer;
class MouseEvent;
class MovieClip;
} // namespace rt

namespace qzMath::control {

class Tip : public rt::EventDispatcher {
public:
    explicit Tip(std::shared_ptr<rt::MovieClip> clip);

    const std::shared_ptr<rt::MovieClip>& ui() const { return m_ui; }
    double moveX() const { return m_moveX; }

private:
    void onPress(rt::MouseEvent& e);
    void onMove(rt::MouseEvent& e);
    void onRelease(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> m_ui;
    double m_startX{0};
    double m_startStageX{0};
    double m_moveX{0};
    std::weak_ptr<rt::DisplayObjectContainer> m_dragRoot;
};

} // namespace qzMath::control
