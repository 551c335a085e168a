// The labelled dimension line; see SmartLine.h.
#include "physics/qzPhysicsSimE10205/view/myAS/SmartLine.h"

#include "physics/qzPhysicsSimE10205/view/myAS/MyUtils.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace qzPhysicsSimE10205 {

// Builds a dimension line and redraws it whole whenever its ends move. create() makes the label
// and has setLabel() format and attach it; changePos() stores the ends and calls redraw(), which
// works from them, lineColor and the label's measured size. redraw() dereferences the label, so an
// instance must come from create().
std::shared_ptr<SmartLine> SmartLine::create(const std::string& label, std::uint32_t colour) {
    auto line = std::make_shared<SmartLine>();
    line->lineColor = colour;
    line->m_label = std::make_shared<rt::TextField>();
    line->setLabel(label, colour);
    return line;
}

void SmartLine::setLabel(const std::string& label, std::uint32_t colour) {
    rt::TextFormat format = m_label->defaultTextFormat();
    format.color = colour;
    format.size = LABEL_SIZE;
    format.italic = true;
    m_label->setDefaultTextFormat(format);
    m_label->setSelectable(false);
    m_label->setAutoSize(rt::TextFieldAutoSize::Left);
    m_label->setText(label);
    addChild(m_label);
}

void SmartLine::changePos(rt::Point start, rt::Point end) {
    m_start = start;
    m_end = end;
    redraw();
}

void SmartLine::redraw() {
    auto& g = graphics();
    g.clear();
    g.lineStyle(2, lineColor);
    MyUtils::drawDashLine(g, m_start, m_end);

    // From (0, 0) to (100, 20) is horizontal, so the arrowed line lies 15 below the dashed one;
    // otherwise, equal extents included, it lies 15 to the left.
    const bool horizontal = std::abs(m_end.x - m_start.x) > std::abs(m_end.y - m_start.y);
    const rt::Point shift = horizontal ? rt::Point{0, OFFSET} : rt::Point{-OFFSET, 0};
    const rt::Point start = m_start + shift, end = m_end + shift;
    const rt::Point middle = (start + end) * 0.5;
    const double w = m_label->width(), h = m_label->height();
    m_label->setX(middle.x - w / 2);
    m_label->setY(middle.y - h / 2);

    const rt::Point gapStart =
        horizontal ? middle - rt::Point{LABEL_GAP * w, 0} : middle + rt::Point{0, LABEL_GAP * h};
    const rt::Point gapEnd =
        horizontal ? middle + rt::Point{LABEL_GAP * w, 0} : middle - rt::Point{0, LABEL_GAP * h};
    g.moveTo(gapStart.x, gapStart.y);
    g.lineTo(start.x, start.y);
    g.moveTo(gapEnd.x, gapEnd.y);
    g.lineTo(end.x, end.y);

    const rt::Point tick = horizontal ? rt::Point{0, TICK / 2} : rt::Point{TICK / 2, 0};
    g.moveTo(start.x - tick.x, start.y - tick.y);
    g.lineTo(start.x + tick.x, start.y + tick.y);

    // Taking the middle as centre turns both heads outwards.
    MyUtils::drawPointTriangle(g, start, middle, lineColor);
    MyUtils::drawPointTriangle(g, end, middle, lineColor);
}

} // namespace qzPhysicsSimE10205
