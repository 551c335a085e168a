// The bundle's entry point: the document class under the edition's package name, on this bundle's
// copy of the maths frame.
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMathTrigonometric/view/Main.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_TRIGONOMETRIC_EDITION_ZH
constexpr bool CHINESE = true;
constexpr const char* DOCUMENT = "qzMathTrigonometric_ce.Main";
#else
constexpr bool CHINESE = false;
constexpr const char* DOCUMENT = "qzMathTrigonometric.Main";
#endif

void registerModule(rt::ModuleContext& context) {
    AppLib::ModuleLink::attach(context);
    context.nameSpace.registerClass(DOCUMENT,
                                    [] { return std::make_shared<qzMathTrigonometric::Main>(CHINESE); });
}

} // namespace

KESTROVA_MODULE(registerModule)
