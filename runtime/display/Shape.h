// A display object that shows vector drawing and takes no input of its own.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape() {
        m_graphics.setChangeListener([this] { invalidate(); });
    }
    Graphics& graphics() { return m_graphics; }
    const Graphics* graphicsContent() const override { return &m_graphics; }
    Rectangle localBounds(bool withStrokes) const override { return m_graphics.bounds(withStrokes); }
    bool hitContent(Point local) const override { return m_graphics.hitTest(local); }
    std::string className() const override { return "Shape"; }

private:
    Graphics m_graphics;
};

} // namespace rt
