// Anything that owns event listeners. Listeners registered with an owner are dropped once the owner
// is destroyed, so a handler never runs on a dead object.
#pragma once

#include <memory>

namespace rt {

class ListenerOwner {
public:
    ListenerOwner() = default;
    // A copy is a new owner: it does not inherit the original's registrations.
    ListenerOwner(const ListenerOwner&) : ListenerOwner() {}
    ListenerOwner& operator=(const ListenerOwner&) { return *this; }
    virtual ~ListenerOwner() = default;

    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const void> m_lifetime{std::make_shared<int>(0)};
};

} // namespace rt
