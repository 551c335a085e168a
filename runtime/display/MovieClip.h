// A sprite with a timeline: numbered and labelled frames, a playhead that moves one frame per frame
// tick while playing, children that the timeline places on each frame, and scripts attached to frames.
#pragma once

#include "runtime/display/FrameLoop.h"
#include "runtime/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct FrameLabel {
    std::string name;
    int frame{1};
    bool operator==(const FrameLabel&) const = default;
};

// One display item that a timeline places. The asset library implements it; a clip only asks it to
// build an object and to set how that object stands on a frame.
class TimelineItem {
public:
    virtual ~TimelineItem() = default;
    // A new object, or null when it cannot be built (the reason goes to the debug channel).
    virtual std::shared_ptr<DisplayObject> create() const = 0;
    // Sets the name, transform, colour, filters and flags this item gives its object.
    virtual void place(DisplayObject& object) const = 0;
    // Items with the same source build the same kind of object; with the same key on the next frame
    // the object stays and keeps its state.
    virtual const std::string& source() const = 0;
    // True when place() would set exactly what `other` set, so a kept object is left untouched.
    virtual bool samePlacement(const TimelineItem& other) const = 0;
};

struct FrameSlot {
    int key{0};
    std::shared_ptr<const TimelineItem> item;
};

struct TimelineData {
    std::vector<std::vector<FrameSlot>> frames; // frames[0] is frame 1; slots bottom to top
    std::vector<FrameLabel> labels;             // in frame order
};

class MovieClip : public Sprite, public FrameDriven {
public:
    MovieClip();
    ~MovieClip() override;

    // Installs the frames and builds the children of the current frame at once.
    void setTimeline(std::shared_ptr<const TimelineData> timeline);
    // The class body of a linked class: runs once after the children of frame 1 are built.
    virtual void onConstructed() {}

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const;
    // The label of the nearest labelled frame at or before the current one ("" when none).
    std::string currentLabel() const;
    // The label of exactly the current frame ("" when it has none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const;
    // The frame that carries the label, 0 when none does.
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return m_playing; }

    void play();
    void stop();
    // A frame out of range is clamped; an unknown label changes nothing. Both leave a debug line.
    // The new frame's children exist when the call returns and its script has run.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Attaches a script to a frame (from 1), replacing the one it had; an empty function removes it.
    void addFrameScript(int frame, std::function<void()> script);

    void advancePlayhead() override;
    void constructFrame() override;
    void runFrameScripts() override;

    std::string className() const override { return "MovieClip"; }

private:
    struct Placed {
        std::weak_ptr<DisplayObject> object;
        std::shared_ptr<const TimelineItem> item;
    };

    void jump(int frame, bool play);
    bool resolveLabel(const std::string& label, int& frame) const;
    void buildFrame();
    void runScript();
    void updateRegistration();

    std::shared_ptr<const TimelineData> m_timeline;
    std::map<int, Placed> m_placed;
    std::map<int, std::function<void()>> m_scripts;
    int m_currentFrame{1};
    int m_builtFrame{0};
    bool m_playing{true};
    bool m_scriptPending{true};
    bool m_registered{false};
};

} // namespace rt
