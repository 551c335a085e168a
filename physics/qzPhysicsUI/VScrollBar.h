// The vertical slider: the knob follows the pointer freely, the minimum lies at the bottom, and a
// stepped read is cut to whole steps. Its range is shared by every vertical slider of one module copy.
#pragma once

#include "physics/qzPhysicsUI/ScrollBar.h"
#include "physics/qzPhysicsUI/SliderMath.h"
#include "runtime/core/Rectangle.h"

#include <memory>

namespace qzPhysicsUI {

// The range that all vertical sliders of one module edition share.
struct VScrollBarRange {
    double MIN_VALUE{0};
    double MAX_VALUE{0};
};

// The module's registration makes one range and passes it to each slider it creates.
struct VScrollBarSettings {
    std::shared_ptr<VScrollBarRange> range;
};

class VScrollBar : public ScrollBar {
public:
    static constexpr double NODE_HEIGHT = slider::NODE_LENGTH;

    // Without a range in the settings the slider has one of its own.
    explicit VScrollBar(VScrollBarSettings settings = {});

    // Sets the shared range and this slider's step; the travel is the track's height now, less the knob.
    void init(double minValue, double maxValue, double sv = 0);
    double MIN_VALUE() const { return m_range->MIN_VALUE; }
    double MAX_VALUE() const { return m_range->MAX_VALUE; }
    double spacingValue() const { return m_spacingValue; }
    const std::shared_ptr<VScrollBarRange>& range() const { return m_range; }

    // With a step, cut toward zero to whole steps; MIN_VALUE before init.
    double value() const;
    // Moves the knob (unclamped) and redraws the fill; sends nothing.
    void setValue(double v);
    // One step up or down, held to the range, then "sbe_scroll" even when nothing moved.
    void changeValue(bool isAdd);

    std::string className() const override { return "VScrollBar"; }

protected:
    void partsReady() override;
    void dragStarted() override;
    void dragMoved() override;
    void dragTicked() override;
    void dragEnded() override;

private:
    void moved();
    void drawFill();

    std::shared_ptr<VScrollBarRange> m_range;
    double m_spacingValue{0};
    double m_trackHeight{0};
    bool m_initialised{false};
    rt::Rectangle m_dragRect;
    double m_lastNodeY{0};
};

} // namespace qzPhysicsUI
