// The module's entry point: registers the edition's classes.
#include "physics/qzPhysicsSimE10401/view/Registration.h"

#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_PARALLAX_EDITION_ZH
constexpr const char* PACKAGE = "qzPhysicsSimE10401_ce";
#else
constexpr const char* PACKAGE = "qzPhysicsSimE10401";
#endif

void registerModule(rt::ModuleContext& context) {
    qzPhysicsSimE10401::registerClasses(context.nameSpace, PACKAGE);
}

} // namespace

KESTROVA_MODULE(registerModule)
