// The dialogue game; see WhatDoTheySayGameView.h.
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameView.h"

#include "games/qzGameKit/GameInput.h"
#include "games/qzGameKit/GameWrapper.h"
#include "games/qzGameKit/Marks.h"
#include "games/qzGameKit/RoundEnd.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cstdlib>

namespace qzWhatDoTheySay {

namespace {

// A null parent gives null, so lookups down a chain of nested clips need a check only where the
// result is used.
std::shared_ptr<rt::MovieClip> clipIn(const rt::DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->getChild<rt::MovieClip>(name) : nullptr;
}

void setPosition(rt::DisplayObject& object, rt::Point at) {
    object.setX(at.x);
    object.setY(at.y);
}

// The speaking clip loops each stretch: at a frame labelled "end..." it goes back to the label
// before that one and plays on.
void loopSpeakingStretches(rt::MovieClip& clip) {
    // The loop starts at 1 because an "end..." label needs a label before it to go back to. With
    // say1 on frame 2 and end1 on frame 10, for example, the script on frame 10 plays on from
    // frame 2, so the stretch runs until something stops the clip.
    const auto& labels = clip.currentLabels();
    for (std::size_t k = 1; k < labels.size(); ++k) {
        if (labels[k].name.rfind("end", 0) != 0) continue;
        const int back = labels[k - 1].frame;
        // The script is stored in the clip itself, so a strong pointer here would make the clip
        // keep itself alive.
        std::weak_ptr<rt::MovieClip> weak = clip.self<rt::MovieClip>();
        clip.addFrameScript(labels[k].frame, [weak, back] {
            if (auto c = weak.lock()) c->gotoAndPlay(back);
        });
    }
}

} // namespace

// Only stores what it is given: parts are looked up and virtual steps are run in start(). The
// sound callback captures this, so every sound step that ends comes back through soundEnded().
WhatDoTheySayGameView::WhatDoTheySayGameView(const qzGameKit::GameAssets& assets,
                                             const std::shared_ptr<rt::MovieClip>& panel, ViewOptions options)
    : m_assets(assets), m_panel(panel),
      m_random(options.random ? std::move(options.random) : qzGameKit::systemUniform()),
      m_played(std::move(options.played)),
      m_sounds(assets, panel, [this](const std::string& step) { soundEnded(step); }) {}

// Inside a destructor the call reaches this class's clear() and not a variant's override. After an
// earlier clear() it does nothing.
WhatDoTheySayGameView::~WhatDoTheySayGameView() { clear(); }

// Runs once, and not at all after clear(). Input is off from here until the "title" voice ends and
// soundEnded() switches it on. The templates must be read before setUpQuestion(), because dealing
// takes its line groups from them.
void WhatDoTheySayGameView::start() {
    if (m_started || m_cleared) return;
    m_started = true;
    setEnabled(false);
    m_scorePanel = m_panel->getChild<rt::MovieClip>("scorePanel");
    m_template = m_panel->getChild<rt::MovieClip>("tempalteMc");
    m_dialog = m_panel->getChild<rt::MovieClip>("dialogMc");
    m_answerPanel = m_panel->getChild<rt::MovieClip>("answerPanelMc");
    m_glow = m_panel->getChild<rt::MovieClip>("TanswerMc");
    if (!m_template || !m_dialog || !m_answerPanel)
        rt::debug("dialogue: the game panel lacks tempalteMc, dialogMc or answerPanelMc");
    if (m_template) m_template->setVisible(false);
    createBubbles();
    m_close = std::make_unique<qzGameKit::CloseButton>(m_panel);
    qzGameKit::resetMarks(m_scorePanel.get());
    m_panel->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                              [this](rt::Event& event) { pressed(event); });
    // The release is heard on the stage and not on the panel, so a drag also ends when the pointer
    // is let go outside the panel.
    if (auto* stage = m_panel->stage())
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, *this, [this](rt::Event&) { released(); });
    readTemplates();
    m_queue = chooseTemplates();
    setUpQuestion();
    play("title", "VOmp3");
    // createBubbles() added the new bubbles on top of the panel, so the card panel is raised
    // again; otherwise a dragged card would pass behind them.
    if (m_answerPanel) m_panel->setChildIndex(m_answerPanel, m_panel->numChildren() - 1);
    if (m_glow) m_glow->setVisible(false);
}

void WhatDoTheySayGameView::clear() {
    if (m_cleared) return;
    // Set first, so that running() is already false for anything the steps below might call back.
    m_cleared = true;
    if (m_close) m_close->release();
    if (m_recordControls) m_recordControls->stopAll();
    m_sounds.clear();
    m_delays.cancelAll();
    // The drag has to end while m_cards still holds the card, as m_dragging is an index into that
    // list.
    if (m_dragging >= 0 && m_dragging < static_cast<int>(m_cards.size()))
        m_cards[static_cast<std::size_t>(m_dragging)].clip->stopDrag();
    m_dragging = -1;
    m_queue.clear();
    m_cards.clear();
    m_answerPanel.reset();
    m_question = {};
    for (auto& bubble : m_bubbles)
        bubble = {};
    m_sounds.currentSoundId.clear();
}

// Also false once the panel is off its parent, so sounds and delays that end late change nothing.
// The handlers and delayed steps that move the game on ask this first.
bool WhatDoTheySayGameView::running() const {
    return m_started && !m_cleared && m_panel->parent() != nullptr;
}

void WhatDoTheySayGameView::createBubbles() {
    for (int k = 0; k < 2; ++k) {
        const std::string name = "questionMc" + std::to_string(k + 1);
        auto drawn = m_panel->getChildByName(name);
        if (drawn) {
            // The drawn bubble's place is kept before it is removed; placeBubbles() uses both
            // places again for each question. Without a drawn bubble the place stays at its
            // default.
            m_positions[static_cast<std::size_t>(k)] = {drawn->x(), drawn->y()};
            m_panel->removeChild(drawn);
        } else {
            rt::debug("dialogue: the game panel lacks " + name);
        }
        auto bubble = m_assets.clip("QuestionMc");
        if (!bubble) continue;
        bubble->setName(name);
        setPosition(*bubble, m_positions[static_cast<std::size_t>(k)]);
        m_panel->addChild(bubble);
        m_bubbles[static_cast<std::size_t>(k)].clip = bubble;
    }
}

// m_bubbles is ordered by role (first line, reply), while the names questionMc1 and questionMc2
// follow the position on screen. If the first line does not belong at the first position, bubble 0
// moves to position 1 and is called questionMc2, and bubble 1 moves to position 0 and is called
// questionMc1. pressed() and replayLine() rely on these names to pick "say1" or "say2".
void WhatDoTheySayGameView::placeBubbles(int t) {
    const bool even = firstLineAtFirstPosition(t);
    for (std::size_t k = 0; k < 2; ++k) {
        auto& clip = m_bubbles[k].clip;
        if (!clip) continue;
        const std::size_t position = even ? k : 1 - k;
        clip->setName("questionMc" + std::to_string(position + 1));
        setPosition(*clip, m_positions[position]);
    }
}

// Steps the hidden template clip through its frames, one per template, and turns the label frames
// of each line clip into line groups. Each template adds exactly one entry, the fallback included,
// because groupsOf(t) reads entry t - 1.
void WhatDoTheySayGameView::readTemplates() {
    m_groups.clear();
    if (!m_template) return;
    for (int t = 1; t <= templateCount(); ++t) {
        m_template->gotoAndStop(t);
        // Looked up after the jump, since the line clip belongs to the frame now shown.
        auto lines = m_template->getChild<rt::MovieClip>("mc");
        if (!lines) {
            rt::debug("dialogue: template " + std::to_string(t) +
                      " has no line clip; its lines are 1, 2 and 3");
            m_groups.push_back({{1}, {2}, {3}});
            continue;
        }
        std::vector<int> labelFrames;
        for (const auto& label : lines->currentLabels())
            labelFrames.push_back(label.frame);
        m_groups.push_back(lineGroups(labelFrames, lines->totalFrames()));
    }
}

// Templates count from 1. A number outside the list, or a list left empty because the template
// clip is missing, gives three groups of one line each. The reference into m_groups holds only
// until the next readTemplates().
const LineGroups& WhatDoTheySayGameView::groupsOf(int t) const {
    static const LineGroups none{{1}, {2}, {3}};
    if (t < 1 || t > static_cast<int>(m_groups.size())) return none;
    return m_groups[static_cast<std::size_t>(t - 1)];
}

std::shared_ptr<rt::MovieClip> WhatDoTheySayGameView::speakingClip(rt::MovieClip* scene) const {
    return clipIn(scene, "mc");
}

void WhatDoTheySayGameView::setUpSpeakingClip(rt::MovieClip& scene) {
    auto speaking = speakingClip(&scene);
    if (!speaking) return;
    speaking->gotoAndStop(1);
    loopSpeakingStretches(*speaking);
}

// The line sits three clips deep: frame 2 of "answer" holds the templates, whose frame t holds the
// lines. Each level is looked up only after its parent has jumped. Template and line are noted
// first, so the bubble's voice can be found even if a clip is missing.
void WhatDoTheySayGameView::showLine(Bubble& bubble, int t, int line) {
    bubble.templateNumber = t;
    bubble.line = line;
    auto answer = clipIn(bubble.clip.get(), "answer");
    if (!answer) return;
    answer->gotoAndStop(2);
    if (auto templates = clipIn(answer.get(), "mc")) {
        templates->gotoAndStop(t);
        if (auto lines = clipIn(templates.get(), "mc")) lines->gotoAndStop(line);
    }
}

void WhatDoTheySayGameView::emptyBubble(Bubble& bubble) {
    bubble.templateNumber = 0;
    bubble.line = 0;
    if (auto answer = clipIn(bubble.clip.get(), "answer")) answer->gotoAndStop(1);
}

// Clears the card panel on frame 3 before going to the wanted frame, so that the frame sets out
// its cards anew instead of keeping those the last question moved, locked or lit. Frame 1 serves
// level 1 and frame 2 level 2.
void WhatDoTheySayGameView::renewCards(int frame) {
    if (!m_answerPanel) return;
    m_answerPanel->gotoAndStop(3);
    m_answerPanel->removeChildren();
    m_answerPanel->gotoAndStop(frame);
}

// Takes the next template from the back of the queue; an empty queue leaves everything as it is.
// Level 1 shows the given line in the first bubble and leaves only the reply open, level 2 leaves
// both open.
void WhatDoTheySayGameView::setUpQuestion() {
    if (m_queue.empty()) return;
    const int t = m_queue.back();
    m_queue.pop_back();
    placeBubbles(t);
    m_question = dealCards(t);
    if (m_level == 1) {
        emptyBubble(m_bubbles[1]);
        showLine(m_bubbles[0], t, m_question.givenLine);
        renewCards(1);
    } else {
        emptyBubble(m_bubbles[0]);
        emptyBubble(m_bubbles[1]);
        renewCards(2);
    }
    m_cards.clear();
    for (std::size_t k = 0; k < m_question.cards.size(); ++k) {
        auto clip = clipIn(m_answerPanel.get(), "answerMc" + std::to_string(k + 1));
        if (!clip) {
            rt::debug("dialogue: the card panel lacks answerMc" + std::to_string(k + 1));
            continue;
        }
        const Card& card = m_question.cards[k];
        if (auto answer = clipIn(clip.get(), "answer")) {
            answer->gotoAndStop(card.templateNumber);
            if (auto lines = clipIn(answer.get(), "mc")) lines->gotoAndStop(card.line);
        }
        clip->setButtonMode(true);
        // The position is stored as the card's start, to which returnCard() brings it back. A
        // missing clip was skipped above, so m_cards can be shorter than the dealt cards.
        m_cards.push_back({clip, card, {clip->x(), clip->y()}, false, false});
    }
    if (m_dialog) {
        // Going by the last frame leaves the current scene first, which matters when two questions
        // in a row use the same scene. The clips inside are then held still until replayLine()
        // plays them, and the loops are set last, on the speaking clip of the frame now shown.
        m_dialog->gotoAndStop(m_dialog->totalFrames());
        m_dialog->gotoAndStop(sceneOfTemplate(t));
        qzGameKit::PelvoFunction::walkClips(*m_dialog, [](rt::MovieClip& clip) { clip.stop(); });
        setUpSpeakingClip(*m_dialog);
    }
}

WhatDoTheySayGameView::Bubble* WhatDoTheySayGameView::bubbleNamed(const std::string& name) {
    for (auto& bubble : m_bubbles)
        if (bubble.clip && bubble.clip->name() == name) return &bubble;
    return nullptr;
}

// One listener serves the whole panel and sorts the press by what contains its target. The
// listen-again panel comes first and keeps every press inside it, so nothing beneath reacts. Cards
// come next, then the sound buttons of bubbles that hold a line.
void WhatDoTheySayGameView::pressed(rt::Event& event) {
    if (!running()) return;
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    if (m_listen && m_listen->contains(target)) {
        pressListenAgain(*target);
        return;
    }
    for (std::size_t k = 0; k < m_cards.size(); ++k) {
        if (m_cards[k].clip->contains(target)) {
            pressCard(k, target->name() == "soundBtn");
            return;
        }
    }
    if (target->name() != "soundBtn") return;
    for (auto& bubble : m_bubbles) {
        if (!bubble.clip || !bubble.clip->contains(target) || bubble.line == 0) continue;
        if (auto speaking = speakingClip(m_dialog.get()))
            speaking->gotoAndPlay(bubble.clip->name() == "questionMc1" ? "say1" : "say2");
        play("answerVo", voiceOfLine(bubble.templateNumber, bubble.line));
        return;
    }
}

// The sound button speaks the card's line even when the card is locked; a press elsewhere starts a
// drag, but only on an unlocked card.
void WhatDoTheySayGameView::pressCard(std::size_t index, bool onSoundButton) {
    DealtCard& card = m_cards[index];
    if (onSoundButton) {
        play("answerVo", voiceOfLine(card.card.templateNumber, card.card.line));
        return;
    }
    if (card.locked || !m_answerPanel) return;
    // Raised above the other cards, so the dragged one is not covered by them.
    m_answerPanel->setChildIndex(card.clip, m_answerPanel->numChildren() - 1);
    card.clip->startDrag();
    if (auto button = card.clip->getChildByName("soundBtn")) button->setVisible(false);
    m_dragging = static_cast<int>(index);
}

// Every release on the stage arrives here, so one without a drag is dropped at once. m_dragging is
// reset before the drop is judged, so one drag is judged once.
void WhatDoTheySayGameView::released() {
    if (m_dragging < 0 || !running()) return;
    DealtCard& card = m_cards[static_cast<std::size_t>(m_dragging)];
    m_dragging = -1;
    card.clip->stopDrag();
    // The test is made between card and bubble, not at the pointer, so a card can touch both
    // bubbles; judgeDrop() gets both answers and decides.
    const auto over = [&](const Bubble& bubble) {
        return bubble.clip && card.clip->hitTestObject(*bubble.clip);
    };
    switch (judgeDrop(card.card, over(m_bubbles[0]), over(m_bubbles[1]))) {
    case Drop::Right:
        rightDrop(card);
        break;
    case Drop::Wrong:
        wrongDrop(card);
        break;
    case Drop::None:
        returnCard(card);
        break;
    }
}

void WhatDoTheySayGameView::returnCard(DealtCard& card) {
    setPosition(*card.clip, card.start);
    if (auto button = card.clip->getChildByName("soundBtn")) button->setVisible(true);
}

// The bubble takes over the line while the card itself goes back to its start, locked and glowing.
// Whether the question is solved is decided when the "rightVo" sound ends.
void WhatDoTheySayGameView::rightDrop(DealtCard& card) {
    ++m_rightDrops;
    auto& target = m_bubbles[card.card.target == Target::FirstLine ? 0 : 1];
    showLine(target, card.card.templateNumber, card.card.line);
    returnCard(card);
    card.locked = true;
    card.clip->setButtonMode(false);
    play("rightVo", "rightEffectmp3");
    card.glows = true;
    if (m_glow) card.clip->setFilters(m_glow->filters());
}

// The card goes back and stays free to drag. The count is read when the "wrong" sound ends: after
// the first miss the player may try again, after the second showAnswer() runs.
void WhatDoTheySayGameView::wrongDrop(DealtCard& card) {
    returnCard(card);
    play("wrong", "wrongEffectmp3");
    ++m_wrongDrops;
}

// Lights the right cards, waits SHOW_ANSWER_MS, then fills both bubbles and goes on to the replay.
// No mark is added on this path, so m_rightNum stays as it was.
void WhatDoTheySayGameView::showAnswer() {
    for (auto& card : m_cards) {
        if (!card.card.right) continue;
        card.glows = true;
        if (m_glow) card.clip->setFilters(m_glow->filters());
    }
    m_delays.after(SHOW_ANSWER_MS, [this] {
        m_wrongDrops = 0;
        showLine(m_bubbles[0], m_question.templateNumber, m_question.firstLine);
        showLine(m_bubbles[1], m_question.templateNumber, m_question.rightReply);
        replayLine();
    });
}

// Speaks one line per call. m_replayLine starts at 1; each end of the "diglog" step raises it and
// calls again, so 1 and 2 play the two positions and 3 stops the speaking clip and opens the
// listen-again panel after LISTEN_AGAIN_MS.
void WhatDoTheySayGameView::replayLine() {
    if (!running()) return;
    auto speaking = speakingClip(m_dialog.get());
    if (m_replayLine > 2) {
        if (speaking) speaking->gotoAndStop(1);
        m_delays.after(LISTEN_AGAIN_MS, [this] { openListenAgain(); });
        return;
    }
    const std::string position = std::to_string(m_replayLine);
    Bubble* bubble = bubbleNamed("questionMc" + position);
    if (speaking) speaking->gotoAndPlay("say" + position);
    if (m_dialog) qzGameKit::PelvoFunction::walkClips(*m_dialog, [](rt::MovieClip& clip) { clip.play(); });
    // An empty name still ends the step through play(), so a missing bubble or voice does not halt
    // the replay.
    play("diglog", bubble ? voiceOfLine(bubble->templateNumber, bubble->line) : std::string());
}

void WhatDoTheySayGameView::openListenAgain() {
    if (!running()) return;
    m_listen = m_assets.clip("recodePanelMc");
    // Without the panel asset the round simply goes on with the next question.
    if (!m_listen) {
        nextQuestion();
        return;
    }
    m_panel->addChild(m_listen);
    auto scene = m_listen->getChild<rt::MovieClip>("dialogMc");
    if (scene && m_dialog) {
        scene->gotoAndStop(m_dialog->currentFrame());
        setUpSpeakingClip(*scene);
    }
    const int t = m_question.templateNumber;
    std::array<std::shared_ptr<rt::MovieClip>, 2> shown{m_listen->getChild<rt::MovieClip>("questionMc1"),
                                                        m_listen->getChild<rt::MovieClip>("questionMc2")};
    // Here questionMc1 always shows the first line and questionMc2 the reply: the names follow the
    // role, unlike on the game panel, and only the places are swapped further down.
    for (std::size_t k = 0; k < 2; ++k) {
        if (!shown[k]) continue;
        if (auto templates = clipIn(shown[k].get(), "mc")) {
            templates->gotoAndStop(m_bubbles[k].templateNumber);
            if (auto lines = clipIn(templates.get(), "mc")) lines->gotoAndStop(m_bubbles[k].line);
            templates->setMouseEnabled(panelLinesTakePointer());
            templates->setMouseChildren(panelLinesTakePointer());
        }
    }
    const int role1 = panelRoleOfQuestionMc1(t);
    // The two roles are 1 and 2, so 3 - role1 is the other one: 1 gives {1, 2} and 2 gives {2, 1}.
    // pressListenAgain() builds the "say" label from them.
    m_panelRoles = {role1, 3 - role1};
    if (panelBubblesSwap(t) && shown[0] && shown[1]) {
        const rt::Point a{shown[0]->x(), shown[0]->y()};
        setPosition(*shown[0], {shown[1]->x(), shown[1]->y()});
        setPosition(*shown[1], a);
    }
    m_recordControls =
        std::make_unique<RecordControls>(m_listen, scene ? speakingClip(scene.get()) : nullptr);
    setEnabled(true);
}

void WhatDoTheySayGameView::pressListenAgain(const rt::DisplayObject& target) {
    const std::string& name = target.name();
    if (name == "backBtn") {
        // The pressed button belongs to the panel being closed, so target is not used after this
        // call.
        closeListenAgain();
        nextQuestion();
        return;
    }
    // Other targets, the record and stop buttons among them, are not handled here.
    if (name != "playBtn" && name != "clowMc") return;
    for (std::size_t k = 0; k < 2; ++k) {
        auto bubble = m_listen->getChild<rt::MovieClip>("questionMc" + std::to_string(k + 1));
        if (!bubble || !bubble->contains(&target)) continue;
        if (auto scene = m_listen->getChild<rt::MovieClip>("dialogMc"))
            if (auto speaking = speakingClip(scene.get()))
                speaking->gotoAndPlay("say" + std::to_string(m_panelRoles[k]));
        play("reCodeVo", voiceOfLine(m_bubbles[k].templateNumber, m_bubbles[k].line));
        return;
    }
}

// Capture and playback are stopped and the controls destroyed before the panel they work on is
// taken off. Calling it with no panel open does nothing.
void WhatDoTheySayGameView::closeListenAgain() {
    if (m_recordControls) m_recordControls->stopAll();
    m_recordControls.reset();
    if (m_listen && m_listen->parent()) m_listen->parent()->removeChild(m_listen);
    m_listen.reset();
}

void WhatDoTheySayGameView::nextQuestion() {
    if (!running()) return;
    // Questions count from 0, so with QUESTIONS at 5 the round ends after number 4, whether or not
    // the questions earned a mark.
    if (m_questionNumber >= QUESTIONS - 1) {
        roundEnd();
        return;
    }
    setEnabled(true);
    ++m_questionNumber;
    m_rightDrops = 0;
    m_wrongDrops = 0;
    // The replay has left this above 2; without the reset the next question would skip its replay
    // and go straight to the listen-again panel.
    m_replayLine = 1;
    setUpQuestion();
}

// Moves the game on: each sound is started under a step name, and the end of that step picks what
// follows. Branches that lead to a replay, an answer or a new level do not switch input on; the
// later step does.
void WhatDoTheySayGameView::soundEnded(const std::string& step) {
    if (!running()) return;
    auto& id = m_sounds.currentSoundId;
    if (step == "title") {
        setEnabled(true);
    } else if (step == "rightVo") {
        id.clear();
        // The level is also the number of right drops a question needs. At level 2 the first gives
        // 1 < 2 and the player goes on; the second gives 2 < 2, which is false, so the mark is
        // earned.
        if (m_rightDrops < m_level) {
            setEnabled(true);
            return;
        }
        ++m_rightNum;
        qzGameKit::showMark(m_scorePanel.get(), m_rightNum, EARNED_FRAME);
        m_delays.after(REPLAY_AFTER_MARK_MS, [this] { replayLine(); });
    } else if (step == "wrong") {
        id.clear();
        if (m_wrongDrops >= 2)
            showAnswer();
        else
            setEnabled(true);
    } else if (step == "diglog") {
        ++m_replayLine;
        replayLine();
    } else if (step == "answerVo") {
        // The speaking clip loops its stretch without end, so it has to be stopped when the voice
        // is over.
        if (auto speaking = speakingClip(m_dialog.get())) speaking->gotoAndStop(1);
        setEnabled(true);
    } else if (step == "reCodeVo") {
        auto scene = m_listen ? m_listen->getChild<rt::MovieClip>("dialogMc") : nullptr;
        if (auto speaking = speakingClip(scene.get())) speaking->gotoAndStop(1);
        setEnabled(true);
    } else if (step == "NiceTry") {
        // The level and the marks of the round decide between level 2 and the play-again panel.
        // Only the second way clears the sound id here; newRound() clears it on the way to level
        // 2.
        if (qzGameKit::afterRoundEnd(m_level, m_rightNum) == qzGameKit::AfterRoundEnd::LevelTwo) {
            m_delays.after(qzGameKit::LEVEL_TWO_DELAY_MS, [this] { levelTwo(); });
        } else {
            id.clear();
            m_delays.after(PLAY_AGAIN_AFTER_REWARD_MS, [this] { showPlayAgain(); });
        }
    } else if (step == "keeptry") {
        id.clear();
        showPlayAgain();
    }
}

void WhatDoTheySayGameView::play(const std::string& step, const std::string& name) {
    if (name.empty()) {
        // A line without a voice: the step ends on a later turn with nothing played.
        m_sounds.currentSoundId = step;
        setEnabled(false);
        // The step is copied into the task because the reference may no longer be valid when it
        // runs. The zero delay also lets the caller finish before soundEnded() acts.
        m_delays.after(0, [this, step] { soundEnded(step); });
        return;
    }
    m_sounds.play(step, name);
    if (m_played) m_played(name);
}

void WhatDoTheySayGameView::setEnabled(bool on) { qzGameKit::switchInput(*m_panel, on); }

// The marks choose the closing sound and its step name, and soundEnded() continues from that step.
void WhatDoTheySayGameView::roundEnd() {
    removeNiceTry();
    m_niceTry = qzGameKit::showNiceTry(m_assets, *m_panel, m_rightNum, NICE_TRY_FRAME);
    const auto sound = qzGameKit::roundEndSound("shells", "NiceTry", m_rightNum);
    play(sound.step, sound.name);
}

// Resets the counters and deals a new first question but leaves m_level alone, so the caller must
// set the level beforehand. With a voice, input comes on when the "title" step ends; without one
// it is switched on here.
void WhatDoTheySayGameView::newRound(bool withVoice, const std::string& voice) {
    qzGameKit::resetMarks(m_scorePanel.get());
    removeNiceTry();
    m_questionNumber = 0;
    m_rightNum = 0;
    m_rightDrops = 0;
    m_wrongDrops = 0;
    m_replayLine = 1;
    m_sounds.currentSoundId.clear();
    readTemplates();
    m_queue = chooseTemplates();
    setUpQuestion();
    if (withVoice)
        play("title", voice);
    else
        setEnabled(true);
}

void WhatDoTheySayGameView::levelTwo() {
    if (!running()) return;
    // Set before newRound(), since dealing the cards reads the level.
    m_level = 2;
    setEnabled(false);
    newRound(true, "next_levelmp3");
}

void WhatDoTheySayGameView::showPlayAgain() {
    if (!running()) return;
    removeNiceTry();
    setEnabled(true);
    m_playAgain = std::make_unique<qzGameKit::PlayAgainPanel>(m_assets, m_panel, [this] {
        // Playing again starts over at level 1, even after a round at level 2.
        m_level = 1;
        newRound(false, {});
    });
}

// Can be called with no panel shown, so the callers need no check of their own.
void WhatDoTheySayGameView::removeNiceTry() {
    if (m_niceTry && m_niceTry->parent()) m_niceTry->parent()->removeChild(m_niceTry);
    m_niceTry.reset();
}

ViewOptions optionsFromEnvironment() {
    ViewOptions options;
    // Only the presence of the variable counts; its value is not read, so setting it to "0" fixes
    // the draws as well.
    if (std::getenv(FIXED_DRAWS_VARIABLE)) options.random = [] { return 0.0; };
    return options;
}

std::shared_ptr<qzGameKit::GameView> makeWhatDoTheySayGameView(const qzGameKit::GameAssets& assets,
                                                               const std::shared_ptr<rt::MovieClip>& panel) {
    auto view = std::make_shared<WhatDoTheySayGameView>(assets, panel, optionsFromEnvironment());
    view->start();
    return view;
}

} // namespace qzWhatDoTheySay
