// The frame-tick list; see EnterFrameManagement.h.
#include "games/qzGameKit/EnterFrameManagement.h"

#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

namespace qzGameKit {

// Functions cannot be compared, so the shared handle is what removal looks for; whoever adds one
// must keep it.
TickFunction makeTickFunction(std::function<void()> function) {
    return std::make_shared<const std::function<void()>>(std::move(function));
}

EnterFrameManagement::~EnterFrameManagement() { unsubscribe(); }

EnterFrameManagement& EnterFrameManagement::getInstance() {
    static EnterFrameManagement instance;
    return instance;
}

void EnterFrameManagement::init(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    // Read before unsubscribe(), which clears the state it depends on. A paused list stays paused
    // on the new container.
    const bool moving = enbled();
    unsubscribe();
    m_container = container;
    if (moving) subscribe();
}

void EnterFrameManagement::addEnterFrameEvent(const TickFunction& function) {
    if (!m_list) m_list = std::make_shared<std::vector<TickFunction>>();
    m_list->push_back(function);
    // Adding a function therefore also wakes a paused list.
    if (!enbled()) subscribe();
}

void EnterFrameManagement::removeEnterFrameEvent(const TickFunction& function) {
    if (!m_list) return;
    auto found = std::find(m_list->begin(), m_list->end(), function);
    if (found != m_list->end()) m_list->erase(found);
    if (m_list->empty()) {
        m_list.reset();
        unsubscribe();
    }
}

void EnterFrameManagement::play() {
    if (!enbled()) subscribe();
}

void EnterFrameManagement::pause() { unsubscribe(); }

// A container that has been destroyed counts as no subscription, although the id is still set.
bool EnterFrameManagement::enbled() const { return m_subscription != 0 && !m_subscribed.expired(); }

// The local handle keeps the vector alive if an entry drops the list, and comparing it with m_list
// notices the drop. Calling pause() from an entry ends later ticks, not this pass.
void EnterFrameManagement::tickPass() {
    const auto list = m_list;
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (m_list != list) return;
        // Copied, so the function survives its own removal while it runs.
        const TickFunction entry = (*list)[i];
        if (entry && *entry) (*entry)();
        if (m_list != list) return;
    }
}

// Callers make sure nothing is subscribed first, since a second id would overwrite the one needed
// to remove the first. Without a container the list just waits.
void EnterFrameManagement::subscribe() {
    auto container = m_container.lock();
    if (!container) return;
    m_subscription = container->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { tickPass(); });
    m_subscribed = container;
}

void EnterFrameManagement::unsubscribe() {
    if (auto subscribed = m_subscribed.lock()) subscribed->removeEventListener(m_subscription);
    m_subscribed.reset();
    m_subscription = 0;
}

} // namespace qzGameKit
