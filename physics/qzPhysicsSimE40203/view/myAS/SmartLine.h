// A vertical wave arrow that grows from its start point to its end point over 75 ticks of 25 ms,
// with its name label and its percentage label in its colour. Bound to a symbol that places the
// two labels, label_txt and percent_txt. Sends a plain "complete" when an animation reaches full
// length.
#pragma once

#include "ArrowMath.h"
#include "runtime/core/Point.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE40203 {

class SmartLine : public rt::MovieClip {
public:
    static constexpr const char* POS_TOP = "pos_top";
    static constexpr const char* POS_BOTTOM = "pos_bottom";
    static constexpr const char* POS_LEFT = "pos_left";

    // sideGap: the edition's room between a side label and the arrow (Edition.h).
    explicit SmartLine(double sideGap);
    void onConstructed() override;

    void changePos(rt::Point start, rt::Point end);
    void setMStartPos(rt::Point p) { mStartPos = p; }
    void setMEndPos(rt::Point p) { mEndPos = p; }
    void setFillColor(std::uint32_t color);
    void setTargetWidth(double width);
    // A fraction from 0 to 1: both label texts, the shaft width, the labels' places.
    void setPercent(double fraction);
    void setMediumName(std::string name) { mediumName = std::move(name); }
    // One of the three constants; anything else leaves the label where it stands (and says so).
    void setLabelPos(const std::string& pos);

    double len() const { return m_len; }
    int headHeight() const { return m_headHeight; }
    double shaftWidth() const { return m_widths.shaft; }
    double headBase() const { return m_widths.headBase(); }
    double percentage() const { return m_percentage; }
    rt::Point startPos() const { return mStartPos; }
    rt::Point endPos() const { return mEndPos; }
    // The progress last drawn: 0 before the first drawing.
    double progress() const { return m_progress; }
    bool animating() const { return m_timer.running(); }
    const std::shared_ptr<rt::TextField>& labelField() const { return label_txt; }
    const std::shared_ptr<rt::TextField>& percentField() const { return percent_txt; }

    void startAnima();
    void stopAnima();
    void redraw(double progress);

    std::string className() const override { return "SmartLine"; }

private:
    void placeLabels();
    void percentUnderLabel();
    void onTick(rt::Event& e);

    const double m_sideGap;
    std::shared_ptr<rt::TextField> label_txt;
    std::shared_ptr<rt::TextField> percent_txt;
    rt::Point mStartPos;
    rt::Point mEndPos;
    double m_len{0};
    bool m_upward{false};
    int m_headHeight{0};
    std::uint32_t m_fillColor{0};
    arrow::Widths m_widths{arrow::widthsFor(1)};
    double m_percentage{0};
    std::string mediumName;
    std::optional<arrow::LabelPos> labelPos;
    double m_progress{0};
    rt::Timer m_timer;
};

} // namespace qzPhysicsSimE40203
