// The radio group; see RadioGroup.h.
#include "maths/qzMath/control/RadioGroup.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzMath::control {

void RadioGroup::addItem(std::shared_ptr<rt::MovieClip> clip, std::string value) {
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    clip->gotoAndStop(1);
    // The listener keeps an index, not a reference to the item, because a later push_back may move
    // the items in memory.
    const std::size_t index = m_items.size();
    clip->addEventListener(rt::MouseEvent::CLICK, *this, [this, index](rt::Event&) { onItemClick(index); });
    m_items.push_back({std::move(clip), std::move(value)});
}

void RadioGroup::onItemClick(std::size_t index) {
    const Item& picked = m_items[index];
    // The clip's frame is the test for being lit, so clicking the lit item sends no second CHANGE.
    if (picked.clip->currentFrame() != 1) return;
    // Matched by clip, not by value: of two items sharing a value only the clicked one lights,
    // whereas setValue lights both.
    for (const Item& item : m_items)
        item.clip->gotoAndStop(item.clip == picked.clip ? 2 : 1);
    // Stored before CHANGE so that listeners read the new choice.
    m_selectValue = picked.value;
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void RadioGroup::setValue(const std::string& value) {
    m_selectValue.reset();
    for (const Item& item : m_items) {
        const bool on = item.value == value;
        item.clip->gotoAndStop(on ? 2 : 1);
        if (on) m_selectValue = value;
    }
}

} // namespace qzMath::control
