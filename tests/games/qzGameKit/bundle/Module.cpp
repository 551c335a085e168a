// The kit's test bundle: package "qz_kit", a spelling wrapper whose class prefix comes from the
// package, running the test view on the kit's test library.
#include "tests/games/qzGameKit/view/TestGameView.h"

#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

void registerModule(rt::ModuleContext& context) {
    auto& ns = context.nameSpace;
    const auto prefix = qzGameKit::classPrefixOf(context.manifest.package);
    ns.registerClass(context.manifest.documentClass, [&ns, prefix] {
        return std::make_shared<qzGameKit::QZChange_MagicBoxMain>(
            qzGameKit::GameAssets(ns, prefix),
            [](const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel) {
                return std::make_shared<gamekittest::TestGameView>(assets, panel, nullptr);
            });
    });
}

} // namespace

KESTROVA_MODULE(registerModule)
