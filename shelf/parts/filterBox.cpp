/*
 * Runs a drop-down list whose rows are children of the box only while the list is open. Adding an
 * item builds a list row, and the first one also builds a separate top row that stays visible and
 * opens the list when clicked. A click on a list row passes its index to the state object, which
 * decides whether the choice changed. The extra width has to be set before rows are added, because
 * each row copies it on creation.
 */
#include "shelf/parts/filterBox.h"

#include "runtime/assets/Part.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace shelf {

void filterBox::onConstructed() {
    stop();
    m_dropdown = rt::part(*this, "dropdown");
    if (m_dropdown) originalwidth = m_dropdown->width();
    // A press on the box takes the keyboard focus, so that a press elsewhere can take it away.
    setTabEnabled(true);
}

void filterBox::setWidth(double extra) {
    // Measured from the laid-out width, so repeated calls replace the extra width rather than add
    // to it.
    if (m_dropdown) m_dropdown->setWidth(originalwidth + extra);
    adjustwidth = extra;
}

std::shared_ptr<filterboxItem> filterBox::makeRow(const FilterRow& item) {
    auto row = m_names.create<filterboxItem>("filterboxItem");
    if (!row) {
        rt::debug("filterBox: no filterboxItem in the name space");
        return nullptr;
    }
    row->construct(item.label, item.data);
    row->widenText(adjustwidth);
    row->setWidth(adjustwidth);
    return row;
}

void filterBox::addItem(const FilterRow& item) {
    auto row = makeRow(item);
    if (!row) return;
    int k = static_cast<int>(itemlist.size());
    // The captured k stays valid because rows are only appended here, and itemlist and m_state
    // receive each item in the same order.
    row->addEventListener(rt::MouseEvent::CLICK, *this, [this, k](rt::Event&) { doselect(k); });
    itemlist.push_back(row);
    m_state.addItem(item);
    // The first item alone goes on to build the top row and register its listeners; later items
    // stop here.
    if (selectedItem) return;
    selectedItem = makeRow(item);
    if (!selectedItem) return;
    selectedItem->setX(0);
    selectedItem->setY(0);
    addChild(selectedItem);
    selectedItem->addEventListener(rt::MouseEvent::CLICK, *this, [this](rt::Event&) { showlist(); });
    addEventListener(rt::FocusEvent::FOCUS_OUT, this, &filterBox::dohidelist);
}

void filterBox::showlist() {
    if (m_dropdown) m_dropdown->setHeight(m_state.openListHeight());
    for (size_t k = 0; k < itemlist.size(); ++k) {
        itemlist[k]->setX(0);
        itemlist[k]->setY(FilterBoxState::rowY(static_cast<int>(k)));
        // A row already in the box is not added again, so showlist may be called while the list is
        // open.
        if (itemlist[k]->parent() != this) addChild(itemlist[k]);
    }
    m_open = true;
    // The stage gives the focus only to objects that take it, so a press on plain shelf art would
    // never take it from the box: while the list is open such a press counts as the loss of focus.
    if (auto* s = stage(); s && !m_stagePress) {
        auto stageShared = s->self<rt::EventDispatcher>();
        m_pressStage = stageShared;
        m_stagePress = stageShared->addEventListener(
            rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event&) { hideIfPointerAway(); },
            rt::Phase::Capture);
    }
}

void filterBox::hidelist() {
    for (auto it = itemlist.rbegin(); it != itemlist.rend(); ++it)
        if ((*it)->parent() == this) removeChild(*it);
    if (m_dropdown) m_dropdown->setHeight(FilterBoxState::rowHeight);
    m_open = false;
    // The listener is removed from the stage it was registered on, held weakly, which need not be
    // the box's stage by now. Clearing the id lets the next showlist register again.
    if (auto s = m_pressStage.lock()) s->removeEventListener(m_stagePress);
    m_stagePress = 0;
    m_pressStage.reset();
}

void filterBox::doselect(int k) {
    bool changed = m_state.choose(k);
    if (changed && selectedItem) {
        const FilterRow& row = m_state.itemlist()[static_cast<size_t>(k)];
        selectedItem->set(row.label, row.data);
    }
    // Listeners run after the top row has its new text but before the list closes. Choosing
    // without a change sends no event yet still closes the list.
    if (changed) dispatchEvent(rt::Event(rt::Event::CHANGE));
    hidelist();
}

void filterBox::dohidelist(rt::Event&) { hideIfPointerAway(); }

void filterBox::hideIfPointerAway() {
    if (!m_open) return;
    rt::Stage* s = stage();
    // The mouse-down comes before the click, so hiding the list for a press on one of its rows
    // would remove that row before its click could reach doselect.
    if (s && hitTestPoint(s->mouseX(), s->mouseY(), true)) return;
    hidelist();
}

} // namespace shelf
