// A trail as pixels; see TrailCanvas.h.
#include "physics/qzPhysicsSimE10203/view/TrailCanvas.h"

#include <algorithm>
#include <cmath>

namespace qzPhysicsSimE10203 {

// Keeps the finished trail in a bitmap child of the surface and strokes just the newest segment
// into it. Callers use the surface's coordinates, from which m_origin is subtracted before
// drawing. restart() must come before the first lineTo(), which otherwise starts from (0, 0).
TrailCanvas::TrailCanvas(rt::Sprite& surface, rt::Rectangle area) {
    // Rounding outwards covers the area with whole pixels: x from -10.4 to 10.4 gives left = -11
    // and width = 22.
    const double left = std::floor(area.x), top = std::floor(area.y);
    const int width = static_cast<int>(std::ceil(area.right() - left));
    const int height = static_cast<int>(std::ceil(area.bottom() - top));
    m_origin = {left, top};
    m_pixels = rt::BitmapData::create(std::max(width, 1), std::max(height, 1), true, 0);
    m_bitmap = std::make_shared<rt::Bitmap>(m_pixels);
    m_bitmap->setName("pixels");
    m_bitmap->setX(left);
    m_bitmap->setY(top);
    m_bitmap->setVisible(false);
    surface.addChild(m_bitmap);
}

void TrailCanvas::restart(rt::Point p) {
    // Skips the costly erase when nothing has been drawn.
    if (m_segments > 0) m_pixels->fillRect(m_pixels->rect(), 0);
    m_bitmap->setVisible(false);
    m_pen = p;
    m_segments = 0;
}

void TrailCanvas::lineTo(rt::Point p) {
    const rt::Point from = m_pen - m_origin, to = p - m_origin;
    auto& g = m_segment.graphics();
    g.clear();
    // Butt ends: consecutive segments meet edge to edge, where round ends would overlap and darken
    // every joint of the line.
    g.lineStyle(THICKNESS, COLOR, 1, rt::CapsStyle::None, rt::JointStyle::Miter);
    g.moveTo(from.x, from.y);
    g.lineTo(to.x, to.y);
    // Limits the drawing to the segment's surroundings: (10, 10) to (13, 14) gives a box at (8,
    // 8), 7 wide and 8 high.
    const double reach = THICKNESS + 1;
    const rt::Rectangle box{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                            std::abs(to.x - from.x) + 2 * reach, std::abs(to.y - from.y) + 2 * reach};
    m_pixels->draw(m_segment, {}, {}, box);
    m_bitmap->setVisible(true);
    m_pen = p;
    ++m_segments;
}

} // namespace qzPhysicsSimE10203
