// The module's entry point: the spelling wrapper with the package's class prefix, running the
// spelling game; the prefix selects the word list.
#include "games/qzMagicBox/view/MagicGameView.h"

#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

void registerModule(rt::ModuleContext& context) {
    auto& ns = context.nameSpace;
    const auto prefix = qzGameKit::classPrefixOf(context.manifest.package);
    ns.registerClass(context.manifest.documentClass, [&ns, prefix] {
        return std::make_shared<qzGameKit::QZChange_MagicBoxMain>(qzGameKit::GameAssets(ns, prefix),
                                                                  qzMagicBox::makeMagicGameView);
    });
}

} // namespace

KESTROVA_MODULE(registerModule)
