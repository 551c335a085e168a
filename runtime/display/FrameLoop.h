// Runs one frame for every clip and frame listener, on or off stage, in a fixed order of phases.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

class DisplayObject;

// A clip with a playhead takes part in the frame phases.
class FrameDriven {
public:
    virtual ~FrameDriven() = default;
    // Phase 1: a playing clip moves its playhead one frame.
    virtual void advancePlayhead() = 0;
    // Phase 3: children that the new frame places are built.
    virtual void constructFrame() = 0;
    // Phase 4: scripts attached to the entered frame run.
    virtual void runFrameScripts() = 0;
};

class FrameLoop {
public:
    static FrameLoop& instance();

    // Phases, in order: advance playheads (1), "enterFrame" to every listener (2), build new
    // children (3), frame scripts (4), "exitFrame" (5). Scripts see a fully built frame because
    // they run after construction; enterFrame handlers see the new frame number but not yet its children.
    void runFrame();

    void setListening(DisplayObject* object, bool listening);
    void forget(DisplayObject* object);
    void addTimeline(FrameDriven* timeline);
    void removeTimeline(FrameDriven* timeline);

    // A stage-wide counter of visible changes; the renderer redraws only when it moved.
    void noteChange() { ++m_changes; }
    uint64_t changes() const { return m_changes; }

private:
    std::vector<DisplayObject*> m_listeners;
    std::vector<FrameDriven*> m_timelines;
    uint64_t m_changes{0};
};

} // namespace rt
