/*
 * Moves a playhead over timeline frames and keeps the placed children in step with it. The frame
 * phases advancePlayhead, constructFrame and runFrameScripts do this in steps, in that order,
 * while a goto does the same work at once through jump. Both paths share two marks: m_builtFrame
 * is the frame the children were last built for, and m_scriptPending says that the entered frame
 * still owes its script. Children are built before the script runs, so the script can use them.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/core/Debug.h"

#include <algorithm>

namespace rt {

namespace {
const std::vector<FrameLabel> kNoLabels;
}

MovieClip::MovieClip() = default;

MovieClip::~MovieClip() {
    // The frame loop was given a raw pointer to this clip, so it must be taken out before the clip
    // goes.
    if (m_registered) FrameLoop::instance().removeTimeline(this);
}

void MovieClip::setTimeline(std::shared_ptr<const TimelineData> timeline) {
    m_timeline = std::move(timeline);
    // Frame 8 becomes 5 when the new timeline has five frames. A pending script stays pending;
    // none runs here.
    m_currentFrame = std::clamp(m_currentFrame, 1, totalFrames());
    m_builtFrame = 0;
    buildFrame();
    updateRegistration();
}

int MovieClip::totalFrames() const {
    // At least 1 even without frames, which keeps every clamp to 1..totalFrames() valid.
    return m_timeline && !m_timeline->frames.empty() ? static_cast<int>(m_timeline->frames.size()) : 1;
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const {
    return m_timeline ? m_timeline->labels : kNoLabels;
}

std::string MovieClip::currentLabel() const {
    std::string label;
    // The last match wins, which relies on labels being in frame order: with labels on frames 1
    // and 5, frame 3 gives the first and frame 7 the second. If two share a frame, this gives the
    // later one but currentFrameLabel the earlier.
    for (const auto& l : currentLabels())
        if (l.frame <= m_currentFrame) label = l.name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : currentLabels())
        if (l.frame == m_currentFrame) return l.name;
    return {};
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (const auto& l : currentLabels())
        if (l.name == label) return l.frame;
    return 0;
}

void MovieClip::play() {
    m_playing = true;
    updateRegistration();
}

// The clip stays registered, since registration depends on frames and scripts, not on playing.
void MovieClip::stop() { m_playing = false; }

void MovieClip::gotoAndStop(int frame) { jump(frame, false); }
void MovieClip::gotoAndPlay(int frame) { jump(frame, true); }

void MovieClip::gotoAndStop(const std::string& label) {
    int frame = 0;
    if (resolveLabel(label, frame)) jump(frame, false);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    int frame = 0;
    if (resolveLabel(label, frame)) jump(frame, true);
}

void MovieClip::nextFrame() { jump(std::min(m_currentFrame + 1, totalFrames()), false); }
void MovieClip::prevFrame() { jump(std::max(m_currentFrame - 1, 1), false); }

bool MovieClip::resolveLabel(const std::string& label, int& frame) const {
    frame = frameOfLabel(label);
    if (frame == 0) rt::debug("MovieClip " + rt::quoted(name()) + ": no frame labelled " + rt::quoted(label));
    return frame != 0;
}

void MovieClip::jump(int frame, bool playAfter) {
    auto keep = weak_from_this().lock();
    if (frame < 1 || frame > totalFrames()) {
        rt::debug("MovieClip " + name() + ": frame " + std::to_string(frame) + " out of 1.." +
                  std::to_string(totalFrames()));
        frame = std::clamp(frame, 1, totalFrames());
    }
    // Set before the script runs, so a play() or stop() inside the script has the last word.
    m_playing = playAfter;
    updateRegistration();
    // Going to the frame already shown only changes the playing state; its script does not run
    // again. A frame that was entered but not yet built still goes through.
    if (frame == m_currentFrame && m_builtFrame == frame) return;
    m_currentFrame = frame;
    m_scriptPending = true;
    buildFrame();
    runScript();
}

// Frames past the end are accepted and wait for a longer timeline. A script added to the current
// frame after its script phase waits until the frame is entered again.
void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1) {
        rt::debug("MovieClip " + name() + ": no frame " + std::to_string(frame) + " for a script");
        return;
    }
    if (script)
        m_scripts[frame] = std::move(script);
    else
        m_scripts.erase(frame);
    updateRegistration();
}

void MovieClip::advancePlayhead() {
    // A clip whose entered frame has not had its script phase yet (a new clip) stays there this tick.
    if (!m_playing || totalFrames() <= 1 || m_scriptPending) return;
    m_currentFrame = m_currentFrame >= totalFrames() ? 1 : m_currentFrame + 1;
    m_scriptPending = true;
}

void MovieClip::constructFrame() {
    if (m_builtFrame != m_currentFrame) buildFrame();
}

void MovieClip::runFrameScripts() { runScript(); }

void MovieClip::runScript() {
    if (!m_scriptPending) return;
    // Cleared before the call, so a goto inside the script can mark and run its own frame.
    m_scriptPending = false;
    auto it = m_scripts.find(m_currentFrame);
    if (it == m_scripts.end()) return;
    // The script may drop the last reference to this clip or replace itself.
    auto keep = weak_from_this().lock();
    auto script = it->second;
    script();
}

void MovieClip::buildFrame() {
    // Marked first, so a constructFrame() reached while children are being added does not build
    // this frame again.
    m_builtFrame = m_currentFrame;
    if (!m_timeline || m_timeline->frames.empty()) return;
    auto keep = weak_from_this().lock();
    // A copy, so the slots outlive a setTimeline() call made while the children change.
    const std::vector<FrameSlot> slots = m_timeline->frames[m_currentFrame - 1];
    auto slotOf = [&slots](int key) -> const FrameSlot* {
        for (const auto& s : slots)
            if (s.key == key) return &s;
        return nullptr;
    };

    // Children that the new frame does not place (or places from another source) leave; children
    // that code removed are forgotten.
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    for (auto it = m_placed.begin(); it != m_placed.end();) {
        auto object = it->second.object.lock();
        const FrameSlot* slot = slotOf(it->first);
        bool stays = object && object->parent() == this && slot && slot->item &&
                     slot->item->source() == it->second.item->source();
        if (stays) {
            ++it;
            continue;
        }
        if (object && object->parent() == this) leaving.push_back(object);
        it = m_placed.erase(it);
    }
    // Removal waits until the walk over m_placed is done, so nothing it sets off can upset the
    // iterator.
    for (auto& object : leaving)
        removeChild(object);

    int insertAt = 0;
    for (const auto& slot : slots) {
        if (!slot.item) continue;
        auto found = m_placed.find(slot.key);
        if (found != m_placed.end()) {
            auto object = found->second.object.lock();
            if (!object) continue;
            // Placing only on a real difference lets changes that code made to a kept child
            // survive.
            if (found->second.item != slot.item && !slot.item->samePlacement(*found->second.item))
                slot.item->place(*object);
            found->second.item = slot.item;
            // New children go just above the last placed one: a kept child at index 2 puts the
            // next new one at 3. Kept children are not reordered, and max stops a lower one from
            // pulling the position back.
            insertAt = std::max(insertAt, getChildIndex(object.get()) + 1);
            continue;
        }
        auto object = slot.item->create();
        if (!object) continue;
        slot.item->place(*object);
        addChildAt(object, insertAt);
        // Only a child that really ended up here is recorded and managed on later frames.
        if (object->parent() != this) continue;
        m_placed[slot.key] = Placed{object, slot.item};
        insertAt = getChildIndex(object.get()) + 1;
    }
}

void MovieClip::updateRegistration() {
    // A one-frame clip needs the loop only for its scripts, so removing its last script
    // unregisters it.
    bool wanted = totalFrames() > 1 || !m_scripts.empty();
    if (wanted == m_registered) return;
    m_registered = wanted;
    if (wanted)
        FrameLoop::instance().addTimeline(this);
    else
        FrameLoop::instance().removeTimeline(this);
}

} // namespace rt
