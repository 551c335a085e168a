/*
 * Registers factories for the document, its slider and its select buttons, with names built from
 * the package, and shares the name space with ClassManager.
 */
#include "physics/qzPhysicsSimE10401/view/Registration.h"

#include "physics/qzPhysicsSimE10401/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/SelectButton.h"

namespace qzPhysicsSimE10401 {

void registerClasses(rt::NameSpace& ns, const std::string& package) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    // Package "qzPhysicsSimE10401" gives "qzPhysicsSimE10401.Main" with a dot, but
    // "qzPhysicsSimE10401_city" with an underscore.
    const std::string prefix = package + "_";
    ns.registerClass(package + ".Main", [prefix] { return std::make_shared<Main>(prefix); });
    ns.registerClass(prefix + "position1", [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{2});
    });
    for (const char* button : {"city", "forest", "grid", "finger", "pencil"})
        ns.registerClass<qzPhysicsUI::SelectButton>(prefix + button);
}

} // namespace qzPhysicsSimE10401
