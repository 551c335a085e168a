// The spelling game; see MagicGameView.h.
#include "games/qzMagicBox/view/MagicGameView.h"

#include "games/qzGameKit/GameInput.h"
#include "games/qzGameKit/GameWrapper.h"
#include "games/qzGameKit/Marks.h"
#include "games/qzGameKit/RoundEnd.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <cstdlib>

namespace qzMagicBox {

namespace {
constexpr double FALLBACK_FRAME_RATE = 30;
constexpr int MONKEY_ANIMATION_START = 25;

// The clock converts between ticks and seconds with this rate, so it must be above zero. At the
// fallback of 30 the two minutes are 3600 ticks.
double stageFrameRate() {
    const double rate = rt::Clock::current().frameRate();
    if (rate > 0) return rate;
    rt::debug("spelling: no frame rate, the clock counts at 30 a second");
    return FALLBACK_FRAME_RATE;
}
} // namespace

MagicGameView::MagicGameView(const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel,
                             ViewOptions options)
    : m_assets(assets), m_panel(panel),
      m_frameTicks(options.frameTicks ? *options.frameTicks : qzGameKit::EnterFrameManagement::getInstance()),
      m_random(options.random ? std::move(options.random) : qzGameKit::systemUniform()),
      m_played(std::move(options.played)),
      m_sounds(assets, panel, [this](const std::string& step) { soundEnded(step); }),
      m_updateTime(qzGameKit::makeTickFunction([this] { updateTime(); })) {
    // Input stays off until the title voice ends; soundEnded then switches it on and starts the
    // clock.
    setEnabled(false);
    m_scorePanel = panel->getChild<rt::MovieClip>("scorePanel");
    m_monkeyMc = panel->getChild<rt::MovieClip>("monkeyMc");
    m_clock = std::make_unique<qzGameKit::ClockDisplay>(panel.get());
    m_close = std::make_unique<qzGameKit::CloseButton>(panel);
    m_questionMc = panel->getChild<rt::MovieClip>("questionMc");
    m_soundBtn = panel->getChildByName("soundBtn");
    m_soundBtnMc = panel->getChildByName("soundBtnMc");
    if (!m_questionMc || !m_monkeyMc) rt::debug("spelling: the game panel lacks questionMc or monkeyMc");
    if (m_soundBtnMc) m_soundBtnMc->setVisible(false);
    qzGameKit::resetMarks(m_scorePanel.get());
    // One listener on the panel serves all buttons; pressed tells them apart by the target's name.
    panel->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event& event) { pressed(event); });
    // Started before nextQuestion: createAnswerMc speaks the word at once only when no step is
    // current, and the first word is spoken when the title ends.
    play("title", "VO");
    nextQuestion();
}

MagicGameView::~MagicGameView() { clear(); }

void MagicGameView::clear() {
    // The destructor calls this as well, so a view already cleared must pass through unharmed.
    if (m_cleared) return;
    m_cleared = true;
    if (m_close) m_close->release();
    // The tick list is held by reference and can outlast the view, while the tick function
    // captures this; it has to come off here.
    m_frameTicks.removeEnterFrameEvent(m_updateTime);
    m_sounds.clear();
    m_delays.cancelAll();
    m_questionWords.clear();
    m_currentWord.clear();
    m_sounds.currentSoundId.clear();
}

void MagicGameView::pressed(rt::Event& event) {
    if (m_cleared) return;
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    const std::string& name = target->name();
    if (const char letter = buttonLetter(name)) {
        pressLetter(letter);
    } else if (name == "soundBtn") {
        // Hearing the word again costs no time: the "WordVo" step pauses the clock and its end
        // restarts it.
        playWordVoice("WordVo");
    } else if (name == "closeBtn") {
        qzGameKit::closeViewerOf(*m_panel);
    }
}

void MagicGameView::pressLetter(char letter) {
    const auto tiles = tilesToFill(m_currentWord, m_startIndex, tileFrames(), letter);
    for (const int number : tiles) {
        if (auto wordMc = wordMcOf(number)) wordMc->gotoAndStop(letterFrame(letter));
        // Counts filled letters and is no position. For "happy" at level 1 the given h makes 1, a
        // press of p fills two tiles and makes 3, then a and y make 5, which completes the word.
        ++m_wordIndex;
    }
    // A letter whose places are all filled already counts as wrong too.
    if (tiles.empty()) {
        doWrong();
        return;
    }
    doRight();
    hideLine();
}

void MagicGameView::doRight() {
    // The clock stands until "rightVo" ends; soundEnded then checks whether the word is complete
    // and either goes on to the word's voice or restarts the clock.
    m_frameTicks.pause();
    play("rightVo", "rightEffectmp3");
    if (m_monkeyMc) setMonkey(monkeyAfterRight(m_monkeyMc->currentFrame()));
}

void MagicGameView::doWrong() {
    // Cleared first so that a reveal left from an earlier wrong letter is not repeated when there
    // is no monkey. Unlike doRight, this does not pause the clock.
    m_isShowAnswer = false;
    play("wrong", "wrongEffectmp3");
    if (!m_monkeyMc) return;
    const WrongMove move = monkeyAfterWrong(m_monkeyMc->currentFrame());
    setMonkey(move.frame);
    // Read when the "wrong" effect ends, so the effect is heard before the word is shown.
    m_isShowAnswer = move.reveal;
}

// Fills the tiles without touching m_wordIndex or m_rightNum, so a revealed word earns no mark. It
// then joins the path of a completed word through the "right" step.
void MagicGameView::showAnswer() {
    for (std::size_t i = 0; i < m_currentWord.size(); ++i) {
        if (m_currentWord[i] == ' ') continue;
        if (auto wordMc = wordMcOf(m_startIndex + static_cast<int>(i)))
            wordMc->gotoAndStop(letterFrame(m_currentWord[i]));
    }
    // The clock stands through the reveal voice and the wait for the next word.
    m_frameTicks.pause();
    playWordVoice("right");
    hideLine();
}

// Drives the round: each voice or effect has a step name, and its end chooses what happens next.
// An empty currentSoundId means that no step is under way; updateTime and createAnswerMc rely on
// that, so steps that lead into a wait for the player must empty it.
void MagicGameView::soundEnded(const std::string& step) {
    auto& id = m_sounds.currentSoundId;
    if (step == "title") {
        id.clear();
        setEnabled(true);
        // The tick must be on the list before playWordVoice pauses the clock for the word.
        createTimer();
        playWordVoice("WordVo");
        // play has just switched input off; this allows presses while the round's first word is
        // still being spoken.
        setEnabled(true);
    } else if (step == "WordVo") {
        id.clear();
        m_frameTicks.play();
        setEnabled(true);
    } else if (step == "rightVo") {
        id.clear();
        // Blanks are not counted: "bus driver" has 10 characters but needs 9 letters.
        if (m_wordIndex >= lettersToComplete(m_currentWord)) {
            ++m_rightNum;
            playWordVoice("right");
            qzGameKit::showMark(m_scorePanel.get(), m_rightNum, EARNED_FRAME);
        } else {
            m_frameTicks.play();
            setEnabled(true);
        }
    } else if (step == "right") {
        id.clear();
        // Five right words or a clock already at zero end the round; otherwise the next word
        // follows after two seconds.
        if (m_rightNum >= RIGHT_TO_LEVEL_UP || m_time <= 0) {
            showNiceTryPanel();
        } else {
            m_delays.after(NEXT_WORD_MS, [this] { nextQuestion(); });
        }
    } else if (step == "wrong") {
        // The clock can run out during the effect. updateTime then leaves the round's end to this
        // branch, and it comes before a reveal.
        if (m_time <= 0) {
            showNiceTryPanel();
        } else if (m_isShowAnswer) {
            showAnswer();
        } else {
            // Emptied so that a time-out with no effect playing ends the round at once.
            id.clear();
            setEnabled(true);
        }
    } else if (step == "ChongJi") {
        if (qzGameKit::afterRoundEnd(m_level, m_rightNum) == qzGameKit::AfterRoundEnd::LevelTwo) {
            m_level = 2;
            // The id stays set during this wait; rePlay empties it.
            m_delays.after(qzGameKit::LEVEL_TWO_DELAY_MS, [this] { rePlay(); });
        } else {
            id.clear();
            m_delays.after(PLAY_AGAIN_AFTER_REWARD_MS, [this] { showPlayAgain(); });
        }
        setEnabled(true);
    } else if (step == "keeptry") {
        id.clear();
        m_delays.after(PLAY_AGAIN_AFTER_KEEP_TRYING_MS, [this] { showPlayAgain(); });
        setEnabled(true);
    } else {
        setEnabled(true);
    }
}

void MagicGameView::play(const std::string& step, const std::string& name) {
    const std::string asset = soundName(name);
    // The step decides what soundEnded does later, the asset decides what is heard. A caller that
    // wants input during the sound must switch it on after this call.
    m_sounds.play(step, asset);
    setEnabled(false); // the player switched input off; the sound button greys with it
    if (m_played) m_played(asset);
}

void MagicGameView::playWordVoice(const std::string& step) {
    // Only "WordVo" pauses here; the callers that use "right" come with the clock already paused.
    // Both steps speak the same word but lead to different ends.
    if (step == "WordVo") m_frameTicks.pause();
    play(step, m_currentWord);
}

void MagicGameView::setEnabled(bool on) {
    qzGameKit::switchInput(*m_panel, on);
    if (!m_soundBtn) return;
    // The greyed look is borrowed from the filters of the hidden soundBtnMc; an empty list takes
    // it away again.
    m_soundBtn->setFilters(on || !m_soundBtnMc ? rt::FilterList{} : m_soundBtnMc->filters());
}

// Delayed steps can come due after the panel has left its parent; nextQuestion, showPlayAgain and
// rePlay ask here first.
bool MagicGameView::panelShown() const { return !m_cleared && m_panel->parent() != nullptr; }

void MagicGameView::nextQuestion() {
    if (!panelShown()) return;
    // The index starts at -1 and the fifth word has index 4, so the call after it ends the round
    // however many words were right.
    if (m_questionIndex >= RIGHT_TO_LEVEL_UP - 1) {
        showNiceTryPanel();
        return;
    }
    // The clock has stood since the last word was completed or revealed. Before the first word of
    // a round it is left alone, since the title step or rePlay sets it up.
    if (m_questionIndex != -1) {
        m_frameTicks.play();
        setEnabled(true);
    }
    ++m_questionIndex;
    m_wordIndex = 0;
    m_startIndex = 0;
    setMonkey(MONKEY_START);
    if (auto monkey = m_monkeyMc ? m_monkeyMc->getChild<rt::MovieClip>("monkey") : nullptr)
        monkey->gotoAndPlay(MONKEY_ANIMATION_START);
    createAnswerMc();
    hideLine();
}

void MagicGameView::createAnswerMc() {
    // All twenty tiles are wiped because the last word may have been longer or placed elsewhere.
    // The blank frame is also what marks a letter as still to be filled.
    for (int number = 1; number <= TILE_COUNT; ++number) {
        if (auto wordMc = wordMcOf(number)) wordMc->gotoAndStop(BLANK_FRAME);
        if (auto t = tile(number)) t->gotoAndStop(1);
    }
    // rePlay leaves the queue alone, so a new round goes on with the words not yet asked.
    m_currentWord = takeNextWord(m_questionWords, m_assets.classPrefix(), m_random);
    if (m_currentWord.empty())
        rt::debug("spelling: no word list for the prefix " + rt::quoted(m_assets.classPrefix()) +
                  ": an empty word that no letter fills");
    m_startIndex = startIndexOf(m_currentWord);
    const int length = static_cast<int>(m_currentWord.size());
    // Frame 2 marks the tiles the word covers, its blank included: "birthday party" starts at tile
    // 1 and covers 1 to 14, with the blank on 9.
    for (int number = m_startIndex; number < m_startIndex + length; ++number) {
        if (auto t = tile(number)) t->gotoAndStop(2);
    }
    // Level 1 gives the first letter, which counts as filled. Only that place is given: in "teeth"
    // the last t must still be pressed.
    if (m_level == 1 && !m_currentWord.empty()) {
        if (auto wordMc = wordMcOf(m_startIndex)) wordMc->gotoAndStop(letterFrame(m_currentWord.front()));
        ++m_wordIndex;
    }
    if (m_sounds.currentSoundId.empty()) playWordVoice("WordVo");
}

void MagicGameView::createTimer() {
    if (auto* wrapper = qzGameKit::wrapperOf(*m_panel))
        m_frameTicks.init(wrapper->self<rt::DisplayObjectContainer>());
    // Removed before it is added, so a replay never has the tick on the list twice and the clock
    // never runs double.
    m_frameTicks.removeEnterFrameEvent(m_updateTime);
    m_frameTicks.addEnterFrameEvent(m_updateTime);
    m_time = clockTicks(stageFrameRate());
    m_clock->setUp(CLOCK_SECONDS);
}

void MagicGameView::updateTime() {
    const ClockTick tick = tickClock(m_time, stageFrameRate());
    m_time = tick.time;
    m_clock->show(tick.seconds);
    if (tick.timeUp) {
        m_sounds.stopAlarm();
        // With a sound still under way the round ends in soundEnded, which finds m_time at zero;
        // with none, nothing else would end it, so it ends here.
        if (m_sounds.currentSoundId.empty()) {
            setEnabled(false);
            showNiceTryPanel();
        }
        m_frameTicks.removeEnterFrameEvent(m_updateTime);
        return;
    }
    // True on a single tick of the countdown, at 30 a second when 150 ticks are left, so the alarm
    // is started once.
    if (tick.alarm) m_sounds.playAlarm();
}

void MagicGameView::showNiceTryPanel() {
    // A next word still pending leaves with the round.
    m_delays.cancelAll();
    m_frameTicks.pause();
    setEnabled(false);
    m_sounds.stopAlarm();
    // A panel from an earlier call goes first, so two never lie on each other.
    removeNiceTry();
    m_niceAgainMc = qzGameKit::showNiceTry(m_assets, *m_panel, m_rightNum, NICE_TRY_FRAME);
    const auto sound = qzGameKit::roundEndSound("banana", "ChongJi", m_rightNum);
    // The step chosen with the sound decides in soundEnded whether level 2 or the play-again panel
    // follows.
    play(sound.step, sound.name);
    m_frameTicks.removeEnterFrameEvent(m_updateTime);
}

void MagicGameView::showPlayAgain() {
    if (!panelShown()) return;
    removeNiceTry();
    // Playing again always starts from level 1; level 2 is reached only through the reward step.
    m_playAgain = std::make_unique<qzGameKit::PlayAgainPanel>(m_assets, m_panel, [this] {
        m_level = 1;
        rePlay();
    });
}

void MagicGameView::rePlay() {
    if (!panelShown()) return;
    // Must come before nextQuestion: at level 1 no title is played, and the word is spoken at once
    // only if the id is empty.
    m_sounds.currentSoundId.clear();
    removeNiceTry();
    qzGameKit::resetMarks(m_scorePanel.get());
    m_rightNum = 0;
    m_questionIndex = -1;
    setEnabled(true);
    if (m_level == 2) {
        // Level 2 opens with a title voice, so the tick comes off and the clock shows the full
        // time until the title's end calls createTimer.
        m_frameTicks.removeEnterFrameEvent(m_updateTime);
        m_clock->setUp(CLOCK_SECONDS);
        play("title", "next_levelmp3");
    } else {
        createTimer();
    }
    nextQuestion();
}

void MagicGameView::removeNiceTry() {
    if (m_niceAgainMc && m_niceAgainMc->parent()) m_niceAgainMc->parent()->removeChild(m_niceAgainMc);
    m_niceAgainMc.reset();
}

std::shared_ptr<rt::MovieClip> MagicGameView::tile(int number) const {
    // Numbers outside 1 to 20 and a missing questionMc give null, so callers test the result
    // instead of the range.
    if (!m_questionMc || number < 1 || number > TILE_COUNT) return nullptr;
    return m_questionMc->getChild<rt::MovieClip>("w" + std::to_string(number));
}

std::shared_ptr<rt::MovieClip> MagicGameView::wordMcOf(int number) const {
    auto t = tile(number);
    return t ? t->getChild<rt::MovieClip>("wordMc") : nullptr;
}

TileFrames MagicGameView::tileFrames() const {
    TileFrames frames{};
    for (int number = 1; number <= TILE_COUNT; ++number) {
        auto wordMc = wordMcOf(number);
        // A missing wordMc reads as 0, which is not the blank frame, so its tile never counts as
        // one to fill.
        frames[static_cast<std::size_t>(number - 1)] = wordMc ? wordMc->currentFrame() : 0;
    }
    return frames;
}

void MagicGameView::setMonkey(int frame) {
    if (m_monkeyMc) m_monkeyMc->gotoAndStop(frame);
}

void MagicGameView::hideLine() {
    if (auto line = m_questionMc ? m_questionMc->getChildByName("lineMc") : nullptr) line->setVisible(false);
}

std::shared_ptr<qzGameKit::GameView> makeMagicGameView(const qzGameKit::GameAssets& assets,
                                                       const std::shared_ptr<rt::MovieClip>& panel) {
    ViewOptions options;
    // The headless scripts ask for the lists in their written order, so they know the words.
    if (std::getenv(FIXED_DRAWS_VARIABLE)) options.random = [] { return 0.0; };
    return std::make_shared<MagicGameView>(assets, panel, std::move(options));
}

} // namespace qzMagicBox
