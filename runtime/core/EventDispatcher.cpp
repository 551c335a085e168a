/*
 * Keeps a priority-ordered listener list per dispatcher and carries events along the eventParent
 * chain. Additions end in insert and explicit removals in erase, and both call listenersChanged
 * after the list has changed. dispatchEvent collects the path and sets the event's state, then
 * calls deliver on one node after another. Listeners are shared between the list and running
 * deliveries, so the removed flag reaches a delivery that already holds its snapshot. A listener
 * whose owner has died stays in the list until a delivery finds it or it is removed.
 */
#include "runtime/core/EventDispatcher.h"

#include "runtime/core/Debug.h"

#include <algorithm>
#include <exception>

namespace rt {

namespace {
// One counter serves all dispatchers, so an id taken from one never matches a listener of another.
// Ids start at 1, which leaves 0 unused.
ListenerId nextListenerId() {
    static ListenerId next = 0;
    return ++next;
}
} // namespace

// A delivery in progress may still hold these listeners in its snapshot; the mark makes it skip
// them.
EventDispatcher::~EventDispatcher() {
    for (auto& l : m_listeners)
        l->removed = true;
}

void EventDispatcher::addKeyed(const std::string& type, const ListenerOwner* owner, std::string key,
                               Phase phase, int priority, EventHandler handler) {
    for (auto& l : m_listeners)
        if (!l->removed && l->type == type && l->ownerAddress == owner && l->key == key &&
            l->phase == phase) {
            // A new object can sit at the address of a dead owner. The stale entry must not count
            // as a duplicate, or the new owner would never be registered.
            if (l->hasOwner && l->ownerLifetime.expired()) continue;
            // The first registration stands, including its priority, even if this call asks for
            // another.
            return;
        }
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->ownerAddress = owner;
    if (owner) {
        l->ownerLifetime = owner->lifetime();
        l->hasOwner = true;
    }
    l->key = std::move(key);
    l->phase = phase;
    l->priority = priority;
    l->handler = std::move(handler);
    insert(std::move(l));
}

void EventDispatcher::removeKeyed(const std::string& type, const ListenerOwner* owner, const std::string& key,
                                  Phase phase) {
    for (auto& l : m_listeners)
        if (!l->removed && l->type == type && l->ownerAddress == owner && l->key == key &&
            l->phase == phase) {
            // Returning at once matters: erase changes the vector this loop iterates over.
            erase(l);
            return;
        }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, EventHandler handler, Phase phase,
                                             int priority) {
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->phase = phase;
    l->priority = priority;
    l->handler = std::move(handler);
    return insert(std::move(l));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, const ListenerOwner& owner,
                                             EventHandler handler, Phase phase, int priority) {
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->ownerAddress = &owner;
    l->ownerLifetime = owner.lifetime();
    l->hasOwner = true;
    l->phase = phase;
    l->priority = priority;
    l->handler = std::move(handler);
    return insert(std::move(l));
}

ListenerId EventDispatcher::insert(std::shared_ptr<Listener> l) {
    l->id = nextListenerId();
    ListenerId id = l->id;
    // Copied because l is moved into the list before listenersChanged needs the type.
    std::string type = l->type;
    // Higher priority first; equal priorities keep the order of adding.
    auto at = std::find_if(m_listeners.begin(), m_listeners.end(),
                           [&](const auto& o) { return o->priority < l->priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0, and a new 0 goes to
    // the end.
    m_listeners.insert(at, std::move(l));
    listenersChanged(type);
    return id;
}

void EventDispatcher::erase(std::shared_ptr<Listener> l) {
    // Marked before it leaves the list, so a snapshot that still holds it passes it over.
    l->removed = true;
    std::string type = l->type;
    std::erase(m_listeners, l);
    listenersChanged(type);
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& l : m_listeners)
        if (l->id == id) {
            erase(l);
            return;
        }
}

void EventDispatcher::removeListenersOf(const ListenerOwner& owner) {
    // Collected first, since erase alters m_listeners and calls the virtual listenersChanged
    // during the removal.
    std::vector<std::shared_ptr<Listener>> doomed;
    for (auto& l : m_listeners)
        if (l->hasOwner && l->ownerAddress == &owner) doomed.push_back(l);
    for (auto& l : doomed)
        erase(l);
}

void EventDispatcher::removeAllListeners() {
    auto doomed = m_listeners;
    for (auto& l : doomed)
        erase(l);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&](const auto& l) {
        return !l->removed && l->type == type && !(l->hasOwner && l->ownerLifetime.expired());
    });
}

// Ignores phases and bubbling: an ancestor's bubble listener counts even if the event later sent
// does not bubble.
bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::deliver(Event& event, Phase phase) {
    event.m_currentTarget = this;
    auto matches = [&](const auto& l) { return l->type == event.type() && l->phase == phase; };
    // Spares the snapshot's allocation on nodes where nothing listens for this type and phase.
    if (std::none_of(m_listeners.begin(), m_listeners.end(), matches)) return;
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (auto& l : m_listeners)
        if (matches(l)) snapshot.push_back(l);
    for (auto& l : snapshot) {
        if (event.m_stoppedImmediately) break;
        if (l->removed) continue;
        if (l->hasOwner && l->ownerLifetime.expired()) {
            // Expired owners are cleaned up here, which also reports the change through
            // listenersChanged.
            erase(l);
            continue;
        }
        EventHandler handler = l->handler; // the listener may remove itself while it runs
        // A throwing listener is logged and the next one still runs, so one failure does not end
        // the delivery.
        try {
            handler(event);
        } catch (const std::exception& ex) {
            debug(std::string("listener for \"") + event.type() + "\" threw: " + ex.what());
        } catch (...) {
            debug(std::string("listener for \"") + event.type() + "\" threw");
        }
        event.m_currentTarget = this;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A nested dispatch of the same event object restores the outer delivery's state afterwards.
    struct State {
        EventDispatcher* target;
        EventDispatcher* currentTarget;
        EventPhase phase;
        bool stopped, stoppedImmediately;
    };
    bool nested = event.m_dispatchDepth > 0;
    State saved{event.m_target, event.m_currentTarget, event.m_phase, event.m_stopped,
                event.m_stoppedImmediately};

    // Holds the path alive while listeners run, as they may drop the last reference to a node.
    // Objects not managed by a shared_ptr yield an empty lock and must be kept alive by their
    // owner.
    std::vector<std::shared_ptr<EventDispatcher>> keepAlive;
    std::vector<EventDispatcher*> ancestors;
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        ancestors.push_back(p);
        if (auto s = p->weak_from_this().lock()) keepAlive.push_back(std::move(s));
    }
    if (auto self = weak_from_this().lock()) keepAlive.push_back(std::move(self));

    ++event.m_dispatchDepth;
    event.m_target = this;
    event.m_stopped = event.m_stoppedImmediately = false;
    // A nested dispatch leaves the flag alone, so a prevention made before or during it also
    // counts for the outer dispatch.
    if (!nested) event.m_defaultPrevented = false;

    event.m_phase = EventPhase::Capturing;
    // ancestors runs from the nearest parent upward, so the reverse walk goes from the root down.
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.m_stopped; ++it)
        (*it)->deliver(event, Phase::Capture);
    if (!event.m_stopped) {
        event.m_phase = EventPhase::AtTarget;
        // The target is delivered to with Phase::Bubble alone, so its own capture listeners do not
        // hear events aimed at it.
        deliver(event, Phase::Bubble);
    }
    if (event.bubbles()) {
        event.m_phase = EventPhase::Bubbling;
        for (auto* a : ancestors) {
            if (event.m_stopped) break;
            a->deliver(event, Phase::Bubble);
        }
    }
    --event.m_dispatchDepth;
    // Read before the state is restored; m_defaultPrevented is not part of the saved state.
    bool ok = !event.m_defaultPrevented;
    if (nested) {
        // The outer delivery continues with its own target and stop flags, so stopping the nested
        // dispatch does not stop the outer one.
        event.m_target = saved.target;
        event.m_currentTarget = saved.currentTarget;
        event.m_phase = saved.phase;
        event.m_stopped = saved.stopped;
        event.m_stoppedImmediately = saved.stoppedImmediately;
    } else {
        event.m_phase = EventPhase::None;
        event.m_currentTarget = nullptr;
    }
    return ok;
}

} // namespace rt
