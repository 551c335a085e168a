// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10402/view/Registration.h"

#include "physics/qzPhysicsSimE10402/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/VScrollBar.h"

namespace qzPhysicsSimE10402 {

std::string packageOf(bool chinese) { return chinese ? "qzPhysicsSimE10402_ce" : "qzPhysicsSimE10402"; }

void registerClasses(rt::NameSpace& ns, bool chinese) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    const std::string package = packageOf(chinese);
    ns.registerClass(package + ".Main", [] { return std::make_shared<Main>(); });
    // One range for this registration: the sliders of one edition share it, no other edition does.
    auto range = std::make_shared<qzPhysicsUI::VScrollBarRange>();
    ns.registerClass(package + ".VScrollBar", [range] {
        return std::make_shared<qzPhysicsUI::VScrollBar>(qzPhysicsUI::VScrollBarSettings{range});
    });
}

} // namespace qzPhysicsSimE10402
