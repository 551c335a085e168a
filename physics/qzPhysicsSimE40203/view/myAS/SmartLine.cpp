// The wave arrow; see SmartLine.h.
#include "SmartLine.h"

#include "GlobalVal.h"
#include "MyUtils.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"
#include "runtime/text/TextField.h"

namespace qzPhysicsSimE40203 {

namespace {

// Draws one vertical wave arrow with a name and a percentage, and lets it grow with a timer.
// changePos, setFillColor and setLabelPos draw no arrow; setPercent sets texts and widths and
// places the labels from the points stored so far, so it follows them. startAnima draws progress 0
// and starts the timer, each tick redraws the arrow at its new length, and the last one dispatches
// COMPLETE. Either text field may be absent.
void colour(rt::TextField& field, std::uint32_t color) {
    rt::TextFormat format = field.defaultTextFormat();
    format.color = color;
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

} // namespace

// 75 ticks of 25 ms make a run of about 1.9 seconds, whatever the arrow's length.
SmartLine::SmartLine(double sideGap) : m_sideGap(sideGap), m_timer(GlobalVal::TickMs, GlobalVal::TimerCount) {
    m_timer.addEventListener(rt::TimerEvent::TIMER, this, &SmartLine::onTick);
}

void SmartLine::onConstructed() {
    label_txt = rt::part<rt::TextField>(*this, "label_txt");
    percent_txt = rt::part<rt::TextField>(*this, "percent_txt");
    for (const auto& field : {label_txt, percent_txt})
        if (field) field->setAutoSize(rt::TextFieldAutoSize::Left);
}

// From y 300 to y 180 the length is -120, the arrow points up and its head is 40 high. Labels and
// drawing keep their old place until setPercent or a redraw.
void SmartLine::changePos(rt::Point start, rt::Point end) {
    mStartPos = start;
    mEndPos = end;
    m_len = end.y - start.y;
    m_upward = start.y > end.y;
    m_headHeight = arrow::headHeight(m_len);
}

void SmartLine::setFillColor(std::uint32_t color) {
    m_fillColor = color;
    for (const auto& field : {label_txt, percent_txt})
        if (field) colour(*field, color);
}

void SmartLine::setTargetWidth(double width) { m_widths = arrow::widthsFor(width); }

void SmartLine::setPercent(double fraction) {
    m_percentage = arrow::percentage(fraction);
    // The texts go in before placeLabels, which reads the fields' sizes to centre and stack them.
    if (label_txt) label_txt->setText(mediumName);
    if (percent_txt) percent_txt->setText(arrow::percentText(fraction));
    setTargetWidth(fraction * GlobalVal::D);
    placeLabels();
}

void SmartLine::setLabelPos(const std::string& pos) {
    if (pos == POS_TOP) {
        labelPos = arrow::LabelPos::Top;
    } else if (pos == POS_BOTTOM) {
        labelPos = arrow::LabelPos::Bottom;
    } else if (pos == POS_LEFT) {
        labelPos = arrow::LabelPos::Left;
    } else {
        rt::debug("SmartLine: label position " + rt::quoted(pos) + " unknown; the label stays where it is");
        // Without a position, placeLabels and redraw leave the name label alone, while the
        // percentage still lines up with it.
        labelPos.reset();
    }
}

void SmartLine::placeLabels() {
    if (!label_txt) return;
    if (labelPos) {
        const rt::Point at = arrow::labelPlace(*labelPos, mStartPos, mEndPos, label_txt->width(),
                                               label_txt->height(), m_sideGap);
        label_txt->setX(at.x);
        label_txt->setY(at.y);
    }
    // Centres the percentage on the name: a name at x 100 and 80 wide with a percentage 50 wide
    // puts it at 115.
    if (percent_txt) percent_txt->setX(label_txt->x() + (label_txt->width() - percent_txt->width()) / 2);
    percentUnderLabel();
}

void SmartLine::percentUnderLabel() {
    if (label_txt && percent_txt) percent_txt->setY(label_txt->y() + label_txt->height());
}

void SmartLine::startAnima() {
    graphics().clear();
    // Sets the count back to 0, so a run that was stopped or finished starts again from the first
    // tick.
    m_timer.reset();
    percentUnderLabel();
    redraw(0);
    m_timer.start();
}

// The arrow stays drawn at the length it had reached, and no COMPLETE follows.
void SmartLine::stopAnima() { m_timer.stop(); }

void SmartLine::redraw(double progress) {
    m_progress = progress;
    // At tick 30 of 75 an arrow of length -150 has l = -60: its tip is 60 above the start and,
    // with a head of 40, its shaft reaches 20 up.
    const double l = progress * m_len;
    const rt::Point tip{mEndPos.x, mStartPos.y + l};
    if (label_txt && labelPos) {
        if (auto y = arrow::labelYAt(*labelPos, tip.y, mStartPos, mEndPos)) label_txt->setY(*y);
    }
    percentUnderLabel();

    const double shaft = arrow::shaftExtent(l, m_headHeight, m_upward);
    auto& g = graphics();
    g.clear();
    g.beginFill(m_fillColor);
    // The extent is negative for an upward arrow, so the rectangle runs up from the start point.
    g.drawRect(mStartPos.x - m_widths.shaft / 2, mStartPos.y, m_widths.shaft, shaft);
    g.endFill();
    MyUtils::drawPointTriangle(g, tip, mStartPos, m_fillColor, m_headHeight, m_widths.headBase());
}

void SmartLine::onTick(rt::Event&) {
    const int n = m_timer.currentCount();
    // Progress comes from the tick count and not from added steps, so the last tick gives exactly
    // 1 and the arrow is at full length before COMPLETE goes out.
    redraw(static_cast<double>(n) / GlobalVal::TimerCount);
    if (n == GlobalVal::TimerCount) dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

} // namespace qzPhysicsSimE40203
