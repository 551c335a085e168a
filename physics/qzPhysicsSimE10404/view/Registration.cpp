// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10404/view/Registration.h"

#include "physics/qzPhysicsSimE10404/model/Vehicles.h"
#include "physics/qzPhysicsSimE10404/view/Main.h"
#include "physics/qzPhysicsSimE10404/view/VehicleButton.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"

namespace qzPhysicsSimE10404 {

// Makes the given name space the shared one, where the document's vehicle and siren lookups go,
// then registers a factory for each class under the edition's package prefix. Each factory call
// builds a new object.
void registerClasses(rt::NameSpace& ns, bool chinese) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    const std::string package = packageOf(chinese);
    ns.registerClass(package + ".Main", [chinese] { return std::make_shared<Main>(chinese); });
    struct Button {
        const char* cls;
        int number;
    };
    // The factories copy b, since the loop variable is gone by the time they run; cls points to a
    // literal, which lasts as long as the program.
    for (const Button b : {Button{"AmbulanceBtn_23", AMBULANCE}, Button{"FireBtn_21", FIRE_ENGINE},
                           Button{"PoliceBtn_22", POLICE_CAR}})
        ns.registerClass(package + "." + b.cls,
                         [b] { return std::make_shared<VehicleButton>(b.number, b.cls); });
    ns.registerClass(package + ".HScrollBar", [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{2});
    });
}

} // namespace qzPhysicsSimE10404
