// Class lookup and creation by asset name; see ClassManager.h.
#include "physics/qzPhysicsUI/ClassManager.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsUI {

namespace {
// Not owned: the host owns the name space for the whole run, past every module it loads.
rt::NameSpace* g_sharedNameSpace = nullptr;
} // namespace

void ClassManager::setSharedNameSpace(rt::NameSpace* names) { g_sharedNameSpace = names; }

rt::NameSpace* ClassManager::sharedNameSpace() { return g_sharedNameSpace; }

ClassManager::ClassRef ClassManager::getClass(const std::string& className, rt::NameSpace* appDomain) {
    rt::NameSpace* names = appDomain ? appDomain : g_sharedNameSpace;
    if (!names) {
        rt::debug("ClassManager: no name space to look up \"" + className + "\" in");
        return {};
    }
    switch (names->kindOf(className)) {
    case rt::AssetKind::Class:
    case rt::AssetKind::Symbol:
    case rt::AssetKind::Bitmap:
    case rt::AssetKind::Sound:
        return [names, className] { return names->create(className); };
    case rt::AssetKind::Font:
    case rt::AssetKind::None:
        break;
    }
    return {};
}

std::shared_ptr<rt::EventDispatcher> ClassManager::createClsObject(const std::string& className,
                                                                   rt::NameSpace* appDomain) {
    auto cls = getClass(className, appDomain);
    return cls ? cls() : nullptr;
}

} // namespace qzPhysicsUI
