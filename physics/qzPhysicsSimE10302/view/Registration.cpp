// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10302/view/Registration.h"

#include "physics/qzPhysicsSimE10302/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"

namespace qzPhysicsSimE10302 {

// The address of ns is passed on, so the name space has to outlive its use by ClassManager.
void registerClasses(rt::NameSpace& ns, Edition edition) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    // The edition is captured by value, since the factory can run after this function has returned
    // and its parameter is gone.
    ns.registerClass(className(edition, "Main"), [edition] { return std::make_shared<Main>(edition); });
    ns.registerClass(className(edition, "HScrollBar"), [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{1});
    });
}

} // namespace qzPhysicsSimE10302
