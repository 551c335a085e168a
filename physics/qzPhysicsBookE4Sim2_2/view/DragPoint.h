// One tone point of the chart: a clip (frame 1 inactive, frame 2 active for a common point) that is
// one pointer target with the hand cursor, and knows its start, its drag band and its kind.
#pragma once

#include "runtime/core/Rectangle.h"
#include "runtime/display/MovieClip.h"

namespace qzPhysicsBookE4Sim2_2 {

class DragPoint : public rt::MovieClip {
public:
    static constexpr unsigned COMMON_TYPE = 0;
    static constexpr unsigned RED_TYPE = 1;
    static constexpr double SIZE = 13.3;

    void onConstructed() override;

    // Takes the position the point stands at as its start; the document calls it once.
    void setUp(unsigned pointIndex, unsigned pointType, rt::Rectangle band);

    // Back to the start and shown; a common point inactive and not pressable, the reference active.
    void init();
    // A common point shows frame 2 when active and frame 1 otherwise, pressable when active or
    // canMouse; the reference point only stores the flag and stays pressable.
    void activate(bool active, bool canMouse = true);

    unsigned type{COMMON_TYPE};
    unsigned index{0};
    double sx{0};
    double sy{0};
    rt::Rectangle dragRect;
    bool isActive() const { return m_isActive; }
    bool isRed() const { return type == RED_TYPE; }

    std::string className() const override { return "DragPoint"; }

private:
    bool m_isActive{false};
};

} // namespace qzPhysicsBookE4Sim2_2
