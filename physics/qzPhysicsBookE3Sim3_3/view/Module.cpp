// The module's entry point: registers the document class and the select buttons of the art under
// the edition's names.
#include "Main.h"

#include "physics/qzPhysicsBookE3Sim3_3/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/SelectButton.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_ENVELOPE_EDITION_ZH
constexpr qzPhysicsBookE3Sim3_3::Edition EDITION = qzPhysicsBookE3Sim3_3::Edition::Chinese;
#else
constexpr qzPhysicsBookE3Sim3_3::Edition EDITION = qzPhysicsBookE3Sim3_3::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsBookE3Sim3_3;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    ns.registerClass(documentClassName(EDITION), [] { return std::make_shared<Main>(EDITION); });
    for (const char* symbol : {"wallButton", "winButton", "deviceButton"})
        ns.registerClass<qzPhysicsUI::SelectButton>(assetName(EDITION, symbol));
}

} // namespace

KESTROVA_MODULE(registerModule)
