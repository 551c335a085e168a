// The solver bundle's entry point: attaches the frame to the host's name space and services and
// registers the edition's document class.
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMathSolvIne/view/Main.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_SOLVINE_EDITION_ZH
constexpr bool CHINESE = true;
constexpr const char* PACKAGE = "qzMathSolvIne_ce";
#else
constexpr bool CHINESE = false;
constexpr const char* PACKAGE = "qzMathSolvIne";
#endif

void registerModule(rt::ModuleContext& context) {
    AppLib::ModuleLink::attach(context);
    context.nameSpace.registerClass(std::string(PACKAGE) + ".Main",
                                    [] { return std::make_shared<qzMathSolvIne::Main>(CHINESE); });
}

} // namespace

KESTROVA_MODULE(registerModule)
