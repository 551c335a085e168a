// What the horizontal and vertical sliders share: their parts (`node`, `track`, `fillContainer`)
// and the drag's life on the stage of the press, from the press on the knob to the release anywhere.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <memory>

namespace qzPhysicsUI {

class ScrollBar : public rt::MovieClip {
public:
    // Finds the parts, gives the knob the hand cursor and listens for presses on it. The name space
    // runs it once the placed parts exist; code that builds a slider by hand calls it after adding them.
    void onConstructed() override;

    bool dragging() const { return !m_dragStage.expired(); }
    // Ends a running drag as a release does, but sends nothing.
    void lock();

    const std::shared_ptr<rt::Sprite>& node() const { return m_node; }
    const std::shared_ptr<rt::DisplayObject>& track() const { return m_track; }
    const std::shared_ptr<rt::Sprite>& fillContainer() const { return m_fillContainer; }

protected:
    // Called when the parts have been found (also when some are missing).
    virtual void partsReady() {}
    virtual void dragStarted() = 0;
    // Every pointer move of the drag.
    virtual void dragMoved() = 0;
    // Every frame tick of the drag.
    virtual void dragTicked() = 0;
    // The drag has ended; the stage listeners are gone already.
    virtual void dragEnded() = 0;

    // The pointer in the slider's own coordinates.
    rt::Point pointerLocal() const;
    void sendScroll();
    void drawFillRect(double width, double height);
    std::shared_ptr<rt::Stage> dragStage() const { return m_dragStage.lock(); }

private:
    void onNodeDown(rt::MouseEvent& e);
    void onStageMove(rt::MouseEvent& e);
    void onStageUp(rt::MouseEvent& e);
    void onStageTick(rt::Event& e);
    void endDrag(bool notify);

    std::shared_ptr<rt::Sprite> m_node;
    std::shared_ptr<rt::DisplayObject> m_track;
    std::shared_ptr<rt::Sprite> m_fillContainer;
    // The stage on which the drag began: the release is heard there even after the slider left it.
    std::weak_ptr<rt::Stage> m_dragStage;
};

} // namespace qzPhysicsUI
