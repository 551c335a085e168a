// A viewport of a given size onto a content object: the content is masked to the viewport and moved
// by the horizontal and vertical scroll positions, which pointer drags and the wheel change.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

#include <memory>

namespace rt {

class ScrollPane : public MovieClip {
public:
    ScrollPane();

    // Size of the viewport in the pane's own space. A pane built from library art takes the size
    // of that art when it is constructed.
    void setSize(double width, double height);
    double viewportWidth() const { return m_width; }
    double viewportHeight() const { return m_height; }

    // The object shown in the viewport; it is moved into the pane.
    void setSource(std::shared_ptr<DisplayObject> content);
    const std::shared_ptr<DisplayObject>& content() const { return m_content; }

    double horizontalScrollPosition() const { return m_h; }
    double verticalScrollPosition() const { return m_v; }
    // Clamped to 0..max.
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    // Re-measures the content after it changed and keeps the positions in range.
    void update();

    bool horizontalScrollEnabled() const { return m_hEnabled; }
    bool verticalScrollEnabled() const { return m_vEnabled; }
    void setHorizontalScrollEnabled(bool on);
    void setVerticalScrollEnabled(bool on);
    // Whether pressing and dragging anywhere in the pane scrolls it.
    bool scrollDrag() const { return m_scrollDrag; }
    void setScrollDrag(bool on) { m_scrollDrag = on; }
    // Points scrolled per unit of wheel delta.
    double wheelStep() const { return m_wheelStep; }
    void setWheelStep(double points) { m_wheelStep = points; }

    void onConstructed() override;
    Rectangle localBounds(bool withStrokes) const override;
    bool hitContent(Point local) const override;
    std::string className() const override { return "ScrollPane"; }

private:
    void ensureParts();
    void apply();
    void onPress(MouseEvent& e);
    void onWheel(MouseEvent& e);
    void endDrag();

    std::shared_ptr<Sprite> m_holder;
    std::shared_ptr<Shape> m_mask;
    std::shared_ptr<DisplayObject> m_content;
    double m_width{100};
    double m_height{100};
    double m_h{0};
    double m_v{0};
    bool m_hEnabled{true};
    bool m_vEnabled{true};
    bool m_scrollDrag{true};
    double m_wheelStep{20};
    Point m_dragStart;
    double m_dragH{0};
    double m_dragV{0};
    std::weak_ptr<EventDispatcher> m_dragStage;
    ListenerId m_moveListener{0};
    ListenerId m_upListener{0};
    ListenerId m_upCaptureListener{0};
};

} // namespace rt
