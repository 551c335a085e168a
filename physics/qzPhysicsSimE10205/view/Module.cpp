// The module's entry point: registers the document, the law panels, the slider and the toggles
// under the edition's names.
#include "physics/qzPhysicsSimE10205/view/Registration.h"

#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_KEPLER_EDITION_ZH
constexpr qzPhysicsSimE10205::Edition EDITION = qzPhysicsSimE10205::Edition::Chinese;
#else
constexpr qzPhysicsSimE10205::Edition EDITION = qzPhysicsSimE10205::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    qzPhysicsSimE10205::registerClasses(context.nameSpace, EDITION);
}

} // namespace

KESTROVA_MODULE(registerModule)
