// A dialogue game of either bundle on its module's library, in its wrapper on a stage, on the virtual
// clock, with every draw 0 and every voice it starts recorded.
#pragma once

#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameView.h"

#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Builds a complete game around a view type chosen by the derived test and plays it through
// simulated mouse input. The constructor loads the package, then hands the wrapper a factory that
// creates, records and starts each view; game() is the latest of them. Time moves only when a
// helper advances the virtual clock, so waiting means polling a condition in 20 ms steps. The
// answer helpers wait for the panel to take input, drag cards onto bubbles and leave through the
// listen-again panel. Members depend on one another, so their declaration order and the
// destructor's order both matter.
class DialogueGameFixture : public ::testing::Test {
protected:
    using MakeView = std::function<std::shared_ptr<qzWhatDoTheySay::WhatDoTheySayGameView>(
        const qzGameKit::GameAssets&, const std::shared_ptr<rt::MovieClip>&, qzWhatDoTheySay::ViewOptions)>;

    // Wraps the concrete View's constructor in a common function type, so the fixture itself needs
    // no template parameter.
    template <class View> static MakeView make() {
        return [](const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                  qzWhatDoTheySay::ViewOptions options) {
            return std::make_shared<View>(assets, panel, std::move(options));
        };
    }

    // The game of package's library (under assetsRoot, the module's own folder when empty), made by
    // makeView with all draws 0, in its wrapper on a host.
    explicit DialogueGameFixture(const std::string& package, MakeView makeView, std::string assetsRoot = {})
        : prefix(package + "_") {
        clock.setFrameRate(30);
        // The sound system runs on the same virtual clock, so sound time and frame time advance
        // together, and the null sink stands in for an audio device.
        sound = std::make_unique<rt::SoundSystem>(clock, std::make_unique<rt::NullSoundSink>());
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(ns);
        stage->addChild(host);
        // An empty root selects the module's own assets folder; the package name is appended to
        // either root.
        if (assetsRoot.empty())
            assetsRoot = std::string(KESTROVA_SOURCE_DIR) + "/games/qzWhatDoTheySay/assets";
        auto loaded = ns.loadFolder(assetsRoot + "/" + package);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        // The factory captures makeView by value because the wrapper can call it after the
        // constructor has returned, and captures this to reach played and views.
        const qzGameKit::ViewFactory factory = [this, makeView](const qzGameKit::GameAssets& assets,
                                                                const std::shared_ptr<rt::MovieClip>& panel) {
            // Constant 0 draws make the deal repeatable. The second callback notes each voice name
            // in order, which is what count() searches.
            qzWhatDoTheySay::ViewOptions options{[] { return 0.0; },
                                                 [this](const std::string& name) { played.push_back(name); }};
            views.push_back(makeView(assets, panel, options));
            // The view is stored before start(), so game() already refers to it if anything during
            // the start asks for it.
            views.back()->start();
            return views.back();
        };
        // The same factory fills both of the wrapper's view slots, so views made through either
        // one are recorded and started alike.
        wrapper = std::make_shared<qzGameKit::QZChange_WathDoTheySayMain>(qzGameKit::GameAssets(ns, prefix),
                                                                          factory, factory);
        host->addChild(wrapper);
    }
    // Takes the display tree down and drops this fixture's view references while the sound system
    // still exists. The scope goes before the system it refers to.
    ~DialogueGameFixture() override {
        host->removeChildren();
        views.clear();
        soundScope.reset();
        sound.reset();
    }

    // Needs a view to have been made already, since back() on an empty vector is undefined.
    qzWhatDoTheySay::WhatDoTheySayGameView& game() { return *views.back(); }
    const std::shared_ptr<rt::MovieClip>& panel() { return wrapper->gamePanel(); }
    // Gives null both when no descendant has the name and when the one found is not a MovieClip,
    // so callers must check it.
    std::shared_ptr<rt::MovieClip> part(const std::string& name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(physicstest::findDescendant(panel(), name));
    }
    int count(const std::string& name) {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    // Measured in stage coordinates because the input helper takes stage points, whatever the
    // nesting of the object.
    rt::Point centre(const rt::DisplayObject& object) {
        const auto box = object.getBounds(stage.get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // Tests the condition before each step, so a condition that already holds costs no time. The
    // limit is virtual: 20000 ms is at most 1000 steps, followed by one last test.
    bool runUntil(const std::function<bool()>& done, double limitMs = 20000) {
        for (double t = 0; t < limitMs; t += 20) {
            if (done()) return true;
            clock.advance(20);
        }
        return done();
    }
    // The panel's mouseChildren flag serves as the sign that the game accepts a drag.
    bool ready() { return panel()->mouseChildren(); }
    void waitReady() {
        ASSERT_TRUE(runUntil([this] { return ready(); }));
    }
    // Drags card k (0 first) by its middle and lets go at the point.
    void drag(std::size_t k, rt::Point to) {
        // at() throws on a bad index instead of reading past the cards.
        const auto& clip = *game().cards().at(k).clip;
        const rt::Point from = centre(clip);
        // Press and release share the same 30 pixel offset, so it cancels out. Dragging from x =
        // 100 to x = 400 presses at 130 and releases at 430, a shift of 300 that brings the card's
        // middle onto the target.
        input.press(from.x + 30, from.y);
        input.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input.move(to.x + 30, to.y);
        input.release(to.x + 30, to.y);
    }
    double rewardLength() { return qzGameKit::GameAssets(ns, prefix).sound("shells5mp3")->length(); }
    rt::Point bubbleCentre(const qzWhatDoTheySay::WhatDoTheySayGameView::Bubble& bubble) {
        return centre(*bubble.clip);
    }
    std::size_t cardWhere(const std::function<bool(const qzWhatDoTheySay::Card&)>& wanted) {
        const auto& cards = game().cards();
        for (std::size_t k = 0; k < cards.size(); ++k)
            if (wanted(cards[k].card)) return k;
        // Reports the failure but returns a usable index, so the caller carries on with card 0
        // rather than stopping.
        ADD_FAILURE() << "no such card";
        return 0;
    }
    // Answers the question in hand with its right cards and goes through the replay and the panel.
    void answerRight() {
        waitReady();
        // Level 1 has a single right card, the reply; otherwise the first line must be placed as
        // well.
        const int cards = game().level() == 1 ? 1 : 2;
        for (int c = 0; c < cards; ++c) {
            ASSERT_TRUE(runUntil([this] { return ready(); }));
            // Looked up anew on each pass, after the wait, so the index fits the cards as they are
            // then. Pass 0 takes the reply, pass 1 the first line.
            const auto k = cardWhere([&](const qzWhatDoTheySay::Card& card) {
                return card.right && card.target == (c == 0 ? qzWhatDoTheySay::Target::Reply
                                                            : qzWhatDoTheySay::Target::FirstLine);
            });
            drag(k, bubbleCentre(game().cards()[k].card.target == qzWhatDoTheySay::Target::Reply
                                     ? game().replyBubble()
                                     : game().firstLineBubble()));
        }
        leaveListenAgain();
    }
    void leaveListenAgain() {
        // The panel appears some time after the last drop. A failed ASSERT here leaves just this
        // helper, not the calling test.
        ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
        auto back = physicstest::findDescendant(game().listenAgainPanel(), "backBtn");
        ASSERT_TRUE(back);
        physicstest::clickCentre(input, *stage, *back);
    }
    void answerWrongTwice() {
        for (int w = 0; w < 2; ++w) {
            ASSERT_TRUE(runUntil([this] { return ready(); }));
            // A wrong card counts as wrong over either bubble, so the reply bubble serves at both
            // levels.
            drag(cardWhere([](const qzWhatDoTheySay::Card& card) { return !card.right; }),
                 bubbleCentre(game().replyBubble()));
        }
        leaveListenAgain();
    }

    std::string prefix;
    // Declared ahead of the scope, sound system and stage that use it, so it is built before them
    // and destroyed after them.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    rt::NameSpace ns;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::shared_ptr<physicstest::TestHost> host = std::make_shared<physicstest::TestHost>();
    std::shared_ptr<qzGameKit::QZChange_WathDoTheySayMain> wrapper;
    std::vector<std::shared_ptr<qzWhatDoTheySay::WhatDoTheySayGameView>> views;
    std::vector<std::string> played;
};
