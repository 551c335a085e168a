// The module's entry point: the dialogue wrapper with the package's class prefix, running the
// dialogue game, or its variant D1 for the prefix "qz_wdts_d1_".
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameView.h"
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameViewD1.h"

#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

void registerModule(rt::ModuleContext& context) {
    auto& ns = context.nameSpace;
    const auto prefix = qzGameKit::classPrefixOf(context.manifest.package);
    ns.registerClass(context.manifest.documentClass, [&ns, prefix] {
        return std::make_shared<qzGameKit::QZChange_WathDoTheySayMain>(
            qzGameKit::GameAssets(ns, prefix), qzWhatDoTheySay::makeWhatDoTheySayGameView,
            qzWhatDoTheySay::makeWhatDoTheySayGameViewD1);
    });
}

} // namespace

KESTROVA_MODULE(registerModule)
