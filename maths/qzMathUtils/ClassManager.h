// Classes by name in a name space: the bundle's own (ModuleLink) unless another is given.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class NameSpace;
}

namespace qzMathUtils {

class ClassManager {
public:
    // Makes a new instance of the class.
    using ClassRef = std::function<std::shared_ptr<rt::EventDispatcher>()>;

    // Empty when the name space defines no class of that name (or there is no name space).
    static ClassRef getClass(const std::string& className, rt::NameSpace* names = nullptr);
    // A new instance, or null when there is no such class.
    static std::shared_ptr<rt::EventDispatcher> createClsObject(const std::string& className,
                                                                rt::NameSpace* names = nullptr);
};

} // namespace qzMathUtils
