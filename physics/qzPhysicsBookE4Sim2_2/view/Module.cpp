// The module's entry point: registers the document and its parts' classes under the edition's names.
#include "AbleButton.h"
#include "DragPoint.h"
#include "Main.h"
#include "ValueBox.h"

#include "physics/qzPhysicsBookE4Sim2_2/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_LOUDNESS_EDITION_ZH
// Settles the edition at compile time and, when the runtime calls the entry function, fills the
// context's name space with classes whose names are built from that edition. The shared class
// manager is pointed at the same name space first.
constexpr qzPhysicsBookE4Sim2_2::Edition EDITION = qzPhysicsBookE4Sim2_2::Edition::Chinese;
#else
constexpr qzPhysicsBookE4Sim2_2::Edition EDITION = qzPhysicsBookE4Sim2_2::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsBookE4Sim2_2;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    // Main's constructor takes the edition, so it needs a factory; the others are registered by
    // type alone.
    ns.registerClass(className(EDITION, "Main"), [] { return std::make_shared<Main>(EDITION); });
    ns.registerClass<DragPoint>(className(EDITION, "DragPoint"));
    ns.registerClass<ValueBox>(className(EDITION, "ValueBox"));
    ns.registerClass<AbleButton>(className(EDITION, "AbleButton"));
}

} // namespace

KESTROVA_MODULE(registerModule)
