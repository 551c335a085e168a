// The bundle's entry point: attaches the frame to this bundle's name space and services and
// registers the edition's document class.
#include "maths/dispersion/view/Main.h"

#include "maths/AppLib/ModuleLink.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef DISPERSION_EDITION_ZH
constexpr bool CHINESE = true;
constexpr const char* PACKAGE = "dispersion_ce";
#else
constexpr bool CHINESE = false;
constexpr const char* PACKAGE = "dispersion";
#endif

void registerModule(rt::ModuleContext& context) {
    AppLib::ModuleLink::attach(context);
    context.nameSpace.registerClass(std::string(PACKAGE) + ".Main",
                                    [] { return std::make_shared<dispersion::Main>(CHINESE); });
}

} // namespace

KESTROVA_MODULE(registerModule)
