// Finds a class by its asset name in a name space and creates an instance of it. The shared name
// space is the one the module's registration hands over; each module bundle holds its own setting.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class NameSpace;
}

namespace qzPhysicsUI {

class ClassManager {
public:
    // Makes a new instance without arguments.
    using ClassRef = std::function<std::shared_ptr<rt::EventDispatcher>()>;

    // The module's registration calls this with the name space it was given; null forgets it.
    static void setSharedNameSpace(rt::NameSpace* names);
    static rt::NameSpace* sharedNameSpace();

    // The class under className (appDomain null: the shared name space), or an empty ref when the
    // name is unknown or names something that cannot be made (a font).
    static ClassRef getClass(const std::string& className, rt::NameSpace* appDomain = nullptr);
    // A new instance, or null: a missing name is no failure, the caller decides.
    static std::shared_ptr<rt::EventDispatcher> createClsObject(const std::string& className,
                                                                rt::NameSpace* appDomain = nullptr);
    template <class T>
    static std::shared_ptr<T> createClsObject(const std::string& className,
                                              rt::NameSpace* appDomain = nullptr) {
        return std::dynamic_pointer_cast<T>(createClsObject(className, appDomain));
    }
};

// Installs a shared name space for a scope and restores the previous one (tests, module set-up).
class SharedNameSpaceScope {
public:
    explicit SharedNameSpaceScope(rt::NameSpace& names) : m_previous(ClassManager::sharedNameSpace()) {
        ClassManager::setSharedNameSpace(&names);
    }
    ~SharedNameSpaceScope() { ClassManager::setSharedNameSpace(m_previous); }
    SharedNameSpaceScope(const SharedNameSpaceScope&) = delete;
    SharedNameSpaceScope& operator=(const SharedNameSpaceScope&) = delete;

private:
    rt::NameSpace* m_previous;
};

} // namespace qzPhysicsUI
