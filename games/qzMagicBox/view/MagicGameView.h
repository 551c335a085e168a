// The spelling game on its game panel: a voice speaks a word, the player presses letter buttons to
// fill the word's tiles while a monkey climbs on right letters and slips on wrong ones; five words a
// round against a two-minute clock counted in frame ticks, and level 2 (no first letter given)
// after five right at level 1.
#pragma once

#include "games/qzGameKit/ClockDisplay.h"
#include "games/qzGameKit/CloseButton.h"
#include "games/qzGameKit/EnterFrameManagement.h"
#include "games/qzGameKit/GameDelays.h"
#include "games/qzGameKit/GameView.h"
#include "games/qzGameKit/PelvoFunction.h"
#include "games/qzGameKit/PlayAgainPanel.h"
#include "games/qzGameKit/SoundSteps.h"
#include "games/qzMagicBox/model/Spelling.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Event;
class MovieClip;
} // namespace rt

namespace qzMagicBox {

struct ViewOptions {
    // The frame-tick list the clock runs on; the module's own when null.
    qzGameKit::EnterFrameManagement* frameTicks{nullptr};
    // The shuffle's draws; the system's when empty.
    qzGameKit::UniformSource random;
    // Told the asset name (after the prefix) of every voice and effect the game starts.
    std::function<void(const std::string&)> played;
};

class MagicGameView : public qzGameKit::GameView {
public:
    static constexpr int RIGHT_TO_LEVEL_UP = 5; // jinjiNum
    static constexpr int EARNED_FRAME = 5;
    static constexpr int NICE_TRY_FRAME = 2;
    static constexpr double NEXT_WORD_MS = 2000;
    static constexpr double PLAY_AGAIN_AFTER_REWARD_MS = 4000;
    static constexpr double PLAY_AGAIN_AFTER_KEEP_TRYING_MS = 3000;

    MagicGameView(const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                  ViewOptions options = {});
    ~MagicGameView() override;
    MagicGameView(const MagicGameView&) = delete;
    MagicGameView& operator=(const MagicGameView&) = delete;

    // Takes closeBtn off the wrapper, stops the clock, the voices and the alarm and every pending
    // step; the view acts on nothing later.
    void clear() override;

    const std::string& currentWord() const { return m_currentWord; }
    const std::string& currentSoundId() const { return m_sounds.currentSoundId; }
    int startIndex() const { return m_startIndex; }
    int wordIndex() const { return m_wordIndex; }
    int questionIndex() const { return m_questionIndex; }
    int rightNum() const { return m_rightNum; }
    int level() const { return m_level; }
    int time() const { return m_time; }
    std::size_t queueSize() const { return m_questionWords.size(); }
    const std::shared_ptr<rt::MovieClip>& niceTryPanel() const { return m_niceAgainMc; }
    qzGameKit::PlayAgainPanel* playAgainPanel() const { return m_playAgain.get(); }
    bool alarmPlaying() const { return m_sounds.alarmPlaying(); }

private:
    void pressed(rt::Event& event);
    void pressLetter(char letter);
    void soundEnded(const std::string& step);
    void play(const std::string& step, const std::string& name);
    void playWordVoice(const std::string& step);
    void setEnabled(bool on);

    void nextQuestion();
    void createAnswerMc();
    void doRight();
    void doWrong();
    void showAnswer();
    void createTimer();
    void updateTime();
    void showNiceTryPanel();
    void showPlayAgain();
    void rePlay();
    void removeNiceTry();

    bool panelShown() const;
    std::shared_ptr<rt::MovieClip> tile(int number) const;
    std::shared_ptr<rt::MovieClip> wordMcOf(int number) const;
    TileFrames tileFrames() const;
    void setMonkey(int frame);
    void hideLine();

    qzGameKit::GameAssets m_assets;
    std::shared_ptr<rt::MovieClip> m_panel;
    qzGameKit::EnterFrameManagement& m_frameTicks;
    qzGameKit::UniformSource m_random;
    std::function<void(const std::string&)> m_played;
    qzGameKit::SoundSteps m_sounds;
    qzGameKit::GameDelays m_delays;
    qzGameKit::TickFunction m_updateTime;
    std::unique_ptr<qzGameKit::CloseButton> m_close;
    std::unique_ptr<qzGameKit::ClockDisplay> m_clock;
    std::unique_ptr<qzGameKit::PlayAgainPanel> m_playAgain;

    std::shared_ptr<rt::MovieClip> m_scorePanel;
    std::shared_ptr<rt::MovieClip> m_monkeyMc;
    std::shared_ptr<rt::MovieClip> m_questionMc;
    std::shared_ptr<rt::DisplayObject> m_soundBtn;
    std::shared_ptr<rt::DisplayObject> m_soundBtnMc;
    std::shared_ptr<rt::MovieClip> m_niceAgainMc;

    std::vector<std::string> m_questionWords;
    std::string m_currentWord;
    int m_startIndex{0};
    int m_wordIndex{0};
    int m_questionIndex{-1};
    int m_rightNum{0};
    int m_level{1};
    int m_time{0};
    bool m_isShowAnswer{false};
    bool m_cleared{false};
};

// With this variable set, the module's shuffles keep every list in its order, so the last entry of
// the word list is asked first.
constexpr const char* FIXED_DRAWS_VARIABLE = "KESTROVA_FIXED_DRAWS";

// The module's view factory: the module's frame-tick list and the system's draws.
std::shared_ptr<qzGameKit::GameView> makeMagicGameView(const qzGameKit::GameAssets& assets,
                                                       const std::shared_ptr<rt::MovieClip>& panel);

} // namespace qzMagicBox
