// Registers listeners by (type, owner, handler, phase) and delivers events to them.
//
// Delivery order: the capture phase runs top-down over the target's ancestors for every event
// (also off stage), then the target's own non-capture listeners, then the bubble phase upward when
// the event bubbles. The ancestor path is fixed when dispatch starts; each node's listeners are
// snapshotted when the event reaches it, and a listener removed meanwhile is skipped.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/ListenerOwner.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using EventHandler = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

enum class Phase { Bubble, Capture };

class EventDispatcher : public ListenerOwner, public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;
    // A copy is a new dispatcher: listeners stay with the original.
    EventDispatcher(const EventDispatcher& other)
        : ListenerOwner(other), std::enable_shared_from_this<EventDispatcher>() {}
    EventDispatcher& operator=(const EventDispatcher&) { return *this; }

    // A member function of an owner. Adding the same (type, owner, method, phase) again is a no-op.
    template <class T, class E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                          Phase phase = Phase::Bubble, int priority = 0) {
        addKeyed(type, owner, methodKey(method), phase, priority, [owner, method](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) (owner->*method)(*typed);
        });
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                             Phase phase = Phase::Bubble) {
        removeKeyed(type, owner, methodKey(method), phase);
    }

    // A function listener. With an owner it goes away when the owner does; without one it lives as
    // long as this dispatcher. Each call adds a new listener; remove it by its id.
    ListenerId addEventListener(const std::string& type, EventHandler handler, Phase phase = Phase::Bubble,
                                int priority = 0);
    ListenerId addEventListener(const std::string& type, const ListenerOwner& owner, EventHandler handler,
                                Phase phase = Phase::Bubble, int priority = 0);
    void removeEventListener(ListenerId id);
    void removeListenersOf(const ListenerOwner& owner);
    void removeAllListeners();

    bool hasEventListener(const std::string& type) const;
    // True when this object or an ancestor would hear an event of this type.
    bool willTrigger(const std::string& type) const;

    // Delivers the event; returns false when a listener prevented its default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // The next object up the dispatch path (a display object's parent); none by default.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Fired when the set of listeners of a type changes; the display layer tracks enterFrame this way.
    virtual void listenersChanged(const std::string& type) {}

private:
    struct Listener {
        ListenerId id{0};
        std::string type;
        const void* ownerAddress{nullptr};
        std::weak_ptr<const void> ownerLifetime;
        bool hasOwner{false};
        std::string key; // empty for function listeners
        Phase phase{Phase::Bubble};
        int priority{0};
        EventHandler handler;
        bool removed{false};
    };

    template <class M> static std::string methodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void addKeyed(const std::string& type, const ListenerOwner* owner, std::string key, Phase phase,
                  int priority, EventHandler handler);
    void removeKeyed(const std::string& type, const ListenerOwner* owner, const std::string& key,
                     Phase phase);
    ListenerId insert(std::shared_ptr<Listener> listener);
    // By value: callers pass elements of the list that the erase rearranges.
    void erase(std::shared_ptr<Listener> listener);
    void deliver(Event& event, Phase phase);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace rt
