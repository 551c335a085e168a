// What the kit's display tests share: a virtual clock, a stage with pointer input, a null sound
// system, the kit's test library (prefix "qz_kit_") in a name space, and the test view.
#pragma once

#include "games/qzGameKit/GameWrapper.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/games/qzGameKit/view/TestGameView.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gamekittest {

constexpr const char* PREFIX = "qz_kit_";

// A host that counts doback() and keeps the wrapper, so a second close would show.
class KeepingHost : public rt::Sprite, public rt::ContentHost {
public:
    void doback() override { ++backs; }
    void gojump() override {}
    void goprev() override {}
    void gonext() override {}
    int backs{0};
};

class GameKitScene : public ::testing::Test {
protected:
    GameKitScene() {
        auto null = std::make_unique<rt::NullSoundSink>();
        sound = std::make_unique<rt::SoundSystem>(clock, std::move(null));
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(ns);
        auto loaded =
            ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/tests/games/qzGameKit/fixture/assets");
        EXPECT_TRUE(loaded.ok()) << loaded.error();
    }
    ~GameKitScene() override {
        soundScope.reset();
        sound.reset();
    }

    qzGameKit::GameAssets assets() { return {ns, PREFIX}; }
    // Builds test views and keeps each one it built.
    qzGameKit::ViewFactory testViews() {
        return [this](const qzGameKit::GameAssets& a, const std::shared_ptr<rt::MovieClip>& panel) {
            views.push_back(std::make_shared<TestGameView>(a, panel, &log));
            return views.back();
        };
    }
    void click(const rt::DisplayObject& part) { physicstest::clickCentre(input, *stage, part); }
    std::shared_ptr<rt::DisplayObject> find(const std::shared_ptr<rt::DisplayObject>& from,
                                            const std::string& name) {
        return physicstest::findDescendant(from, name);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    rt::NameSpace ns;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::vector<std::shared_ptr<TestGameView>> views;
    std::vector<std::string> log;
};

} // namespace gamekittest
