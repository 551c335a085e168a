// The three games' wrappers; see GameWrappers.h.
#include "games/qzGameKit/GameWrappers.h"

#include "games/qzGameKit/EnterFrameManagement.h"

namespace qzGameKit {

namespace {
// The wrappers only choose settings, and GameWrapper does the work with them. The dialogue game
// compares the whole prefix text, so "qz_wdts_d1_" gives d1View but "qz_wdts_d12_" the plain one.
// Only the flying game hands over a frame-tick list.
WrapperSettings dialogueSettings(const GameAssets& assets, ViewFactory plainView, ViewFactory d1View) {
    const bool d1 = assets.classPrefix() == QZChange_WathDoTheySayMain::D1_PREFIX;
    return {"WhatDoTheySayMainMc", d1 ? std::move(d1View) : std::move(plainView), nullptr};
}
} // namespace

// assets is copied, not moved: dialogueSettings reads its prefix in the same argument list, whose
// order of evaluation is not fixed.
QZChange_WathDoTheySayMain::QZChange_WathDoTheySayMain(GameAssets assets, ViewFactory plainView,
                                                       ViewFactory d1View)
    : GameWrapper(assets, dialogueSettings(assets, std::move(plainView), std::move(d1View))) {}

QZChange_MagicBoxMain::QZChange_MagicBoxMain(GameAssets assets, ViewFactory view)
    : GameWrapper(std::move(assets), {"MagicGameMc", std::move(view), nullptr}) {}

QZChange_FlyingMain::QZChange_FlyingMain(GameAssets assets, ViewFactory view,
                                         EnterFrameManagement* frameTicks)
    : GameWrapper(std::move(assets), {"FlyingGamePanel", std::move(view),
                                      frameTicks ? frameTicks : &EnterFrameManagement::getInstance()}) {}

} // namespace qzGameKit
