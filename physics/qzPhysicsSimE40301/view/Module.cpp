// The module's entry point: registers the document, the ring, the picture and the check box under
// the edition's names.
#include "Main.h"
#include "ScanResult.h"
#include "XRay.h"

#include "physics/qzPhysicsSimE40301/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_CT_EDITION_ZH
// QZ_CT_EDITION_ZH picks the edition at compile time, so one build of the module registers the
// names of one edition only.
constexpr qzPhysicsSimE40301::Edition EDITION = qzPhysicsSimE40301::Edition::Chinese;
#else
constexpr qzPhysicsSimE40301::Edition EDITION = qzPhysicsSimE40301::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsSimE40301;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    // Main needs the edition in its constructor and so gets a factory; the classes below are
    // registered by type alone.
    ns.registerClass(className(EDITION, "Main"), [] { return std::make_shared<Main>(EDITION); });
    ns.registerClass<XRay>(className(EDITION, "XRay"));
    ns.registerClass<ScanResult>(className(EDITION, "ScanResult"));
    // The class comes from qzPhysicsUI but is registered under this module's package, as
    // qzPhysicsSimE40301.sim.SCheckBox in the English edition.
    ns.registerClass<qzPhysicsUI::SCheckBox>(className(EDITION, "sim.SCheckBox"));
}

} // namespace

KESTROVA_MODULE(registerModule)
