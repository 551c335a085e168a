// Drags a display object by a handle, freely in both directions, and reports "start", "move" and
// "end". The press on the handle goes no further; moves and releases are heard on the stage.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Point.h"

#include <memory>

namespace rt {
class DisplayObject;
class MouseEvent;
class Stage;
} // namespace rt

namespace qzMath::control {

class DragObject : public rt::EventDispatcher {
public:
    static constexpr const char* START = "start";
    static constexpr const char* MOVE = "move";
    static constexpr const char* END = "end";

    // Without an object to drag the handle itself is dragged.
    explicit DragObject(std::shared_ptr<rt::DisplayObject> handle,
                        std::shared_ptr<rt::DisplayObject> dragDisplay = {});

    const std::shared_ptr<rt::DisplayObject>& dragDisplay() const { return m_dragDisplay; }
    rt::Point dragDisplayStartPos() const { return m_dragDisplayStartPos; }
    rt::Point stageStartPos() const { return m_stageStartPos; }
    rt::Point stagePos() const { return m_stagePos; }

private:
    void onPress(rt::MouseEvent& e);
    void onMove(rt::MouseEvent& e);
    void onRelease(rt::MouseEvent& e);

    std::shared_ptr<rt::DisplayObject> m_handle;
    std::shared_ptr<rt::DisplayObject> m_dragDisplay;
    rt::Point m_dragDisplayStartPos;
    rt::Point m_stageStartPos;
    rt::Point m_stagePos;
    std::weak_ptr<rt::Stage> m_dragStage;
};

} // namespace qzMath::control
