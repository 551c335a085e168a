// A container with its own vector drawing, a hand cursor in button mode, and dragging.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

#include <optional>

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() {
        m_graphics.setChangeListener([this] { invalidate(); });
    }

    Graphics& graphics() { return m_graphics; }
    const Graphics* graphicsContent() const override { return &m_graphics; }

    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool on) { m_buttonMode = on; }
    bool useHandCursor() const { return m_useHandCursor; }
    void setUseHandCursor(bool on) { m_useHandCursor = on; }

    // Follows the pointer until stopDrag; lockCenter puts the origin under the pointer, bounds limit
    // the position in the parent's space. One object drags at a time.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

    std::string className() const override { return "Sprite"; }

protected:
    Rectangle ownContentBounds(bool withStrokes) const override { return m_graphics.bounds(withStrokes); }
    bool hitOwnContent(Point local) const override { return m_graphics.hitTest(local); }

private:
    Graphics m_graphics;
    bool m_buttonMode{false};
    bool m_useHandCursor{true};
};

} // namespace rt
