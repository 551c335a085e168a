/*
 * Drives frames from the clock and keeps the state one stage shares: size, focus, the running
 * drag, cursor and queued damage. Setters store the new value before they send an event or call a
 * listener, so handlers read the new state. Damage flows from queueDamage and queueVacated into
 * two lists that takeDamage hands to the current reader; a full list drops both until startDamage
 * is called again.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/FrameLoop.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <algorithm>

namespace rt {

Stage::Stage(double width, double height, Clock& clock) : m_clock(clock), m_width(width), m_height(height) {
    m_clock.setFrameHandler([this] {
        FrameLoop::instance().runFrame();
        if (m_afterFrame) m_afterFrame();
    });
}

// The handler captures this, so it must leave the clock before the stage is gone.
Stage::~Stage() { m_clock.setFrameHandler(nullptr); }

void Stage::setSize(double width, double height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    invalidate();
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object) {
    auto old = m_focus.lock();
    if (old == object) return;
    m_focus = object;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        out.setRelatedObject(object);
        old->dispatchEvent(out);
    }
    // A focusOut handler may have moved the focus again, in which case object no longer holds it
    // and gets no focusIn.
    if (object && m_focus.lock() == object) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        in.setRelatedObject(old);
        object->dispatchEvent(in);
    }
}

// A null target ends whatever drag is running; otherwise only target's own drag ends.
void Stage::endDrag(const Sprite* target) {
    if (m_drag && (!target || m_drag->target.lock().get() == target)) m_drag.reset();
}

void Stage::updateDrag(Point p) {
    auto target = dragTarget();
    if (!target) {
        m_drag.reset();
        return;
    }
    Point local = target->parent() ? target->parent()->globalToLocal(p) : p;
    double x = local.x + m_drag->offset.x, y = local.y + m_drag->offset.y;
    if (m_drag->bounds) {
        const Rectangle& b = *m_drag->bounds;
        // right() can lie left of b.x, and std::clamp needs its low bound first: edges 10 and 6
        // give the range 6 to 10.
        x = std::clamp(x, std::min(b.x, b.right()), std::max(b.x, b.right()));
        y = std::clamp(y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    target->setX(x);
    target->setY(y);
}

void Stage::startDamage(const void* reader) const {
    m_damageReader = reader;
    m_damageOverflowed = false;
    forgetQueued();
}

std::optional<StageDamage> Stage::takeDamage(const void* reader) const {
    if (!reader || reader != m_damageReader || m_damageOverflowed) return std::nullopt;
    StageDamage d;
    for (const auto& weak : m_changed)
        if (auto o = std::static_pointer_cast<DisplayObject>(weak.lock())) d.changed.push_back(std::move(o));
    d.vacated = std::move(m_vacated);
    forgetQueued();
    return d;
}

void Stage::queueDamage(DisplayObject& changed) {
    if (!m_damageReader || m_damageOverflowed) return;
    if (m_changed.size() >= kMostQueued) {
        // Nobody has taken the damage for long: the reader will draw everything instead.
        forgetQueued();
        m_damageOverflowed = true;
        return;
    }
    changed.m_damageQueuedOn = this;
    m_changed.push_back(changed.weak_from_this());
}

void Stage::queueVacated(const Rectangle& area) {
    if (!m_damageReader || m_damageOverflowed) return;
    if (m_vacated.size() >= kMostQueued) {
        forgetQueued();
        m_damageOverflowed = true;
        return;
    }
    m_vacated.push_back(area);
}

// An object may have been queued on another stage since, so only marks that still name this stage
// are cleared.
void Stage::forgetQueued() const {
    for (const auto& weak : m_changed)
        if (auto o = std::static_pointer_cast<DisplayObject>(weak.lock()); o && o->m_damageQueuedOn == this)
            o->m_damageQueuedOn = nullptr;
    m_changed.clear();
    m_vacated.clear();
}

void Stage::setCursor(Cursor c) {
    if (c == m_cursor) return;
    m_cursor = c;
    if (m_cursorListener) m_cursorListener(c);
}

} // namespace rt
