// The horizontal slider: a knob dragged along a track, stepped or free, with a fill up to the knob.
// It sends "sbe_scroll" while dragged and after changeValue, "sbe_scroll_finish" on release.
#pragma once

#include "physics/qzPhysicsUI/ScrollBar.h"
#include "physics/qzPhysicsUI/SliderMath.h"
#include "runtime/core/Rectangle.h"

namespace qzPhysicsUI {

// What the modules' copies of the slider differ in: the decimals of a stepped read (1 for Newton's
// cannon and escape velocity, 2 for the others).
struct HScrollBarSettings {
    int decimals{2};
};

class HScrollBar : public ScrollBar {
public:
    static constexpr double NODE_WIDTH = slider::NODE_LENGTH;

    explicit HScrollBar(HScrollBarSettings settings = {}) : m_settings(settings) {}

    // Sets range and step; the travel is the track's width now, less the knob. Leaves the knob.
    void init(double minValue, double maxValue, double sv = 0);
    double MIN_VALUE() const { return m_minValue; }
    double MAX_VALUE() const { return m_maxValue; }
    double spacingValue() const { return m_spacingValue; }
    double travel() const { return m_travel; }
    const HScrollBarSettings& settings() const { return m_settings; }

    // With a step, rounded to the copy's decimals; MIN_VALUE before init.
    double value() const;
    // Moves the knob (unclamped, unsnapped) and redraws the fill; sends nothing.
    void setValue(double v);
    // One step up or down, held to the range, then "sbe_scroll" even when nothing moved.
    void changeValue(bool isAdd);

    std::string className() const override { return "HScrollBar"; }

protected:
    void dragStarted() override;
    void dragMoved() override;
    void dragTicked() override;
    void dragEnded() override;

private:
    void followPointer();
    void drawFill();

    HScrollBarSettings m_settings;
    double m_minValue{0};
    double m_maxValue{0};
    double m_spacingValue{0};
    double m_travel{0};
    rt::Rectangle m_dragRect;
    double m_lastNodeX{0};
};

} // namespace qzPhysicsUI
