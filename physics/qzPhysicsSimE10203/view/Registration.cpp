// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10203/view/Registration.h"

#include "physics/qzPhysicsSimE10203/model/Runners.h"
#include "physics/qzPhysicsSimE10203/view/Main.h"
#include "physics/qzPhysicsSimE10203/view/TrackRun.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"

namespace qzPhysicsSimE10203 {

// Fills one name space with the document, the track runners and the check boxes. The runners are
// all the one class TrackRun, registered once per table row and told apart by the row each factory
// passes on.
void registerClasses(rt::NameSpace& ns, Edition edition) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    ns.registerClass(className(edition, "Main"), [edition] { return std::make_shared<Main>(edition); });
    // The factory and the runners it makes refer to the table's row without copying it, which
    // relies on RUNNERS living as long as the program.
    for (const RunnerSpec& spec : RUNNERS)
        ns.registerClass(className(edition, spec.cls), [&spec] { return std::make_shared<TrackRun>(spec); });
    for (int number : {1, 2})
        ns.registerClass<qzPhysicsUI::SCheckBox>(checkBoxSymbol(edition, number));
}

} // namespace qzPhysicsSimE10203
