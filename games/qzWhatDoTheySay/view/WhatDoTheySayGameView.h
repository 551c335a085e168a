// The dialogue game on its game panel: a scene with two characters and two speech bubbles; the
// player drags the missing line from the answer cards onto its bubble, the exchange is replayed,
// and a listen-again panel plays each line once more. Five questions a round; five marks at level 1
// lead to level 2, where both bubbles start empty. The steps a variant changes are virtual; the
// factory calls start() once the object is whole, so they dispatch to the variant.
#pragma once

#include "games/qzGameKit/CloseButton.h"
#include "games/qzGameKit/GameDelays.h"
#include "games/qzGameKit/GameView.h"
#include "games/qzGameKit/PelvoFunction.h"
#include "games/qzGameKit/PlayAgainPanel.h"
#include "games/qzGameKit/SoundSteps.h"
#include "games/qzWhatDoTheySay/model/Dialogue.h"
#include "games/qzWhatDoTheySay/record/RecordControls.h"

#include "runtime/core/Point.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Event;
class MovieClip;
} // namespace rt

namespace qzWhatDoTheySay {

struct ViewOptions {
    // The draws of every choice and shuffle; the system's when empty.
    qzGameKit::UniformSource random;
    // Told the asset name (after the prefix) of every voice and effect the game starts.
    std::function<void(const std::string&)> played;
};

class WhatDoTheySayGameView : public qzGameKit::GameView {
public:
    static constexpr int EARNED_FRAME = 3;
    static constexpr int NICE_TRY_FRAME = 2;
    static constexpr int QUESTIONS = 5;
    static constexpr double REPLAY_AFTER_MARK_MS = 1000;
    static constexpr double SHOW_ANSWER_MS = 2000;
    static constexpr double LISTEN_AGAIN_MS = 2000;
    static constexpr double PLAY_AGAIN_AFTER_REWARD_MS = 1000;

    WhatDoTheySayGameView(const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                          ViewOptions options = {});
    ~WhatDoTheySayGameView() override;
    WhatDoTheySayGameView(const WhatDoTheySayGameView&) = delete;
    WhatDoTheySayGameView& operator=(const WhatDoTheySayGameView&) = delete;

    // Finds the parts, replaces the bubbles, deals the first question and plays the intro voice.
    void start();
    // Takes closeBtn off the wrapper, stops the sound, the record controls and every pending step.
    void clear() override;

    struct DealtCard {
        std::shared_ptr<rt::MovieClip> clip;
        Card card;
        rt::Point start;
        bool glows{false};
        bool locked{false};
    };
    struct Bubble {
        std::shared_ptr<rt::MovieClip> clip;
        int templateNumber{0};
        int line{0}; // 0 while empty
    };

    int level() const { return m_level; }
    int questionNumber() const { return m_questionNumber; }
    int rightNum() const { return m_rightNum; }
    int wrongDrops() const { return m_wrongDrops; }
    const std::string& currentSoundId() const { return m_sounds.currentSoundId; }
    const Question& question() const { return m_question; }
    const std::vector<int>& templateQueue() const { return m_queue; }
    const std::vector<DealtCard>& cards() const { return m_cards; }
    const Bubble& firstLineBubble() const { return m_bubbles[0]; }
    const Bubble& replyBubble() const { return m_bubbles[1]; }
    const std::shared_ptr<rt::MovieClip>& listenAgainPanel() const { return m_listen; }
    const std::shared_ptr<rt::MovieClip>& niceTryPanel() const { return m_niceTry; }
    qzGameKit::PlayAgainPanel* playAgainPanel() const { return m_playAgain.get(); }
    const RecordControls* recordControls() const { return m_recordControls.get(); }
    const std::vector<LineGroups>& lineGroupsRead() const { return m_groups; }

protected:
    virtual int templateCount() const { return TEMPLATE_COUNT; }
    virtual std::string voiceOfLine(int t, int line) const { return voiceOf(t, line); }
    virtual int sceneOfTemplate(int t) const { return sceneOf(t); }
    virtual std::vector<int> chooseTemplates() { return roundTemplates(m_random); }
    // Replaces the drawn bubbles by new "QuestionMc" in their places.
    virtual void createBubbles();
    // Puts the bubbles at their positions and names for template t.
    virtual void placeBubbles(int t);
    virtual Question dealCards(int t) { return dealQuestion(m_level, t, groupsOf(t), m_random); }
    // The listen-again role of the panel's questionMc1, and whether its two bubbles swap places.
    virtual int panelRoleOfQuestionMc1(int t) const { return panelRoleOfFirstBubble(t); }
    virtual bool panelBubblesSwap(int t) const { return !firstLineAtFirstPosition(t); }
    // Whether the template clips inside the panel's bubbles keep their pointer input.
    virtual bool panelLinesTakePointer() const { return false; }
    // Sets the speaking clip of the scene frame shown to frame 1 with its "end" loops.
    virtual void setUpSpeakingClip(rt::MovieClip& scene);

    const LineGroups& groupsOf(int t) const;
    std::shared_ptr<rt::MovieClip> speakingClip(rt::MovieClip* scene) const;
    void showLine(Bubble& bubble, int t, int line);
    void emptyBubble(Bubble& bubble);

    qzGameKit::GameAssets m_assets;
    std::shared_ptr<rt::MovieClip> m_panel;
    qzGameKit::UniformSource m_random;
    std::array<Bubble, 2> m_bubbles; // the first-line bubble, the reply bubble
    std::array<rt::Point, 2> m_positions;
    int m_level{1};

private:
    void pressed(rt::Event& event);
    void released();
    void soundEnded(const std::string& step);
    void play(const std::string& step, const std::string& name);
    void setEnabled(bool on);

    void readTemplates();
    void newRound(bool withVoice, const std::string& voice);
    void setUpQuestion();
    void nextQuestion();
    void renewCards(int frame);
    void pressCard(std::size_t index, bool onSoundButton);
    void rightDrop(DealtCard& card);
    void wrongDrop(DealtCard& card);
    void returnCard(DealtCard& card);
    void showAnswer();
    void replayLine();
    void openListenAgain();
    void pressListenAgain(const rt::DisplayObject& target);
    void closeListenAgain();
    void roundEnd();
    void levelTwo();
    void showPlayAgain();
    void removeNiceTry();
    bool running() const;
    Bubble* bubbleNamed(const std::string& name);

    std::function<void(const std::string&)> m_played;
    qzGameKit::SoundSteps m_sounds;
    qzGameKit::GameDelays m_delays;
    std::unique_ptr<qzGameKit::CloseButton> m_close;
    std::unique_ptr<qzGameKit::PlayAgainPanel> m_playAgain;
    std::unique_ptr<RecordControls> m_recordControls;

    std::shared_ptr<rt::MovieClip> m_scorePanel;
    std::shared_ptr<rt::MovieClip> m_template;
    std::shared_ptr<rt::MovieClip> m_dialog;
    std::shared_ptr<rt::MovieClip> m_answerPanel;
    std::shared_ptr<rt::MovieClip> m_glow;
    std::shared_ptr<rt::MovieClip> m_listen;
    std::shared_ptr<rt::MovieClip> m_niceTry;

    std::vector<LineGroups> m_groups;
    std::vector<int> m_queue;
    Question m_question;
    std::vector<DealtCard> m_cards;
    std::array<int, 2> m_panelRoles{1, 2};
    int m_dragging{-1};
    int m_questionNumber{0};
    int m_rightNum{0};
    int m_rightDrops{0};
    int m_wrongDrops{0};
    int m_replayLine{1};
    bool m_started{false};
    bool m_cleared{false};
};

// With this variable set, every draw is 0: the shuffles keep their order and the first of each
// choice is taken, so a script knows the first question.
constexpr const char* FIXED_DRAWS_VARIABLE = "KESTROVA_FIXED_DRAWS";

// The system's draws, or all 0 with FIXED_DRAWS_VARIABLE set.
ViewOptions optionsFromEnvironment();

// The module's factory for the dialogue game.
std::shared_ptr<qzGameKit::GameView> makeWhatDoTheySayGameView(const qzGameKit::GameAssets& assets,
                                                               const std::shared_ptr<rt::MovieClip>& panel);

} // namespace qzWhatDoTheySay
