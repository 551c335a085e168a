// The flying word game on its panel "FlyingGamePanel": the player steers the bird up and down into
// the word items of the category asked; bubbles drift in at level 2; five right catches before the
// clock runs out fill the marks, five at level 1 lead to level 2 with the next category.
#pragma once

#include "games/qzFlying/model/FlyingRules.h"
#include "games/qzGameKit/ClockDisplay.h"
#include "games/qzGameKit/CloseButton.h"
#include "games/qzGameKit/EnterFrameManagement.h"
#include "games/qzGameKit/GameDelays.h"
#include "games/qzGameKit/GameView.h"
#include "games/qzGameKit/PlayAgainPanel.h"
#include "games/qzGameKit/SoundSteps.h"

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qzFlying {

class FlyingGameView : public qzGameKit::GameView {
public:
    // Told the step and the sound name of every voice or effect the view starts.
    using SoundWatcher = std::function<void(const std::string& step, const std::string& name)>;

    // Builds the view and starts the game: the intro voice, then the question voice, then play.
    FlyingGameView(const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                   qzGameKit::EnterFrameManagement& frameTicks, qzGameKit::UniformSource random,
                   SoundWatcher watcher = {});
    ~FlyingGameView() override;
    FlyingGameView(const FlyingGameView&) = delete;
    FlyingGameView& operator=(const FlyingGameView&) = delete;

    void clear() override;
    // One frame tick: top up, move and catch, scroll the background.
    void draw();
    // One second of the clock.
    void onTimerHandler();

    struct Item {
        std::shared_ptr<rt::MovieClip> clip;
        int word{BUBBLE}; // cleared to BUBBLE once caught
    };

    int level() const { return m_level; }
    int rightNum() const { return m_rightNum; }
    int time() const { return m_time; }
    bool isPlay() const { return m_isPlay; }
    int categoryIndex() const;
    const std::vector<Category>& categories() const { return m_categories; }
    const std::vector<int>& categoryOrder() const { return m_indexList; }
    const std::deque<int>& queue() const { return m_tempWords; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<std::shared_ptr<rt::MovieClip>>& rising() const { return m_popList; }
    const std::string& currentSoundId() const { return m_sounds.currentSoundId; }
    const std::shared_ptr<rt::Sprite>& answerLayer() const { return m_answerLayer; }
    const std::shared_ptr<rt::MovieClip>& bird() const { return m_bird; }
    double targetHeight() const { return m_targetY; }
    qzGameKit::SoundSteps& sounds() { return m_sounds; }
    const qzGameKit::PlayAgainPanel* playAgain() const { return m_playAgain.get(); }
    const std::shared_ptr<rt::MovieClip>& niceTry() const { return m_niceTry; }

private:
    void startGame();
    void playSound(const std::string& step, const std::string& name);
    void soundEnded(const std::string& step);
    void nextQuestion();
    int nextEntry();
    void createAnswerMc();
    void move();
    void mapMove();
    void doRight(Item item);
    void doWrong(Item item);
    void startCatchAnimation(int birdFrame, const Item& item);
    void onRightEndMotion();
    void checkMotionOver();
    void fadeCaught();
    bool catchAnimationOver() const;
    void showNiceTryPanel();
    void nextLevel();
    void showPlayAgain();
    void rePlay();
    void createTimer();
    void removeAllItems();
    void removeNiceTry();
    void startSteering();
    void stopSteering();
    void steer(double stageY);

    qzGameKit::GameAssets m_assets;
    std::shared_ptr<rt::MovieClip> m_panel;
    qzGameKit::EnterFrameManagement& m_frameTicks;
    qzGameKit::UniformSource m_random;
    qzGameKit::SoundSteps m_sounds;
    qzGameKit::GameDelays m_delay;
    qzGameKit::ClockDisplay m_clock;
    std::unique_ptr<qzGameKit::CloseButton> m_close;
    std::unique_ptr<qzGameKit::PlayAgainPanel> m_playAgain;
    std::unique_ptr<rt::Timer> m_timer;
    qzGameKit::TickFunction m_draw;
    SoundWatcher m_soundWatcher;

    std::shared_ptr<rt::MovieClip> m_bird;
    std::shared_ptr<rt::MovieClip> m_map;
    std::shared_ptr<rt::MovieClip> m_scorePanel;
    std::shared_ptr<rt::MovieClip> m_questionMc;
    std::shared_ptr<rt::Sprite> m_answerLayer;
    std::shared_ptr<rt::MovieClip> m_niceTry;
    std::weak_ptr<rt::EventDispatcher> m_steeringStage;
    std::vector<rt::ListenerId> m_steeringListeners;

    std::vector<Category> m_categories;
    std::vector<int> m_indexList;
    int m_level{1};
    int m_qusetionIndex{-1};
    int m_rightNum{0};
    std::vector<int> m_questionWords;
    std::vector<int> m_wrongWords;
    std::deque<int> m_tempWords;
    std::vector<Item> m_items;
    int m_wordNum{0};
    std::vector<std::shared_ptr<rt::MovieClip>> m_popList;
    Item m_catch;
    std::shared_ptr<rt::MovieClip> m_catchAnimation;
    bool m_isPlay{false};
    bool m_isShowNIcTry{false};
    bool m_cleared{false};
    int m_time{LEVEL_ONE_SECONDS};
    double m_homeX{0};
    double m_targetY{START_HEIGHT};
};

// The view factory of the flying wrapper: views on this frame-tick list and random source.
qzGameKit::ViewFactory flyingGameViews(qzGameKit::EnterFrameManagement& frameTicks,
                                       qzGameKit::UniformSource random,
                                       FlyingGameView::SoundWatcher watcher = {});

} // namespace qzFlying
