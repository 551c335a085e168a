// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10301/view/Registration.h"

#include "physics/qzPhysicsSimE10301/view/NewtMtn.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"

namespace qzPhysicsSimE10301 {

// Registers the cannon's document and slider in ns under the package name that packageOf() picks.
// Both editions share the same two classes and differ only in the prefix, as in
// qzPhysicsSimE10301_ce.NewtMtn for the Chinese document.
std::string packageOf(bool chinese) { return chinese ? "qzPhysicsSimE10301_ce" : "qzPhysicsSimE10301"; }

void registerClasses(rt::NameSpace& ns, bool chinese) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    const std::string package = packageOf(chinese);
    ns.registerClass(package + ".NewtMtn", [] { return std::make_shared<NewtMtn>(); });
    ns.registerClass(package + ".HScrollBar", [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{1});
    });
}

} // namespace qzPhysicsSimE10301
