/*
 * Shows a label over two backgrounds and swaps which one is visible as the pointer enters and
 * leaves. The parts are looked up once on construction, and each later use tolerates a missing
 * one.
 */
#include "shelf/parts/filterboxItem.h"

#include "runtime/assets/Part.h"

namespace shelf {

void filterboxItem::onConstructed() {
    stop();
    m_input = rt::part(*this, "input");
    m_input1 = rt::part(*this, "input1");
    text = rt::part<rt::TextField>(*this, "text");
    if (m_input) originalwidth = m_input->width();
    if (m_input1) m_input1->setVisible(false);
    // The row itself is the mouse target, so swapping the backgrounds under the pointer does not
    // count as leaving it.
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::MOUSE_OVER, this, &filterboxItem::dohighlight);
    addEventListener(rt::MouseEvent::MOUSE_OUT, this, &filterboxItem::undohighlight);
}

void filterboxItem::setWidth(double extra) {
    if (m_input) m_input->setWidth(originalwidth + extra);
    if (m_input1) m_input1->setWidth(originalwidth + extra);
    adjustwidth = extra;
}

void filterboxItem::set(const std::string& newLabel, const std::string& newData) {
    label = newLabel;
    data = newData;
    if (text) text->setText(label);
}

void filterboxItem::widenText(double extra) {
    // Grows from the field's current width, unlike setWidth: two calls with 10 add 20.
    if (text) text->setWidth(text->box().width + extra);
}

void filterboxItem::dohighlight(rt::MouseEvent&) {
    if (m_input) m_input->setVisible(false);
    if (m_input1) m_input1->setVisible(true);
}

void filterboxItem::undohighlight(rt::MouseEvent&) {
    if (m_input) m_input->setVisible(true);
    if (m_input1) m_input1->setVisible(false);
}

} // namespace shelf
