// The horizontal slider; see HScrollBar.h.
#include "physics/qzPhysicsUI/HScrollBar.h"

#include "physics/qzPhysicsUI/SliderMath.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsUI {

void HScrollBar::init(double minValue, double maxValue, double sv) {
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_spacingValue = sv;
    // The knob's left edge can move only over the track's width less its own, so its x runs from 0
    // to m_travel.
    m_travel = (track() ? track()->width() : 0) - NODE_WIDTH;
    m_dragRect = {0, node() ? node()->y() : 0, m_travel, 0};
}

double HScrollBar::value() const {
    if (m_travel == 0) {
        rt::debug("HScrollBar " + name() + ": value read before init, gives MIN_VALUE");
        return m_minValue;
    }
    double raw = slider::hRawValue(node() ? node()->x() : 0, m_travel, m_minValue, m_maxValue);
    // Only a stepped slider rounds; a continuous one returns the raw value.
    return m_spacingValue != 0 ? slider::roundHalfUp(raw, m_settings.decimals) : raw;
}

void HScrollBar::setValue(double v) {
    if (m_maxValue == m_minValue) {
        rt::debug("HScrollBar " + name() + ": value written with an empty range, knob left in place");
        return;
    }
    if (!node()) return;
    node()->setX(slider::hPosition(v, m_travel, m_minValue, m_maxValue));
    drawFill();
}

void HScrollBar::changeValue(bool isAdd) {
    if (isAdd) {
        setValue(value() + m_spacingValue);
        // setValue does not limit its argument, so the result is read back and corrected: from 9
        // with step 3 and maximum 10, the knob goes to 12, then back to 10.
        if (value() > m_maxValue) setValue(m_maxValue);
    } else {
        setValue(value() - m_spacingValue);
        if (value() < m_minValue) setValue(m_minValue);
    }
    if (node()) m_lastNodeX = node()->x();
    sendScroll();
}

void HScrollBar::dragStarted() {
    m_lastNodeX = node()->x();
    // Without a step the knob is dragged freely within its rectangle. With one, followPointer
    // places it.
    if (m_spacingValue == 0) node()->startDrag(false, m_dragRect);
}

void HScrollBar::dragMoved() { followPointer(); }

void HScrollBar::dragTicked() {
    // Acts only if the knob has moved since it was last recorded, so an idle tick sends no scroll
    // event.
    if (node()->x() != m_lastNodeX) followPointer();
}

void HScrollBar::dragEnded() {}

void HScrollBar::followPointer() {
    if (m_spacingValue != 0)
        node()->setX(
            slider::hSteppedPosition(pointerLocal().x, m_travel, m_minValue, m_maxValue, m_spacingValue));
    // Recorded before sending, so the next tick does not report this move again.
    m_lastNodeX = node()->x();
    drawFill();
    sendScroll();
}

void HScrollBar::drawFill() {
    drawFillRect(NODE_WIDTH + (node() ? node()->x() : 0), track() ? track()->height() : 0);
}

} // namespace qzPhysicsUI
