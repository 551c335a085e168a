// A planet's trail kept as pixels on its surface: one line of width 1 in the trail colour, extended
// a segment at a time from its pen. Drawn as a line that grows without end, the trail's cost would
// grow with it (five trails of 20,000 segments took about 90 ms a frame to stroke); drawn into a
// bitmap, each segment costs the same and a frame only shows the pixels.
#pragma once

#include "runtime/core/Rectangle.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace qzPhysicsSimE10203 {

class TrailCanvas {
public:
    static constexpr double THICKNESS = 1;
    static constexpr uint32_t COLOR = 0x3E9758;

    // Covers `area` of the surface's coordinates, one pixel a point, with a bitmap child named
    // "pixels" that shows only while something is drawn.
    TrailCanvas(rt::Sprite& surface, rt::Rectangle area);

    // Erases everything drawn and puts the pen at p.
    void restart(rt::Point p);
    // A straight segment from the pen to p, where the pen then rests. Parts outside the area are cut.
    void lineTo(rt::Point p);

    rt::Point pen() const { return m_pen; }
    // Segments drawn since the last restart.
    int segments() const { return m_segments; }

private:
    std::shared_ptr<rt::BitmapData> m_pixels;
    std::shared_ptr<rt::Bitmap> m_bitmap;
    // The segment being drawn, in bitmap coordinates.
    rt::Shape m_segment;
    rt::Point m_origin;
    rt::Point m_pen;
    int m_segments{0};
};

} // namespace qzPhysicsSimE10203
