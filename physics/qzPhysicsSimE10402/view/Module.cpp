// The module's entry point: registers its classes under the edition's names.
#include "physics/qzPhysicsSimE10402/view/Registration.h"

#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_BLACKBODY_EDITION_ZH
constexpr bool CHINESE = true;
#else
constexpr bool CHINESE = false;
#endif

void registerModule(rt::ModuleContext& context) {
    qzPhysicsSimE10402::registerClasses(context.nameSpace, CHINESE);
}

} // namespace

KESTROVA_MODULE(registerModule)
