// What the flying game's display tests share: a virtual clock at 24 frames a second, a stage with
// pointer input, a null sound system, a tween engine, the game's library in a name space, the
// flying wrapper on a frame-tick list of the test's own, and scripted draws (0 once the script ends,
// so every shuffle keeps its order).
#pragma once

#include "games/qzFlying/view/FlyingGameView.h"
#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flyingtest {

constexpr const char* PREFIX = "qz_flg_d9_";

class FlyingScene : public ::testing::Test {
protected:
    FlyingScene() {
        sound = std::make_unique<rt::SoundSystem>(clock, std::make_unique<rt::NullSoundSink>());
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(ns);
        auto loaded = ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/games/qzFlying/assets/qz_flg_d9");
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        clock.setFrameRate(24);
    }
    ~FlyingScene() override {
        stage->removeChildren();
        wrapper.reset();
        soundScope.reset();
        sound.reset();
    }

    // Adds the wrapper, which builds the view; every sound it starts is logged.
    qzFlying::FlyingGameView& start(const std::shared_ptr<rt::Stage>& on = nullptr, double scale = 1) {
        wrapper = std::make_shared<qzGameKit::QZChange_FlyingMain>(
            qzGameKit::GameAssets(ns, PREFIX),
            qzFlying::flyingGameViews(
                ticks, [this] { return draw(); },
                [this](const std::string&, const std::string& name) { heard.push_back(name); }),
            &ticks);
        wrapper->setScaleX(scale);
        wrapper->setScaleY(scale);
        (on ? on : stage)->addChild(wrapper);
        return view();
    }
    qzFlying::FlyingGameView& view() {
        return *std::dynamic_pointer_cast<qzFlying::FlyingGameView>(wrapper->game());
    }
    std::shared_ptr<rt::MovieClip> panel() { return wrapper->gamePanel(); }

    // Advances in frames until the condition holds; false after limitMs.
    bool runUntil(const std::function<bool()>& condition, double limitMs = 20000) {
        for (double t = 0; t <= limitMs; t += 1000.0 / 24) {
            if (condition()) return true;
            clock.advance(1000.0 / 24);
        }
        return condition();
    }
    // Through the intro (or level-up) and question voices to play.
    void waitForPlay() {
        ASSERT_TRUE(runUntil([this] { return view().isPlay() && ticks.enbled(); }));
    }
    // Puts the bird's target on the item's height, so the next ticks fly into it.
    void aimAt(const qzFlying::FlyingGameView::Item& item) {
        const auto at = panel()->globalToLocal(item.clip->localToGlobal({0, 0}));
        dragBirdTo(at.y);
    }
    void dragBirdTo(double panelY) {
        const auto birdAt = view().bird()->localToGlobal({0, 0});
        input.press(birdAt.x, birdAt.y);
        const auto to = panel()->localToGlobal({0, panelY});
        input.move(birdAt.x, to.y);
        input.release(birdAt.x, to.y);
    }
    bool heardSound(const std::string& name) const {
        return std::find(heard.begin(), heard.end(), name) != heard.end();
    }

    double draw() {
        if (draws.empty()) return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    std::shared_ptr<rt::TweenEngine> tweens = rt::TweenEngine::create(clock);
    rt::TweenEngineScope tweenScope{*tweens};
    rt::NameSpace ns;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    qzGameKit::EnterFrameManagement ticks;
    std::deque<double> draws;
    std::shared_ptr<qzGameKit::QZChange_FlyingMain> wrapper;
    std::vector<std::string> heard;
};

} // namespace flyingtest
