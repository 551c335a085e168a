// The drop-down list; see ComboBox.h.
#include "physics/qzPhysicsUI/ComboBox.h"

#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/ComboMath.h"
#include "physics/qzPhysicsUI/ComboText.h"
#include "runtime/core/Debug.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace qzPhysicsUI {

namespace {
// The module's document object that holds the control: presses anywhere in it close the list.
rt::DisplayObject* documentOf(rt::DisplayObject& object) {
    // The walk starts at the parent, so the control never counts as its own document. With no
    // document among its ancestors, root() stands in, and the caller still checks the result for
    // null.
    for (rt::DisplayObject* o = object.parent(); o; o = o->parent())
        if (dynamic_cast<rt::ContentDocument*>(o)) return o;
    return object.root();
}
} // namespace

std::shared_ptr<ComboBox> ComboBox::create(std::shared_ptr<rt::MovieClip> displayUI, RowFactory itemClass,
                                           ComboCopy copy) {
    // Construction and build are separate steps because build passes self() to the parent, which
    // needs the shared pointer to exist already.
    auto combo = std::make_shared<ComboBox>(copy);
    combo->build(std::move(displayUI), std::move(itemClass));
    return combo;
}

std::shared_ptr<ComboBox> ComboBox::create(std::shared_ptr<rt::MovieClip> displayUI,
                                           const std::string& rowSymbol, rt::NameSpace* appDomain) {
    auto copy = comboCopyFor(rowSymbol);
    if (!copy) rt::debug("ComboBox: no copy for row symbol \"" + rowSymbol + "\"; the defaults apply");
    // Each row looks its symbol up when it is built, so a null appDomain means the shared name
    // space set at that moment. The name space is held as a bare pointer and must outlive the
    // control.
    RowFactory rows = [rowSymbol, appDomain] {
        return ClassManager::createClsObject<rt::MovieClip>(rowSymbol, appDomain);
    };
    return create(std::move(displayUI), std::move(rows), copy.value_or(ComboCopy{}));
}

void ComboBox::build(std::shared_ptr<rt::MovieClip> displayUI, RowFactory itemClass) {
    m_itemClass = std::move(itemClass);
    // A null display is replaced by an empty clip, so m_display is never null once build has run.
    m_display = displayUI ? std::move(displayUI) : std::make_shared<rt::MovieClip>();
    m_displayTxt = m_display->getChild<rt::TextField>("txt");
    m_display->setMouseChildren(false);
    m_display->gotoAndStop("up");
    m_display->addEventListener(rt::MouseEvent::ROLL_OVER, this, &ComboBox::onDisplayOver);
    m_display->addEventListener(rt::MouseEvent::ROLL_OUT, this, &ComboBox::onDisplayOut);
    m_display->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ComboBox::onDisplayDown);

    // The display is measured before the list and its mask are sized from it. A display 120 wide
    // gives a list of 106 in the user-click variant (inset 14) and of 120 in the other.
    m_displayHeight = m_display->height();
    m_listWidth = m_display->width() - m_copy.listInset();

    // The position must be read before the display is zeroed below: the control takes over its
    // place, and the display then sits at the control's origin, so nothing shifts on screen.
    if (auto parent = m_display->parentShared()) {
        setX(m_display->x());
        setY(m_display->y());
        parent->addChild(self());
    } else {
        rt::debug("ComboBox: the display " + m_display->name() +
                  " sits in no parent; the control is not placed");
    }
    addChild(m_display);
    m_display->setX(0);
    m_display->setY(0);

    m_list = std::make_shared<rt::Sprite>();
    m_list->setY(m_displayHeight);
    addChild(m_list);
    m_list->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ComboBox::onListDown);
    m_list->addEventListener(rt::MouseEvent::CLICK, this, &ComboBox::onListClick);

    m_window = std::make_shared<rt::Shape>();
    m_window->setY(m_displayHeight);
    addChild(m_window);
    m_list->setMask(m_window);
    // This draws the mask, so it has to come after m_window and m_listWidth are set.
    setDisplayItemNum(6);
}

void ComboBox::setDisplayItemNum(unsigned n) {
    m_displayItemNum = n;
    auto& g = m_window->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(0, 0, m_listWidth, combo::windowHeight(n));
    g.endFill();
}

void ComboBox::setDataProvider(std::shared_ptr<DataProvider> provider) {
    if (m_copy.variant == ComboVariant::EverySet) {
        // Rows are added to those already there and positions count from 0, which is why this
        // variant is filled once. A null provider adds no rows but still becomes the item list.
        if (provider)
            for (unsigned i = 0; i < provider->length(); ++i)
                buildRow(provider->getItemAt(i), static_cast<int>(i));
        m_itemList = std::move(provider);
        return;
    }
    // A running drag ends before the rows it moves are removed. The entries are then copied into a
    // fresh list, so later changes to the caller's provider do not show. m_selectedIndex stays:
    // with index 4 kept and 3 new entries, selectedItem() gives null.
    stopListDrag();
    m_list->removeChildren();
    m_rows.clear();
    m_selectedRow.reset();
    m_itemList = std::make_shared<DataProvider>();
    if (provider)
        for (unsigned i = 0; i < provider->length(); ++i)
            addItem(provider->getItemAt(i));
}

void ComboBox::addItem(ComboEntry obj) {
    if (m_copy.variant != ComboVariant::UserClickOnly) {
        rt::debug("ComboBox: addItem is offered by the user-click variant only; ignored");
        return;
    }
    // Counting from the rows that exist, not from the provider, means a skipped entry leaves no
    // gap, and row index and item list position stay equal.
    buildRow(obj, static_cast<int>(m_rows.size()));
}

ComboEntry ComboBox::selectedItem() const {
    return m_selectedIndex < 0 ? nullptr : getItemAt(static_cast<unsigned>(m_selectedIndex));
}

void ComboBox::buildRow(const ComboEntry& entry, int position) {
    auto clip = m_itemClass ? m_itemClass() : nullptr;
    if (!clip || !entry) {
        rt::debug("ComboBox: no row built at " + std::to_string(position) +
                  (entry ? " (no row symbol)" : " (no entry)"));
        return;
    }
    Row row;
    row.clip = clip;
    // With its children deaf to the mouse, the clip itself is the target of a press or click.
    // onListDown and onListClick look rows up by that target.
    clip->setMouseChildren(false);
    row.bg = clip->getChild<rt::MovieClip>("bg");
    row.txt = clip->getChild<rt::TextField>("txt");
    row.txt1 = clip->getChild<rt::TextField>("txt1");
    if (row.bg) row.bg->gotoAndStop("up");
    std::string html = combo::rowHtml(m_copy, entry->label);
    for (auto* field : {&row.txt, &row.txt1})
        if (*field) {
            (*field)->setHtmlText(html);
            (*field)->setWidth(m_listWidth);
        }
    row.label = entry->label;
    row.value = entry->data;
    row.index = position;
    // The background is sized after the texts are set, as they can change the clip's height.
    if (row.bg) {
        row.bg->setWidth(m_listWidth);
        row.bg->setHeight(clip->height());
    }
    // With RowHeight, each row's top is its own height times its position, so rows need equal
    // heights to stack evenly: at a height of 30, row 3 starts at 90. Nominal pitch puts it at 75.
    double pitch = m_copy.pitch == RowPitch::Nominal ? combo::ROW_HEIGHT : clip->height();
    clip->setX(m_copy.rowX());
    clip->setY(pitch * position);
    if (row.txt1) row.txt1->setVisible(false);
    m_list->addChild(clip);
    clip->addEventListener(rt::MouseEvent::ROLL_OVER, this, &ComboBox::onRowOver);
    clip->addEventListener(rt::MouseEvent::ROLL_OUT, this, &ComboBox::onRowOut);
    m_rows.push_back(std::move(row));
    if (m_copy.variant == ComboVariant::UserClickOnly) {
        if (!m_itemList) m_itemList = std::make_shared<DataProvider>();
        m_itemList->addItem(entry);
    }
}

// Passing -1 only clears the highlight and the index; the value, the display text and the list's
// visibility stay as they were.
void ComboBox::setSelectedIndex(int k) {
    if (k < -1 || k >= static_cast<int>(m_rows.size())) {
        rt::debug("ComboBox: selectedIndex " + std::to_string(k) + " outside -1.." +
                  std::to_string(static_cast<int>(m_rows.size()) - 1) + "; nothing changes");
        return;
    }
    // The old row is released first, so choosing the same row again still ends on its "selected"
    // frame.
    if (m_selectedRow) {
        if (auto* row = findRow(m_selectedRow.get()); row && row->bg) row->bg->gotoAndStop("up");
    }
    if (k != -1) {
        Row& row = m_rows[static_cast<size_t>(k)];
        m_selectedRow = row.clip;
        if (row.bg) row.bg->gotoAndStop("selected");
        if (m_displayTxt)
            m_displayTxt->setHtmlText(
                combo::displayHtml(m_copy, row.label, row.txt ? row.txt->text() : row.label));
        m_value = row.value;
        m_list->setVisible(false);
        m_list->setY(
            combo::listTopAfterSelect(m_list->y(), k, m_window->y(), combo::windowHeight(m_displayItemNum)));
    } else {
        m_selectedRow.reset();
    }
    m_selectedIndex = k;
    // This variant sends the event even when the index is unchanged or -1. The other one leaves
    // sending to onListClick, so setting the index from code stays silent.
    if (m_copy.variant == ComboVariant::EverySet) sendChange();
}

std::string ComboBox::selectedLabel() const { return m_displayTxt ? m_displayTxt->text() : std::string(); }

void ComboBox::setEnabled(bool on) {
    m_display->gotoAndStop(on ? "up" : "disabled");
    if (!on) m_list->setVisible(false);
    setMouseEnabled(on);
    setMouseChildren(on);
}

// The pointer leads into m_rows and holds only until that vector changes. Targets that are no
// row's clip give null.
ComboBox::Row* ComboBox::findRow(const rt::EventDispatcher* clip) {
    auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [clip](const Row& r) { return r.clip.get() == clip; });
    return it == m_rows.end() ? nullptr : &*it;
}

// Takes the lowest bottom edge instead of adding up heights, because a nominal pitch can differ
// from the clips' real height.
double ComboBox::rowsHeight() const {
    double bottom = 0;
    for (const auto& row : m_rows)
        bottom = std::max(bottom, row.clip->y() + row.clip->height());
    return bottom;
}

void ComboBox::sendChange() { dispatchEvent(rt::Event(rt::Event::CHANGE)); }

void ComboBox::onDisplayOver(rt::MouseEvent&) { m_display->gotoAndStop("over"); }

void ComboBox::onDisplayOut(rt::MouseEvent&) { m_display->gotoAndStop("up"); }

void ComboBox::onDisplayDown(rt::MouseEvent&) {
    m_display->gotoAndStop("down");
    if (m_list->visible()) {
        m_list->setVisible(false);
        return;
    }
    m_list->setVisible(true);
    // The document is looked up at the first opening, when the control is more likely to be in
    // place than during build. The weak pointer keeps later openings from adding the listener
    // again while that document lives.
    if (m_watchedDocument.expired()) {
        if (rt::DisplayObject* document = documentOf(*this)) {
            document->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ComboBox::onDocumentDown);
            m_watchedDocument = document->self();
        }
    }
}

void ComboBox::onDocumentDown(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // Presses inside the control are left to its own handlers. Otherwise the press that opens the
    // list could close it again on reaching the document.
    if (!target || !contains(target)) m_list->setVisible(false);
}

void ComboBox::onRowOver(rt::MouseEvent& e) {
    Row* row = findRow(e.currentTarget());
    if (!row) return;
    // The selected row keeps its frame under the pointer, but its two text fields still swap.
    if (row->bg && row->clip != m_selectedRow) row->bg->gotoAndStop("over");
    if (row->txt1) row->txt1->setVisible(true);
    if (row->txt) row->txt->setVisible(false);
}

void ComboBox::onRowOut(rt::MouseEvent& e) {
    Row* row = findRow(e.currentTarget());
    if (!row) return;
    if (row->bg && row->clip != m_selectedRow) row->bg->gotoAndStop("up");
    if (row->txt1) row->txt1->setVisible(false);
    if (row->txt) row->txt->setVisible(true);
}

void ComboBox::onListDown(rt::MouseEvent& e) {
    if (!findRow(e.target())) return;
    rt::Stage* stage = m_list->stage();
    if (!stage) return;
    // Drops listeners left from a press whose release was never heard, before new ones are added.
    stopListDrag();
    m_pressY = e.stageY();
    // Reset at the press and not at the release, because the click arrives after the release and
    // onListClick must still see that a drag took place.
    m_dragging = false;
    // Moves and releases are heard on the stage, so a release outside the module ends the drag too.
    auto shared = stage->self<rt::Stage>();
    m_dragStage = shared;
    shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &ComboBox::onDragMove);
    shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ComboBox::onDragUp);
}

void ComboBox::onDragMove(rt::MouseEvent& e) {
    // Once startDrag has run, the list follows the pointer by itself within the bounds, so further
    // moves need no work.
    if (m_dragging) return;
    auto bounds = combo::dragBounds(e.stageY() - m_pressY, rowsHeight(), m_list->x(), m_window->y(),
                                    combo::windowHeight(m_displayItemNum));
    if (!bounds) return;
    m_dragging = true;
    m_list->startDrag(false, bounds);
}

void ComboBox::onDragUp(rt::MouseEvent&) { stopListDrag(); }

void ComboBox::stopListDrag() {
    // May be called with no drag under way: the weak pointer is then empty and nothing happens.
    // m_dragging is left alone for the click that may follow.
    auto stage = m_dragStage.lock();
    m_dragStage.reset();
    if (!stage) return;
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &ComboBox::onDragMove);
    stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &ComboBox::onDragUp);
    stage->endDrag(m_list.get());
}

void ComboBox::onListClick(rt::MouseEvent& e) {
    Row* row = findRow(e.target());
    // A release after a drag selects nothing. When the rows all fit the window no drag ever
    // starts, so even a long move can end in a selection.
    if (!row || m_dragging) return;
    setSelectedIndex(row->index);
    // Sent after the selection is complete, so listeners read the new index and value.
    if (m_copy.variant == ComboVariant::UserClickOnly) sendChange();
}

} // namespace qzPhysicsUI
