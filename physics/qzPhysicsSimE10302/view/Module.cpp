// The module's entry point: registers the document class and the slider under the edition's names.
#include "physics/qzPhysicsSimE10302/view/Registration.h"

#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_ESCAPE_EDITION_ZH
constexpr qzPhysicsSimE10302::Edition EDITION = qzPhysicsSimE10302::Edition::Chinese;
#else
constexpr qzPhysicsSimE10302::Edition EDITION = qzPhysicsSimE10302::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    qzPhysicsSimE10302::registerClasses(context.nameSpace, EDITION);
}

} // namespace

KESTROVA_MODULE(registerModule)
