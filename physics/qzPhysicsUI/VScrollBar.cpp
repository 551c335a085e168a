// The vertical slider; see VScrollBar.h.
#include "physics/qzPhysicsUI/VScrollBar.h"

#include "physics/qzPhysicsUI/SliderMath.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsUI {

// Turns the knob's y on a vertical track into a value and back, redrawing the fill as it goes. The
// value is not stored: the knob's position is the state. init() must come first, since the
// conversions use its range and track height. The range object may come from the settings, and
// init() writes into it, so its other holders see the new limits.
VScrollBar::VScrollBar(VScrollBarSettings settings)
    : m_range(settings.range ? std::move(settings.range) : std::make_shared<VScrollBarRange>()) {}

// Each call flips the sign again, so a second run would turn the fill back downward.
void VScrollBar::partsReady() {
    // Mirrored, so that the fill drawn from the layer's origin at the track's foot grows upward.
    if (fillContainer()) fillContainer()->setScaleY(-fillContainer()->scaleY());
}

void VScrollBar::init(double minValue, double maxValue, double sv) {
    m_range->MIN_VALUE = minValue;
    m_range->MAX_VALUE = maxValue;
    m_spacingValue = sv;
    // Measured once; a track resized later needs another init().
    m_trackHeight = track() ? track()->height() : 0;
    m_initialised = true;
    // Zero width holds the knob's x, while y runs from NODE_HEIGHT to the track's height.
    m_dragRect = {node() ? node()->x() : 0, NODE_HEIGHT, 0, m_trackHeight - NODE_HEIGHT};
}

double VScrollBar::value() const {
    if (!m_initialised || m_trackHeight == NODE_HEIGHT) {
        rt::debug("VScrollBar " + name() + ": value read before init, gives MIN_VALUE");
        return MIN_VALUE();
    }
    double raw = slider::vRawValue(node() ? node()->y() : 0, m_trackHeight, MIN_VALUE(), MAX_VALUE());
    // With step 0.5, a raw 3.7 reads as 3.5; the knob itself is not moved.
    return m_spacingValue != 0 ? slider::cutToStep(raw, m_spacingValue) : raw;
}

void VScrollBar::setValue(double v) {
    if (!m_initialised || MAX_VALUE() == MIN_VALUE()) {
        rt::debug("VScrollBar " + name() +
                  ": value written before init or with an empty range, knob left in place");
        return;
    }
    if (!node()) return;
    node()->setY(slider::vPosition(v, m_trackHeight, MIN_VALUE(), MAX_VALUE()));
    drawFill();
}

void VScrollBar::changeValue(bool isAdd) {
    if (isAdd) {
        setValue(value() + m_spacingValue);
        // setValue does not clamp, so the overshoot is corrected afterwards: 9 plus step 3 with
        // maximum 10 writes 12, then 10.
        if (value() > MAX_VALUE()) setValue(MAX_VALUE());
    } else {
        setValue(value() - m_spacingValue);
        if (value() < MIN_VALUE()) setValue(MIN_VALUE());
    }
    // Recorded so that a tick during a drag does not report this move again.
    if (node()) m_lastNodeY = node()->y();
    sendScroll();
}

void VScrollBar::dragStarted() {
    m_lastNodeY = node()->y();
    node()->startDrag(false, m_dragRect);
}

void VScrollBar::dragMoved() { moved(); }

void VScrollBar::dragTicked() {
    // Catches a knob that moved without a pointer move; moved() records y, so one move is not sent
    // twice.
    if (node()->y() != m_lastNodeY) moved();
}

void VScrollBar::dragEnded() { drawFill(); }

void VScrollBar::moved() {
    m_lastNodeY = node()->y();
    drawFill();
    sendScroll();
}

void VScrollBar::drawFill() {
    if (!track() || !node()) return;
    // At the minimum the fill is NODE_HEIGHT tall, at the maximum the whole track.
    drawFillRect(track()->width(), m_trackHeight - node()->y() + NODE_HEIGHT);
}

} // namespace qzPhysicsUI
