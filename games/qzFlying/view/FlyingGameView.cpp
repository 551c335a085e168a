/*
 * Runs one word-catching game on a panel as a chain of steps, where sound ends, frame ticks and a
 * one-second timer hand control to each other. Starting a sound pauses the frame ticks, and its
 * end starts the next sound or sets play going. While ticks run, the view keeps the items topped
 * up, scrolls them and tests them against the bird; a hit moves one item into m_catch. That catch
 * closes only when both its sound and the bird's animation are over. Full marks or the end of the
 * clock closes the round, and a delay then leads to level 2 or the play-again panel.
 */
#include "games/qzFlying/view/FlyingGameView.h"

#include "games/qzGameKit/GameInput.h"
#include "games/qzGameKit/GameWrapper.h"
#include "games/qzGameKit/Marks.h"
#include "games/qzGameKit/RoundEnd.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <numeric>

namespace qzFlying {

namespace {

constexpr double FRAME_DELAY_MS = 1000;
// The timer also ticks while the clock is held, so the bound must exceed the round's length: 9999
// ticks of 1000 ms last 166 min 39 s.
constexpr int CLOCK_REPEATS = 9999;
constexpr double PLAY_AGAIN_DELAY_MS = 3000;
constexpr double FADE_SECONDS = 0.5;
constexpr double FADE_SCALE = 1.5;

// Takes a null pointer or an object without a parent and then does nothing, so removeNiceTry() can
// call it before a panel was ever shown.
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

// The shapes that count for a hit are three named children of the bird's inner clip, not the whole
// bird. Absent ones are skipped, and without the inner clip the list is empty and the bird touches
// nothing.
std::vector<std::shared_ptr<rt::DisplayObject>> hitParts(const rt::MovieClip& bird) {
    std::vector<std::shared_ptr<rt::DisplayObject>> parts;
    if (auto body = bird.getChild<rt::MovieClip>("mc"))
        for (const char* name : {"mc", "mc1", "mc3"})
            if (auto part = body->getChildByName(name)) parts.push_back(part);
    return parts;
}

} // namespace

// The panel must not be null, and frameTicks is kept by reference, so it must outlive the view. On
// a panel without the needed parts or categories the view stays idle, with a close button but no
// ticks or timer.
FlyingGameView::FlyingGameView(const qzGameKit::GameAssets& assets,
                               const std::shared_ptr<rt::MovieClip>& panel,
                               qzGameKit::EnterFrameManagement& frameTicks, qzGameKit::UniformSource random,
                               SoundWatcher watcher)
    : m_assets(assets), m_panel(panel), m_frameTicks(frameTicks), m_random(std::move(random)),
      m_sounds(assets, panel, [this](const std::string& step) { soundEnded(step); }), m_clock(panel.get()),
      m_draw(qzGameKit::makeTickFunction([this] { draw(); })), m_soundWatcher(std::move(watcher)) {
    m_bird = panel->getChild<rt::MovieClip>("birdMc");
    m_map = panel->getChild<rt::MovieClip>("MapMc");
    m_scorePanel = panel->getChild<rt::MovieClip>("scorePanel");
    m_questionMc = panel->getChild<rt::MovieClip>("questionMc");
    auto answers = panel->getChild<rt::MovieClip>("tempAnswerMc");
    if (!m_bird || !m_map || !m_questionMc || !answers) {
        rt::debug("flying: the game panel lacks birdMc, MapMc, questionMc or tempAnswerMc; no game");
        // The bird may be present while another part is missing; dropping it makes bird() null for
        // any incomplete panel.
        m_bird.reset();
        m_close = std::make_unique<qzGameKit::CloseButton>(panel);
        return;
    }

    m_answerLayer = std::make_shared<rt::Sprite>();
    // The order of adding sets the depth: items lowest, the question above them, the bird on top.
    panel->addChild(m_answerLayer);
    panel->addChild(m_questionMc);
    panel->addChild(m_bird);
    m_bird->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, [this](rt::Event&) { startSteering(); });
    m_bird->gotoAndStop(1);
    m_bird->setY(START_HEIGHT);
    m_homeX = m_bird->x();
    m_map->stop();

    answers->stop();
    // This clip serves only as a table: its label frames and frame count are read, and it is never
    // shown.
    answers->setVisible(false);
    std::vector<int> labelFrames;
    for (const auto& label : answers->currentLabels())
        labelFrames.push_back(label.frame);
    m_categories = categoriesFromLabels(labelFrames, answers->totalFrames());
    // A shuffled list of category indexes fixes the order of the questions for the life of the
    // view; a replay does not shuffle it again.
    m_indexList.resize(m_categories.size());
    std::iota(m_indexList.begin(), m_indexList.end(), 0);
    qzGameKit::PelvoFunction::RandomSortArray(m_indexList, m_random);

    if (m_categories.empty()) {
        rt::debug("flying: tempAnswerMc has fewer than two labels; no game");
        m_close = std::make_unique<qzGameKit::CloseButton>(panel);
        return;
    }
    startGame();
    m_close = std::make_unique<qzGameKit::CloseButton>(panel);
}

FlyingGameView::~FlyingGameView() {
    if (!m_cleared) clear();
}

// With the order {2, 0, 1}, question 0 asks category 2 and question 1 asks category 0; question 3
// wraps round to category 2. Before the first question the result is -1, which must not be used as
// an index.
int FlyingGameView::categoryIndex() const {
    if (m_indexList.empty() || m_qusetionIndex < 0) return -1;
    // With one category, level 2 asks it again.
    return m_indexList[static_cast<std::size_t>(m_qusetionIndex) % m_indexList.size()];
}

void FlyingGameView::startGame() {
    // Set before nextQuestion(), which would otherwise start the question voice ahead of the
    // intro.
    m_sounds.currentSoundId = "title";
    nextQuestion();
    // Adding the function subscribes the ticks, so it must come before playSound(), whose pause
    // then holds the items still during the intro.
    m_frameTicks.addEnterFrameEvent(m_draw);
    createAnswerMc();
    playSound("title", introVoice(m_assets.classPrefix(), categoryIndex()));
    createTimer();
}

// Holds the frame ticks for each sound, but leaves m_isPlay alone for "wrong", so the clock runs
// on through a wrong catch while other steps stop it.
void FlyingGameView::playSound(const std::string& step, const std::string& name) {
    m_frameTicks.pause();
    if (step != "wrong") m_isPlay = false;
    if (m_soundWatcher) m_soundWatcher(step, soundName(name));
    m_sounds.play(step, soundName(name));
}

// Steps follow one another by name: "title" or "next_level" leads to "question", which opens play;
// "rightVo" leads to "right"; "right" and "wrong" report the sound half of a catch as done.
// Clearing currentSoundId is what tells checkMotionOver() that no sound is awaited.
void FlyingGameView::soundEnded(const std::string& step) {
    if (m_cleared) return;
    if (step == "title" || step == "next_level") {
        playSound("question", questionVoice(categoryIndex()));
    } else if (step == "question") {
        m_frameTicks.play();
        qzGameKit::switchInput(*m_panel, true);
        m_sounds.currentSoundId.clear();
        m_isPlay = true;
    } else if (step == "rightVo") {
        playSound("right", std::to_string(m_catch.word));
    } else if (step == "right" || step == "wrong") {
        m_sounds.currentSoundId.clear();
        checkMotionOver();
    } else if (step == "NiceTry" || step == "keeptry") {
        m_sounds.currentSoundId.clear();
        // Drops a follow-up still waiting, so one round end cannot lead to two.
        m_delay.cancelAll();
        if (step == "NiceTry" &&
            qzGameKit::afterRoundEnd(m_level, m_rightNum) == qzGameKit::AfterRoundEnd::LevelTwo) {
            // Raised before the wait, since nextLevel() sets the clock by m_level and does not
            // change the level itself.
            m_level = 2;
            m_delay.after(qzGameKit::LEVEL_TWO_DELAY_MS, [this] { nextLevel(); });
        } else {
            m_delay.after(PLAY_AGAIN_DELAY_MS, [this] { showPlayAgain(); });
        }
    }
}

// Needs at least one category. Resets the marks, the item count and the layer's offset together,
// because item places are worked out from that count within the layer.
void FlyingGameView::nextQuestion() {
    removeAllItems();
    m_answerLayer->removeChildren();
    m_answerLayer->setX(0);
    ++m_qusetionIndex;
    const Category& category = m_categories[static_cast<std::size_t>(categoryIndex())];
    m_bird->setX(m_homeX);
    // A shuffled copy, because doRight() takes caught words out of it while the category itself
    // must stay whole for judging hits.
    m_questionWords = category.right;
    qzGameKit::PelvoFunction::RandomSortArray(m_questionWords, m_random);
    m_wrongWords = category.wrong;
    qzGameKit::PelvoFunction::RandomSortArray(m_wrongWords, m_random);
    m_rightNum = 0;
    m_wordNum = 0;
    qzGameKit::resetMarks(m_scorePanel.get());
    m_bird->gotoAndStop(1);
    // Frames count from 1 and categories from 0, so category 0 shows frame 1.
    m_questionMc->gotoAndStop(categoryIndex() + 1);
    // After the intro or the level voice, soundEnded() starts the question voice; on a replay the
    // id is empty and it starts here.
    const auto& step = m_sounds.currentSoundId;
    if (step != "title" && step != "next_level") playSound("question", questionVoice(categoryIndex()));
}

// Passes on the word of the item added last, or nothing when no item is in play, and a builder for
// a new pass. The builder reads m_questionWords at the time it runs, so a new pass is made from
// the right words not yet caught.
int FlyingGameView::nextEntry() {
    std::optional<int> newest;
    if (!m_items.empty()) newest = m_items.back().word;
    return getWord(m_tempWords, newest,
                   [this] { return buildPass(m_questionWords, m_wrongWords, m_level, m_random); });
}

void FlyingGameView::createAnswerMc() {
    while (m_items.size() < static_cast<std::size_t>(ITEMS_IN_PLAY)) {
        const int entry = nextEntry();
        // The place depends on the running count of items in this question, not on the index in
        // m_items, which shrinks as items leave.
        const ItemPlace place = itemPlace(entry, m_wordNum, m_random);
        auto clip = m_assets.clip(entry == BUBBLE ? "tempPopMc" : "AnswerItemMc1");
        // An empty clip stands in for a missing asset, so the loop still reaches its count; it has
        // no clowMc and cannot be caught.
        if (!clip) clip = std::make_shared<rt::MovieClip>();
        clip->gotoAndStop(place.frame);
        clip->setX(place.x);
        clip->setY(place.y);
        m_answerLayer->addChild(clip);
        m_items.push_back({clip, entry});
        ++m_wordNum;
    }
}

void FlyingGameView::draw() {
    if (m_cleared) return;
    createAnswerMc();
    move();
    mapMove();
}

// Raises the popped bubbles, puts the bird at its target height, scrolls the items and then looks
// for a hit. At most one item is caught per tick, as m_catch holds just one.
void FlyingGameView::move() {
    m_targetY = clampTarget(m_targetY);
    for (std::size_t i = 0; i < m_popList.size();) {
        auto& bubble = m_popList[i];
        bubble->setY(bubble->y() - SPEED);
        if (bubble->y() < RISEN_OUT_Y) {
            removeFromParent(bubble);
            // Erasing moves the next bubble to index i, so i advances only when nothing was
            // erased.
            m_popList.erase(m_popList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    m_bird->setY(m_targetY);
    m_bird->setX(m_homeX);
    // The layer moves as a whole while each item keeps its own x, so positions on screen must be
    // read through localToGlobal().
    m_answerLayer->setX(m_answerLayer->x() - SPEED);

    const auto parts = hitParts(*m_bird);
    for (std::size_t i = 0; i < m_items.size();) {
        // A copy, since the entry is erased from m_items before the catch is handled.
        const Item item = m_items[i];
        auto target = item.clip->getChildByName("clowMc");
        const bool touched = target && std::any_of(parts.begin(), parts.end(), [&](const auto& part) {
                                 return target->hitTestObject(*part);
                             });
        if (touched) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            // Judged by the category's full list, not by m_questionWords, which shrinks with the
            // catches. A bubble goes to doWrong().
            const auto& right = m_categories[static_cast<std::size_t>(categoryIndex())].right;
            if (item.word != BUBBLE && std::find(right.begin(), right.end(), item.word) != right.end())
                doRight(item);
            else
                doWrong(item);
            return;
        }
        // Measured on the stage: an item 100 wide leaves once its origin is left of -50.
        if (item.clip->localToGlobal({0, 0}).x < -item.clip->width() / 2) {
            removeFromParent(item.clip);
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The map slides on without end by moving one of its two tiles ahead when leapfrog() asks for it.
// The tile with the smaller x leads: with tiles at 0 and 800 it is the first.
void FlyingGameView::mapMove() {
    m_map->setX(m_map->x() - backgroundStep(m_level));
    auto first = m_map->getChildByName("mapMc1");
    auto second = m_map->getChildByName("mapMc2");
    const auto* stage = m_panel->stage();
    if (!first || !second || !stage) return;
    const auto& leading = first->x() < second->x() ? first : second;
    const auto jump = leapfrog(first->x(), first->width(), second->x(), second->width(),
                               leading->localToGlobal({0, 0}).x, stage->stageWidth());
    if (jump) (jump->tile == Tile::First ? first : second)->setX(jump->x);
}

void FlyingGameView::doRight(Item item) {
    // Taken out of both the pool and the waiting queue, so the word is not dealt again in this
    // round.
    std::erase(m_questionWords, item.word);
    std::erase(m_tempWords, item.word);
    ++m_rightNum;
    qzGameKit::showMark(m_scorePanel.get(), m_rightNum, EARNED_FRAME);
    startCatchAnimation(2, item);
    playSound("rightVo", "rightEffectmp3");
}

void FlyingGameView::doWrong(Item item) {
    startCatchAnimation(3, item);
    playSound("wrong", "wrongEffectmp3");
}

// Shows bird frame 2 for a right catch or 3 for a wrong one and plays the clip inside it. The
// inner clip is looked up after the frame change, so that it is the one of the frame now shown.
void FlyingGameView::startCatchAnimation(int birdFrame, const Item& item) {
    m_catch = item;
    m_bird->gotoAndStop(birdFrame);
    if (auto stand = item.clip->getChildByName("birdPosMc")) {
        // The stand point lies inside the item and the bird inside the panel, so the point goes
        // through stage coordinates.
        const auto at = m_panel->globalToLocal(stand->localToGlobal({0, 0}));
        m_bird->setX(at.x);
        m_bird->setY(at.y);
    }
    m_catchAnimation = m_bird->getChild<rt::MovieClip>("mc");
    if (!m_catchAnimation) {
        onRightEndMotion();
        return;
    }
    // The script on the last frame is the only signal that the animation has ended.
    m_catchAnimation->addFrameScript(m_catchAnimation->totalFrames(), [this] { onRightEndMotion(); });
    m_catchAnimation->gotoAndPlay(1);
}

// A missing animation counts as over; one halted before its last frame does not.
bool FlyingGameView::catchAnimationOver() const {
    return !m_catchAnimation || (!m_catchAnimation->isPlaying() &&
                                 m_catchAnimation->currentFrame() == m_catchAnimation->totalFrames());
}

void FlyingGameView::onRightEndMotion() {
    if (m_cleared || !m_catch.clip) return;
    // Must come before the word is overwritten below, or a caught word could not be told from a
    // bubble. From here move() lets the bubble rise.
    if (m_catch.word == BUBBLE) m_popList.push_back(m_catch.clip);
    // catchAnimationOver() needs the clip stopped as well as on its last frame.
    if (m_catchAnimation) m_catchAnimation->stop();
    m_catch.clip->setMouseEnabled(false);
    m_catch.clip->setMouseChildren(false);
    m_catch.word = BUBBLE;
    checkMotionOver();
}

// Called from both the sound end and the animation end; the first call finds the other half
// unfinished and returns, and the last one closes the catch.
void FlyingGameView::checkMotionOver() {
    if (!m_catch.clip) return;
    if (m_isShowNIcTry) {
        // The round ended during this catch: close it without waking the ticks or input under the
        // round-end panels.
        if (catchAnimationOver()) {
            m_bird->gotoAndStop(1);
            fadeCaught();
        }
        return;
    }
    m_isPlay = true;
    if (!m_sounds.currentSoundId.empty() || !catchAnimationOver()) return;
    // The catch may have moved the bird; without taking over its height, the next move() would
    // throw it back to the old target.
    m_targetY = m_bird->y();
    m_bird->gotoAndStop(1);
    m_frameTicks.play();
    qzGameKit::switchInput(*m_panel, true);
    fadeCaught();
    if (m_rightNum >= ROUND_MARKS && !m_isShowNIcTry) {
        m_isPlay = false;
        showNiceTryPanel();
    }
}

void FlyingGameView::fadeCaught() {
    auto clip = m_catch.clip;
    // Emptied before the tween starts, so a later call finds no clip and a catch fades once.
    m_catch = {};
    m_catchAnimation.reset();
    if (!clip) return;
    rt::TweenOptions options;
    options.onComplete = [weak = std::weak_ptr<rt::MovieClip>(clip)] {
        if (auto c = weak.lock()) c->setVisible(false);
    };
    // Growing to 1.5 adds half the size, and a shift by a quarter spreads that to both sides: a
    // clip 100 wide drawn from its origin goes from 0..100 to -25..125.
    rt::Tween::to(clip, FADE_SECONDS,
                  {{rt::Prop::ScaleX, FADE_SCALE},
                   {rt::Prop::ScaleY, FADE_SCALE},
                   {rt::Prop::Y, clip->y() - clip->height() / 4},
                   {rt::Prop::X, clip->x() - clip->width() / 4},
                   {rt::Prop::Alpha, 0}},
                  options);
}

void FlyingGameView::showNiceTryPanel() {
    m_isShowNIcTry = true;
    m_isPlay = false;
    m_frameTicks.pause();
    m_sounds.stopAlarm();
    // A catch still sounding would take the round end's sound end for its own.
    m_sounds.stopVoices();
    // If the animation still runs, the catch is left to checkMotionOver(), which closes it when
    // the last frame is reached.
    if (m_catch.clip && catchAnimationOver()) {
        m_bird->gotoAndStop(1);
        fadeCaught();
    }
    removeNiceTry();
    m_niceTry = qzGameKit::showNiceTry(m_assets, *m_panel, m_rightNum, EARNED_FRAME);
    const auto sound = qzGameKit::roundEndSound("bones", "NiceTry", m_rightNum);
    playSound(sound.step, sound.name);
}

void FlyingGameView::nextLevel() {
    m_isShowNIcTry = false;
    removeNiceTry();
    // Comes before nextQuestion(), which looks at the current step to decide whether to start the
    // question voice.
    playSound("next_level", "next_levelmp3");
    m_tempWords.clear();
    removeAllItems();
    m_targetY = START_HEIGHT;
    m_questionWords.clear();
    // Only drops the references; nextQuestion() takes the clips themselves off the layer.
    m_popList.clear();
    createTimer();
    nextQuestion();
    createAnswerMc();
}

void FlyingGameView::showPlayAgain() {
    m_isPlay = false;
    removeNiceTry();
    removeAllItems();
    m_playAgain = std::make_unique<qzGameKit::PlayAgainPanel>(m_assets, m_panel, [this] {
        m_level = 1;
        // nextQuestion() counts up first, so -1 makes the replay begin with the first category of
        // the same order.
        m_qusetionIndex = -1;
        rePlay();
    });
    qzGameKit::switchInput(*m_panel, true);
}

void FlyingGameView::rePlay() {
    m_isShowNIcTry = false;
    removeAllItems();
    m_sounds.currentSoundId.clear();
    m_targetY = START_HEIGHT;
    m_tempWords.clear();
    m_questionWords.clear();
    removeNiceTry();
    m_popList.clear();
    createTimer();
    nextQuestion();
    createAnswerMc();
}

// Stops the former timer first, so two never count at once. The new one starts at once, but its
// ticks are ignored until m_isPlay is set.
void FlyingGameView::createTimer() {
    if (m_timer) m_timer->stop();
    m_time = m_level == 1 ? LEVEL_ONE_SECONDS : LEVEL_TWO_SECONDS;
    m_timer = std::make_unique<rt::Timer>(FRAME_DELAY_MS, CLOCK_REPEATS);
    m_timer->addEventListener(rt::TimerEvent::TIMER, *this, [this](rt::Event&) { onTimerHandler(); });
    m_timer->start();
    m_clock.setUp(m_time);
}

void FlyingGameView::onTimerHandler() {
    // Seconds that pass while play is held are not taken from the round.
    if (!m_isPlay || m_cleared) return;
    const ClockTick tick = clockTick(m_time);
    m_time = tick.seconds;
    m_clock.show(m_time);
    if (tick.roundEnd) {
        m_timer->stop();
        m_sounds.stopAlarm();
        if (!m_isShowNIcTry) showNiceTryPanel();
    } else if (tick.startAlarm) {
        m_sounds.playAlarm();
    }
}

// Covers only items still in play: a caught item and the rising bubbles have already left m_items.
void FlyingGameView::removeAllItems() {
    for (const auto& item : m_items)
        removeFromParent(item.clip);
    m_items.clear();
}

void FlyingGameView::removeNiceTry() {
    removeFromParent(m_niceTry);
    m_niceTry.reset();
}

void FlyingGameView::startSteering() {
    // A second press without a release would otherwise leave two sets of listeners.
    stopSteering();
    auto* stage = m_panel->stage();
    if (!stage) return;
    // Remembered because the panel may have left the stage by the time the listeners must come
    // off.
    m_steeringStage = stage->shared_from_this();
    m_steeringListeners.push_back(
        stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, *this, [this](rt::Event& e) {
            if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) steer(mouse->stageY());
        }));
    m_steeringListeners.push_back(
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, *this, [this](rt::Event&) { stopSteering(); }));
}

void FlyingGameView::stopSteering() {
    if (auto stage = m_steeringStage.lock())
        for (auto id : m_steeringListeners)
            stage->removeEventListener(id);
    m_steeringListeners.clear();
    m_steeringStage.reset();
}

// Sets the target as well as the bird, because move() writes the target back on each tick. The
// range is applied there, not here.
void FlyingGameView::steer(double stageY) {
    if (!m_bird || !m_panel->mouseEnabled()) return;
    const double y = m_panel->globalToLocal({0, stageY}).y;
    m_bird->setY(y);
    m_targetY = y;
}

void FlyingGameView::clear() {
    if (m_cleared) return;
    // Set first, so a sound end, timer tick or frame script that still arrives during the teardown
    // returns early.
    m_cleared = true;
    m_delay.cancelAll();
    m_sounds.clear();
    if (m_close) m_close->release();
    stopSteering();
    if (m_bird) m_bird->removeListenersOf(*this);
    m_bird.reset();
    m_catch = {};
    // Replaces the script that holds this view, as the clip may live on in the panel.
    if (m_catchAnimation) m_catchAnimation->addFrameScript(m_catchAnimation->totalFrames(), {});
    m_catchAnimation.reset();
    removeAllItems();
    m_frameTicks.removeEnterFrameEvent(m_draw);
    m_categories.clear();
    m_playAgain.reset();
    if (m_timer) m_timer->stop();
}

// Holds frameTicks by reference, so the list must outlive the factory and its views; the random
// source and the watcher are copied into each view.
qzGameKit::ViewFactory flyingGameViews(qzGameKit::EnterFrameManagement& frameTicks,
                                       qzGameKit::UniformSource random,
                                       FlyingGameView::SoundWatcher watcher) {
    return [&frameTicks, random, watcher](const qzGameKit::GameAssets& assets,
                                          const std::shared_ptr<rt::MovieClip>& panel) {
        return std::make_shared<FlyingGameView>(assets, panel, frameTicks, random, watcher);
    };
}

} // namespace qzFlying
