// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10403/view/Registration.h"

#include "physics/qzPhysicsSimE10403/view/ContentRander.h"
#include "physics/qzPhysicsSimE10403/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"

namespace qzPhysicsSimE10403 {

// The suffix keeps the editions apart, so one name space can hold both "qzPhysicsSimE10403.Main"
// and "qzPhysicsSimE10403_ce.Main".
std::string packageOf(bool chinese) { return chinese ? "qzPhysicsSimE10403_ce" : "qzPhysicsSimE10403"; }

void registerClasses(rt::NameSpace& ns, bool chinese) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    const std::string package = packageOf(chinese);
    ns.registerClass(package + ".Main", [] { return std::make_shared<Main>(); });
    // Main asks for its scene as a ContentRander and its slider as an HScrollBar, so both are
    // registered beside it under the same package. Each factory call makes a new object.
    ns.registerClass(package + ".ContentRander", [] { return std::make_shared<ContentRander>(); });
    ns.registerClass(package + ".HScrollBar", [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{2});
    });
}

} // namespace qzPhysicsSimE10403
