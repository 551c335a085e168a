/*
 * Turns a class name into a factory, using the given name space or else the bundle's own, and can
 * call that factory at once to get an object. A failed lookup comes back as an empty function or a
 * null pointer, not as an exception.
 */
#include "maths/qzMathUtils/ClassManager.h"

#include "maths/AppLib/ModuleLink.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"

namespace qzMathUtils {

ClassManager::ClassRef ClassManager::getClass(const std::string& className, rt::NameSpace* names) {
    rt::NameSpace* space = names ? names : AppLib::ModuleLink::names();
    if (!space) {
        rt::debug("ClassManager: no name space to find " + rt::quoted(className) + " in");
        return {};
    }
    switch (space->kindOf(className)) {
    case rt::AssetKind::Class:
    case rt::AssetKind::Symbol:
    case rt::AssetKind::Bitmap:
    case rt::AssetKind::Sound:
        // The name is copied but the name space is held as a bare pointer, so it must outlive the
        // returned function.
        return [space, className] { return space->create(className); };
    // A font is a known name but gives the same empty result as an unknown one.
    case rt::AssetKind::Font:
    case rt::AssetKind::None:
        break;
    }
    return {};
}

std::shared_ptr<rt::EventDispatcher> ClassManager::createClsObject(const std::string& className,
                                                                   rt::NameSpace* names) {
    const ClassRef cls = getClass(className, names);
    return cls ? cls() : nullptr;
}

} // namespace qzMathUtils
