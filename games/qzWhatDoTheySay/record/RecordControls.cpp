/*
 * Runs the record and stop buttons of two bubbles, each with its own recorder made on first use.
 * Pressing record locks the buttons of both bubbles except the pressed one's stop button and
 * starts a time limit. A stop press, or the limit acting as one, ends the capture and brings the
 * record buttons back. The enabled state of the stop buttons doubles as the note of which bubble
 * is recording.
 */
#include "games/qzWhatDoTheySay/record/RecordControls.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <string>

namespace qzWhatDoTheySay {

namespace {

// A missing part, or a missing container, gives a debug line and null; the helpers below skip
// null, so an incomplete panel still works with what it has.
std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObjectContainer>& from,
                                        const std::string& name, const std::string& where) {
    auto found = from ? from->getChildByName(name) : nullptr;
    if (!found) rt::debug("record controls: no " + name + " in " + where);
    return found;
}

void show(const std::shared_ptr<rt::DisplayObject>& object, bool on) {
    if (object) object->setVisible(on);
}

void enable(const std::shared_ptr<rt::DisplayObject>& object, bool on) {
    if (object) RecordControls::setButtonEnabled(*object, on);
}

} // namespace

// The children are switched as well, because in a container they could otherwise still receive the
// mouse themselves.
void RecordControls::setButtonEnabled(rt::DisplayObject& button, bool on) {
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(&button)) interactive->setMouseEnabled(on);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&button)) container->setMouseChildren(on);
    button.setAlpha(on ? 1 : kDisabledAlpha);
}

bool RecordControls::takesInput(const rt::DisplayObject& button) {
    auto* interactive = dynamic_cast<const rt::InteractiveObject*>(&button);
    return interactive && interactive->mouseEnabled();
}

// Both record buttons start hidden and appear once showRecordButtons runs. The play buttons get no
// listener here; this class just enables and disables them.
RecordControls::RecordControls(const std::shared_ptr<rt::DisplayObjectContainer>& panel,
                               std::shared_ptr<rt::MovieClip> speakingClip)
    : m_clock(rt::Clock::current()), m_speakingClip(std::move(speakingClip)) {
    m_hintMc = part(panel, "hintMc", "the listen-again panel");
    show(m_hintMc, false);
    for (std::size_t b = 0; b < m_bubbles.size(); ++b) {
        const std::string name = "questionMc" + std::to_string(b + 1);
        auto bubble = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            part(panel, name, "the listen-again panel"));
        Bubble& parts = m_bubbles[b];
        parts.clowMc = part(bubble, "clowMc", name);
        parts.playBtn = part(bubble, "playBtn", name);
        parts.recodeBtn = part(bubble, "recodeBtn", name);
        parts.stoprecodeBtn = part(bubble, "stoprecodeBtn", name);
        show(parts.recodeBtn, false);
        show(parts.stoprecodeBtn, false);
        enable(parts.stoprecodeBtn, false);
        if (parts.recodeBtn)
            parts.recodeBtn->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                                              [this, b](rt::Event&) { pressRecord(b); });
        if (parts.stoprecodeBtn)
            parts.stoprecodeBtn->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this,
                                                  [this, b](rt::Event&) { pressStop(b); });
    }
}

// The pending timer calls back into this object, so it must not outlive it.
RecordControls::~RecordControls() { cancelLimit(); }

// Bubbles count from 1 here but from 0 inside the class. The result is null for other numbers and
// until the bubble's first record press.
std::shared_ptr<Record> RecordControls::recorder(int bubble) const {
    return bubble == 1 || bubble == 2 ? m_bubbles[static_cast<std::size_t>(bubble - 1)].recordObj : nullptr;
}

void RecordControls::pressRecord(std::size_t b) {
    show(m_hintMc, true);
    setClowInput(false);
    Bubble& bubble = m_bubbles[b];
    // The recorder is kept for later presses, so its last capture remains until a new one starts.
    if (!bubble.recordObj)
        bubble.recordObj = std::make_shared<Record>(m_speakingClip, [this] { playbackEnded(); });
    bubble.recordObj->startMicRecording();
    for (const Bubble& each : m_bubbles) {
        enable(each.playBtn, false);
        enable(each.stoprecodeBtn, false);
        enable(each.recodeBtn, false);
    }
    // Must follow the loop that disables everything: limitReached finds the recording bubble by
    // its being the one enabled stop button.
    enable(bubble.stoprecodeBtn, true);
    for (const Bubble& each : m_bubbles) {
        show(each.stoprecodeBtn, true);
        show(each.recodeBtn, false);
    }
    cancelLimit();
    m_limit = m_clock.callLater(kLimitMs, [this] {
        // The timer has already fired, so its id is cleared before pressStop gets to cancelLimit.
        m_limit = 0;
        limitReached();
    });
}

void RecordControls::limitReached() {
    for (std::size_t b = 0; b < m_bubbles.size(); ++b) {
        const auto& stop = m_bubbles[b].stoprecodeBtn;
        if (stop && takesInput(*stop)) {
            pressStop(b);
            return;
        }
    }
}

// Also reached from the time limit, so cancelling must work with no timer pending. The recorder
// may be null if record was never pressed for this bubble.
void RecordControls::pressStop(std::size_t b) {
    show(m_hintMc, false);
    setClowInput(true);
    cancelLimit();
    if (const auto& recorder = m_bubbles[b].recordObj) {
        recorder->stopMicRecording();
        recorder->stopPlaySound();
    }
    showRecordButtons();
}

void RecordControls::playbackEnded() {
    showRecordButtons();
    if (m_speakingClip) m_speakingClip->gotoAndStop(1);
    setClowInput(true);
}

void RecordControls::showRecordButtons() {
    // A bubble whose record button was never pressed has no recorder, and its play button is left
    // as it was.
    for (const Bubble& each : m_bubbles)
        if (each.recordObj) enable(each.playBtn, true);
    for (const Bubble& each : m_bubbles) {
        enable(each.stoprecodeBtn, false);
        enable(each.recodeBtn, true);
        show(each.stoprecodeBtn, false);
        show(each.recodeBtn, true);
    }
}

void RecordControls::setClowInput(bool on) {
    for (const Bubble& each : m_bubbles)
        if (auto* clow = dynamic_cast<rt::InteractiveObject*>(each.clowMc.get())) clow->setMouseEnabled(on);
}

// Silences both bubbles but leaves the buttons and the hint as they are. The limit goes first, so
// that it can't press stop later.
void RecordControls::stopAll() {
    cancelLimit();
    for (const Bubble& each : m_bubbles)
        if (each.recordObj) {
            each.recordObj->stopMicRecording();
            each.recordObj->stopPlaySound();
        }
}

// Zero stands for no pending timer, which makes repeated calls harmless.
void RecordControls::cancelLimit() {
    if (m_limit) m_clock.cancel(m_limit);
    m_limit = 0;
}

} // namespace qzWhatDoTheySay
