// A small game on the kit's pieces, for the kit's tests and its test bundle: the intro voice under
// "title" and input on when it ends; marks, a level, the play-again panel, and a press handler on
// the panel that, like a game's, leaves on "closeBtn". With a log it writes what it does there.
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
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gamekittest {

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
        log("clear");
        m_close.release();
        m_sounds.clear();
        m_delays.cancelAll();
        m_playAgain.reset();
    }

    void earn(int k) { qzGameKit::showMark(scorePanel.get(), k, 3); }
    void showPlayAgain() {
        m_playAgain = std::make_unique<qzGameKit::PlayAgainPanel>(m_assets, m_panel, [this] {
            level = 1;
            log("again");
        });
        qzGameKit::switchInput(*m_panel, true);
    }
    void later(double ms, const std::string& what) {
        m_delays.after(ms, [this, what] { log(what); });
    }
    qzGameKit::SoundSteps& sounds() { return m_sounds; }
    qzGameKit::PlayAgainPanel* playAgain() { return m_playAgain.get(); }
    const std::shared_ptr<rt::MovieClip>& panel() const { return m_panel; }

    int level{1};
    std::shared_ptr<rt::MovieClip> scorePanel;

private:
    void log(const std::string& line) {
        if (m_log) m_log->push_back(line);
    }
    void ended(const std::string& step) {
        log("end " + step);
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

} // namespace gamekittest
