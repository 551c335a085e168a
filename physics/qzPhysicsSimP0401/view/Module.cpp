// The module's entry point: registers the document class and the part buttons' classes of the
// sub-package lib under the edition's names.
#include "Reactor.h"
#include "lib/CustomButton.h"
#include "lib/Highlight.h"
#include "lib/ScaleButton.h"

#include "physics/qzPhysicsSimP0401/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_REACTOR_EDITION_ZH
constexpr qzPhysicsSimP0401::Edition EDITION = qzPhysicsSimP0401::Edition::Chinese;
#else
constexpr qzPhysicsSimP0401::Edition EDITION = qzPhysicsSimP0401::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsSimP0401;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    ns.registerClass(documentClassName(EDITION), [] { return std::make_shared<Reactor>(EDITION); });
    ns.registerClass<lib::CustomButton>(className(EDITION, "lib.custombutton"));
    ns.registerClass<lib::ScaleButton>(className(EDITION, "lib.scalebutton"));
    ns.registerClass<lib::Highlight>(className(EDITION, "lib.highlight"));
}

} // namespace

KESTROVA_MODULE(registerModule)
