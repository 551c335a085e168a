// The module's entry point: registers the document class and the classes of its symbols under the
// edition's names.
#include "Classes.h"

#include "physics/qzPhysicsSimE40203/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_ULTRASOUND_EDITION_ZH
constexpr qzPhysicsSimE40203::Edition EDITION = qzPhysicsSimE40203::Edition::Chinese;
#else
constexpr qzPhysicsSimE40203::Edition EDITION = qzPhysicsSimE40203::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsSimE40203;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    registerClasses(ns, EDITION);
}

} // namespace

KESTROVA_MODULE(registerModule)
