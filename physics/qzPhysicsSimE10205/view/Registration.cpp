// The module's classes in a name space; see Registration.h.
#include "physics/qzPhysicsSimE10205/view/Registration.h"

#include "physics/qzPhysicsSimE10205/view/LawPanels.h"
#include "physics/qzPhysicsSimE10205/view/Main.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/SelectButton.h"

namespace qzPhysicsSimE10205 {

// Fills ns with factories under one edition's names, so that the library's symbols can be created
// by name. Main's factory captures the edition by value, so it still holds after this call returns
// and one class serves both editions.
void registerClasses(rt::NameSpace& ns, Edition edition) {
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    ns.registerClass(className(edition, "Main"), [edition] { return std::make_shared<Main>(edition); });
    ns.registerClass<law1ControlPanel_23>(className(edition, "law1ControlPanel_23"));
    ns.registerClass<law2ControlPanel_34>(className(edition, "law2ControlPanel_34"));
    ns.registerClass(assetName(edition, "eccentricitySlider"), [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{2});
    });
    // The toggles need no settings, so the plain class registration serves all four names.
    for (const char* toggle : {"semiA_cb", "semiB_cb", "centre_cb", "sound_cb"})
        ns.registerClass<qzPhysicsUI::SelectButton>(assetName(edition, toggle));
}

} // namespace qzPhysicsSimE10205
