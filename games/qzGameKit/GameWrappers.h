// The three games' wrappers: one design, their own panel, view and first step.
#pragma once

#include "games/qzGameKit/GameWrapper.h"

namespace qzGameKit {

// The dialogue game: "WhatDoTheySayMainMc"; the variant D1 view for the prefix "qz_wdts_d1_" exactly,
// the plain view for every other prefix (the empty one too).
class QZChange_WathDoTheySayMain : public GameWrapper {
public:
    static constexpr const char* D1_PREFIX = "qz_wdts_d1_";
    QZChange_WathDoTheySayMain(GameAssets assets, ViewFactory plainView, ViewFactory d1View);
    std::string className() const override { return "QZChange_WathDoTheySayMain"; }
};

// The spelling game: "MagicGameMc".
class QZChange_MagicBoxMain : public GameWrapper {
public:
    QZChange_MagicBoxMain(GameAssets assets, ViewFactory view);
    std::string className() const override { return "QZChange_MagicBoxMain"; }
};

// The flying game: "FlyingGamePanel"; each add first makes the wrapper the container of the
// frame-tick list (the module's one unless a test gives its own).
class QZChange_FlyingMain : public GameWrapper {
public:
    QZChange_FlyingMain(GameAssets assets, ViewFactory view, EnterFrameManagement* frameTicks = nullptr);
    std::string className() const override { return "QZChange_FlyingMain"; }
};

} // namespace qzGameKit
