// The flying game's bundle: the flying wrapper with the module's class prefix, its views on the
// module's frame-tick list.
#include "games/qzFlying/view/FlyingGameView.h"
#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

void registerModule(rt::ModuleContext& context) {
    auto& ns = context.nameSpace;
    const auto prefix = qzGameKit::classPrefixOf(context.manifest.package);
    ns.registerClass(context.manifest.documentClass, [&ns, prefix] {
        auto& ticks = qzGameKit::EnterFrameManagement::getInstance();
        return std::make_shared<qzGameKit::QZChange_FlyingMain>(
            qzGameKit::GameAssets(ns, prefix), qzFlying::flyingGameViews(ticks, qzGameKit::systemUniform()),
            &ticks);
    });
}

} // namespace

KESTROVA_MODULE(registerModule)
