// The module's entry point: registers the document class, the twelve track runners and the two
// check-box symbols under the edition's names.
#include "physics/qzPhysicsSimE10203/view/Registration.h"

#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_GEOCENTRIC_EDITION_ZH
constexpr qzPhysicsSimE10203::Edition EDITION = qzPhysicsSimE10203::Edition::Chinese;
#else
constexpr qzPhysicsSimE10203::Edition EDITION = qzPhysicsSimE10203::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    qzPhysicsSimE10203::registerClasses(context.nameSpace, EDITION);
}

} // namespace

KESTROVA_MODULE(registerModule)
