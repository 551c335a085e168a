// The root of the display tree: its size, frame rate, keyboard focus, pointer position and the one
// running drag. Creating a stage on a clock makes the clock's frame ticks run the frame loop.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class Sprite;

struct DragState {
    std::weak_ptr<Sprite> target;
    bool lockCenter{false};
    std::optional<Rectangle> bounds;
    Point offset;
};

enum class Cursor { Arrow, Hand, IBeam };

// What changed on a stage since its damage was last taken: objects to measure again, and areas
// (target pixels) that objects taken off the stage left behind.
struct StageDamage {
    std::vector<std::shared_ptr<DisplayObject>> changed;
    std::vector<Rectangle> vacated;
};

class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, Clock& clock = Clock::current());
    ~Stage() override;

    double stageWidth() const { return m_width; }
    double stageHeight() const { return m_height; }
    // Changes the size and sends "resize".
    void setSize(double width, double height);

    double frameRate() const { return m_clock.frameRate(); }
    void setFrameRate(double fps) { m_clock.setFrameRate(fps); }
    Clock& clock() const { return m_clock; }

    std::shared_ptr<InteractiveObject> focus() const { return m_focus.lock(); }
    // Moves the keyboard focus, sending focusOut to the old holder and focusIn to the new one.
    void setFocus(const std::shared_ptr<InteractiveObject>& object);

    Point pointer() const { return m_pointer; }
    double mouseX() const { return m_pointer.x; }
    double mouseY() const { return m_pointer.y; }
    void setPointer(Point p) { m_pointer = p; }

    void beginDrag(const DragState& drag) { m_drag = drag; }
    void endDrag(const Sprite* target);
    // Moves the dragged object for a pointer at p (stage space).
    void updateDrag(Point p);
    std::shared_ptr<Sprite> dragTarget() const { return m_drag ? m_drag->target.lock() : nullptr; }

    Cursor cursor() const { return m_cursor; }
    void setCursor(Cursor c);
    void setCursorListener(std::function<void(Cursor)> listener) { m_cursorListener = std::move(listener); }
    // Called after every frame; shells render there.
    void setAfterFrame(std::function<void()> hook) { m_afterFrame = std::move(hook); }

    std::string className() const override { return "Stage"; }

    // Damage is read by one renderer at a time: starting to read forgets what was queued and makes
    // `reader` the one that takes from now on. take() answers nothing for any other reader, which
    // then has to start again (and draw everything).
    // The queue is bookkeeping beside the tree, so reading it is allowed on a const stage.
    void startDamage(const void* reader) const;
    std::optional<StageDamage> takeDamage(const void* reader) const;
    // Queued only while a reader takes the damage, and at most kMostQueued entries: past that the
    // queue is dropped and the reader's next take answers nothing.
    void queueDamage(DisplayObject& changed);
    void queueVacated(const Rectangle& area);
    static constexpr size_t kMostQueued = 4096;

private:
    void forgetQueued() const;

    Clock& m_clock;
    double m_width{0};
    double m_height{0};
    std::weak_ptr<InteractiveObject> m_focus;
    Point m_pointer;
    std::optional<DragState> m_drag;
    Cursor m_cursor{Cursor::Arrow};
    std::function<void(Cursor)> m_cursorListener;
    std::function<void()> m_afterFrame;
    mutable const void* m_damageReader{nullptr};
    mutable std::vector<std::weak_ptr<EventDispatcher>> m_changed;
    mutable std::vector<Rectangle> m_vacated;
    mutable bool m_damageOverflowed{false};
};

} // namespace rt
