// The module's entry point: registers the document class and the balls' class under the edition's
// names.
#include "Ball.h"
#include "Main.h"

#include "physics/qzPhysicsBook5Sim2_2/model/Edition.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_DECAY_EDITION_ZH
constexpr qzPhysicsBook5Sim2_2::Edition EDITION = qzPhysicsBook5Sim2_2::Edition::Chinese;
#else
constexpr qzPhysicsBook5Sim2_2::Edition EDITION = qzPhysicsBook5Sim2_2::Edition::English;
#endif

void registerModule(rt::ModuleContext& context) {
    using namespace qzPhysicsBook5Sim2_2;
    auto& ns = context.nameSpace;
    qzPhysicsUI::ClassManager::setSharedNameSpace(&ns);
    ns.registerClass(className(EDITION, "Main"), [] { return std::make_shared<Main>(EDITION); });
    ns.registerClass<Ball>(className(EDITION, "Ball"));
}

} // namespace

KESTROVA_MODULE(registerModule)
