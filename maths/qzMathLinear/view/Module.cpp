// The bundle's entry point: the frame's link to this bundle's name space and services, and the
// document under the edition's name.
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMathLinear/view/Main.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_LINEAR_EDITION_ZH
constexpr bool CHINESE = true;
#else
constexpr bool CHINESE = false;
#endif

void registerModule(rt::ModuleContext& context) {
    AppLib::ModuleLink::attach(context);
    qzMathLinear::registerClasses(context.nameSpace, CHINESE);
}

} // namespace

KESTROVA_MODULE(registerModule)
