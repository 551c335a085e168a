// The drop-down list; see DownList.h.
#include "maths/qzMath/control/DownList.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/DownListGeometry.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

#include <algorithm>

namespace qzMath::control {

namespace {
// The delay that lets the opening click pass before the root listens.
constexpr double OPEN_DELAY_MS = 10;
} // namespace

// Adding order sets the stacking: the list goes on top of the clip's own children, and the outline
// goes on top of the rows.
DownList::DownList(std::shared_ptr<rt::MovieClip> ui, std::vector<std::string> valueList, int selectIndex)
    : m_ui(std::move(ui)), m_valueList(std::move(valueList)), m_listContainer(std::make_shared<rt::Sprite>()),
      m_frame(std::make_shared<rt::Shape>()) {
    m_listContainer->setY(listOffsetY());
    m_listContainer->setVisible(false);
    m_ui->addChild(m_listContainer);

    double width = 0;
    for (std::size_t i = 0; i < m_valueList.size(); ++i) {
        auto row = AppLib::Helper::createClip(Config::getClassname(m_valueList[i]));
        row->setY(rowY(i));
        m_listContainer->addChild(row);
        // The captured index is valid for both m_valueList and m_rows, because the two are filled
        // in step and neither changes after construction.
        const int index = static_cast<int>(i);
        row->addEventListener(rt::MouseEvent::CLICK, *this,
                              [this, index](rt::Event& e) { onRowClick(index, e); });
        row->addEventListener(rt::MouseEvent::MOUSE_OVER, *this,
                              [this, index](rt::Event&) { onRowOver(index); });
        row->addEventListener(rt::MouseEvent::MOUSE_OUT, *this,
                              [this, index](rt::Event&) { onRowOut(index); });
        // The first row supplies the outline's width and the colouring that every row is put back
        // to after a hover, so the rows are expected to start with the same colour transform.
        if (i == 0) {
            width = row->width();
            m_color1 = row->colorTransform();
        }
        m_rows.push_back(std::move(row));
    }

    // Three rows give an outline 3 * 26 = 78 high; an empty list gives a rectangle of zero width
    // and height.
    const rt::Rectangle box = outlineRect(width, m_rows.size());
    m_frame->graphics().lineStyle(1, 0xCCCCCC);
    m_frame->graphics().drawRect(box.x, box.y, box.width, box.height);
    m_listContainer->addChild(m_frame);

    // Done before the face is looked up, so the start item shows even when the constructor returns
    // early for want of a bg.
    setSelectIndex(selectIndex);

    if (auto arrow = std::dynamic_pointer_cast<rt::InteractiveObject>(m_ui->getChildByName("btn")))
        arrow->setMouseEnabled(false);
    auto face = m_ui->getChildByName("bg");
    if (!face) {
        rt::debug("DownList: the drop-down clip holds no face bg");
        return;
    }
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(face)) {
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
    }
    face->addEventListener(rt::MouseEvent::CLICK, this, &DownList::onFaceClick);
}

void DownList::setSelectIndex(int index) {
    // The size is cast to int because comparing a negative index with an unsigned size would turn
    // -1 into a huge number and refuse it.
    if (index >= static_cast<int>(m_valueList.size())) {
        rt::debug("DownList: index " + std::to_string(index) + " is past the " +
                  std::to_string(m_valueList.size()) + " items");
        return;
    }
    m_selectIndex = index;
    // The old clip leaves before the new one is inserted, so at most one item clip sits on the
    // face. Passing the current index again simply rebuilds its clip.
    if (m_selectItem) {
        if (auto parent = m_selectItem->parentShared()) parent->removeChild(m_selectItem);
        m_selectItem.reset();
    }
    if (index < 0) return;
    m_selectItem =
        AppLib::Helper::createClip(Config::getClassname(m_valueList[static_cast<std::size_t>(index)]));
    // The item lies over the face, so it is taken out of pointer input to let clicks reach bg.
    m_selectItem->setMouseEnabled(false);
    m_selectItem->setMouseChildren(false);
    m_ui->addChildAt(m_selectItem, std::min(1, m_ui->numChildren()));
}

bool DownList::isOpen() const { return m_listContainer->visible(); }

void DownList::onFaceClick(rt::MouseEvent&) {
    // Raises the whole clip above its siblings, which could otherwise cover the open list.
    if (auto parent = m_ui->parentShared()) parent->setChildIndex(m_ui, parent->numChildren() - 1);
    m_listContainer->setVisible(!m_listContainer->visible());
    // The opening click is still on its way up to the root. Listening there at once would let that
    // same click run onRootClick and close the list again.
    if (isOpen())
        m_openDelay = rt::Delay(OPEN_DELAY_MS, [this] { listenOnRoot(); });
    else
        close();
}

void DownList::listenOnRoot() {
    auto root = AppLib::G::root();
    if (!root) return;
    root->addEventListener(rt::MouseEvent::CLICK, this, &DownList::onRootClick);
    // Remembered so that close() unregisters from the very root that was listened on, without
    // keeping that root alive.
    m_listeningRoot = root;
}

void DownList::onRootClick(rt::MouseEvent&) { close(); }

void DownList::onRowClick(int index, rt::Event& e) {
    // A click on the row already chosen only closes the list. For another row the index is stored
    // before the event goes out, so a listener reads the new selectIndex().
    if (index != m_selectIndex) {
        setSelectIndex(index);
        dispatchEvent(rt::Event(rt::Event::CHANGE));
    }
    close();
    // Keeps the click from bubbling on to the root, whose listener has just been removed, and to
    // other ancestors.
    e.stopPropagation();
}

void DownList::onRowOver(int index) {
    // Kept so that close() can remove the tint when the list is hidden under the pointer and no
    // mouse-out has come.
    m_prevOverItem = m_rows[static_cast<std::size_t>(index)];
    m_prevOverItem->setColorTransform(OVER_COLOR);
}

void DownList::onRowOut(int index) { m_rows[static_cast<std::size_t>(index)]->setColorTransform(m_color1); }

// The common end of closing by face, row or root; calling it on a closed list changes nothing.
// Cancelling the delay matters when the face is clicked twice within 10 ms: otherwise the root
// listener would be added for a list already hidden.
void DownList::close() {
    m_listContainer->setVisible(false);
    m_openDelay.cancel();
    if (auto root = m_listeningRoot.lock())
        root->removeEventListener(rt::MouseEvent::CLICK, this, &DownList::onRootClick);
    m_listeningRoot.reset();
    if (m_prevOverItem) m_prevOverItem->setColorTransform(m_color1);
    m_prevOverItem.reset();
}

} // namespace qzMath::control
