// A labelled dimension line: a dashed line between two points and, 15 points beside it, an arrowed
// line with a gap for its label at the middle, a tick at its start and arrow heads at both ends.
#pragma once

#include "runtime/core/Point.h"
#include "runtime/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE10205 {

class SmartLine : public rt::Sprite {
public:
    static constexpr double LABEL_SIZE = 25;
    static constexpr double OFFSET = 15;     // from the dashed line to the arrowed one
    static constexpr double TICK = 10;       // the tick across the arrowed line's start
    static constexpr double LABEL_GAP = 0.8; // of the label's width or height, each side of the middle

    // A line with the label in that colour, size 25, italic, sized to its text.
    static std::shared_ptr<SmartLine> create(const std::string& label, std::uint32_t colour = 0xFFFFFF);

    void changePos(rt::Point start, rt::Point end);
    void redraw();

    const std::shared_ptr<rt::TextField>& label() const { return m_label; }
    rt::Point startPoint() const { return m_start; }
    rt::Point endPoint() const { return m_end; }
    std::uint32_t lineColor{0xFFFFFF};

    std::string className() const override { return "SmartLine"; }

private:
    void setLabel(const std::string& label, std::uint32_t colour);

    std::shared_ptr<rt::TextField> m_label;
    rt::Point m_start;
    rt::Point m_end;
};

} // namespace qzPhysicsSimE10205
