// The frame-tick list: functions without arguments that run, in the order added, on each frame tick
// of one container while that container holds the list's subscription. getInstance() is the module's
// one list (each game bundle links its own kit); tests make their own.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace qzGameKit {

// A function in the list; entries are equal when they are the same handle.
using TickFunction = std::shared_ptr<const std::function<void()>>;
TickFunction makeTickFunction(std::function<void()> function);

class EnterFrameManagement {
public:
    EnterFrameManagement() = default;
    ~EnterFrameManagement();
    EnterFrameManagement(const EnterFrameManagement&) = delete;
    EnterFrameManagement& operator=(const EnterFrameManagement&) = delete;

    static EnterFrameManagement& getInstance();

    // Makes container the one whose frame ticks drive the list. A subscription held by the earlier
    // container moves to the new one, so the list never runs twice a tick.
    void init(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    // Appends the function (no check for duplicates: added twice, it runs twice a tick) and
    // subscribes the container when it holds no subscription.
    void addEnterFrameEvent(const TickFunction& function);
    // Removes the first equal entry; a list left empty is dropped and the subscription ends.
    void removeEnterFrameEvent(const TickFunction& function);
    // Subscribe and unsubscribe the container; neither changes the list.
    void play();
    void pause();
    // Whether the container holds a subscription.
    bool enbled() const;

    // One tick pass: entries by index while the index is below the list's length; a pass stops when
    // its list is dropped. An entry that removes itself makes the next one miss this pass.
    void tickPass();

    bool hasList() const { return m_list != nullptr; }
    std::size_t size() const { return m_list ? m_list->size() : 0; }
    std::shared_ptr<rt::DisplayObjectContainer> container() const { return m_container.lock(); }

private:
    void subscribe();
    void unsubscribe();

    std::shared_ptr<std::vector<TickFunction>> m_list;
    std::weak_ptr<rt::DisplayObjectContainer> m_container;
    std::weak_ptr<rt::DisplayObjectContainer> m_subscribed;
    rt::ListenerId m_subscription{0};
};

} // namespace qzGameKit
