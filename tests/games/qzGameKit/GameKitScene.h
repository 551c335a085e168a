// What the kit's display tests share: a virtual clock, a stage with pointer input, a null sound
// system, the kit's test library (prefix "qz_kit_") in a name space, and a test view that runs a
// small game on the kit's pieces.
#pragma once

#include "games/qzGameKit/ClockDisplay.h"
#include "games/qzGameKit/CloseButton.h"
#include "games/qzGameKit/GameDelays.h"
#include "games/qzGameKit/GameInput.h"
#include "games/qzGameKit/GameView.h"
#include "games/qzGameKit/GameWrapper.h"
#include "games/qzGameKit/Marks.h"
#include "games/qzGameKit/PlayAgainPanel.h"
#include "games/qzGameKit/SoundSteps.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gamekittest {

constexpr const char* PREFIX = "qz_kit_";

// A small game on the kit: intro voice under "title", input on when it ends; marks, a level, the
// play-again panel, and a press handler on the panel that, like a game's, leaves on "closeBtn".
class TestGameView : public qzGameKit::GameView {
public:
    TestGameView(const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                 std::vector<std::string>* log)
        : m_assets(assets), m_panel(panel), m_log(log),
          m_sounds(assets, panel, [this](const std::string& step) { ended(step); }), m_close(panel),
          m_clock(panel.get()) {
        qzGameKit::switchInput(*panel, false);
        scorePanel = panel->getChild<rt::MovieClip>("scorePanel");
        qzGameKit::resetMarks(scorePanel.get());
        m_clock.setUp(120);
        panel->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event& e) {
            auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
            if (target && target->name() == "closeBtn") qzGameKit::closeViewerOf(*m_panel);
        });
        m_sounds.play("title", "VOmp3");
    }

    void clear() override {
        m_log->push_back("clear");
        m_close.release();
        m_sounds.clear();
        m_delays.cancelAll();
        m_playAgain.reset();
    }

    void earn(int k) { qzGameKit::showMark(scorePanel.get(), k, 3); }
    void showPlayAgain() {
        m_playAgain = std::make_unique<qzGameKit::PlayAgainPanel>(m_assets, m_panel, [this] {
            level = 1;
            m_log->push_back("again");
        });
        qzGameKit::switchInput(*m_panel, true);
    }
    void later(double ms, const std::string& what) {
        m_delays.after(ms, [this, what] { m_log->push_back(what); });
    }
    qzGameKit::SoundSteps& sounds() { return m_sounds; }
    qzGameKit::PlayAgainPanel* playAgain() { return m_playAgain.get(); }
    const std::shared_ptr<rt::MovieClip>& panel() const { return m_panel; }

    int level{1};
    std::shared_ptr<rt::MovieClip> scorePanel;

private:
    void ended(const std::string& step) {
        m_log->push_back("end " + step);
        if (step == "title") qzGameKit::switchInput(*m_panel, true);
    }

    qzGameKit::GameAssets m_assets;
    std::shared_ptr<rt::MovieClip> m_panel;
    std::vector<std::string>* m_log;
    qzGameKit::SoundSteps m_sounds;
    qzGameKit::CloseButton m_close;
    qzGameKit::ClockDisplay m_clock;
    qzGameKit::GameDelays m_delays;
    std::unique_ptr<qzGameKit::PlayAgainPanel> m_playAgain;
};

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
        auto loaded = ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/tests/games/qzGameKit/fixture");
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
