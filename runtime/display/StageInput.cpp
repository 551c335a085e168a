// Pointer and key input for one stage. Hit testing walks the tree top-down (last child first).
#include "runtime/display/StageInput.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {

namespace {

// A hit on content that takes no input itself (a shape, or a container that is not mouse enabled)
// has no target yet: the nearest mouse-enabled container above it becomes the target.
struct Pick {
    bool hit{false};
    InteractiveObject* target{nullptr};
};

bool maskAllows(const DisplayObject& object, Point stagePoint);

// Whether drawn content (visible, unmasked) lies under a point in the object's own space.
bool contentHit(const DisplayObject& object, Point local, Point stagePoint) {
    // The object's own visibility and mask flag are not looked at, only those of its children;
    // that lets maskAllows pass in a mask, which the normal walk skips.
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container) return object.hitContent(local);
    if (container->hitsOwnContent(local)) return true;
    for (const auto& child : container->childList()) {
        if (!child->visible() || child->isMask() || !child->matrix().isInvertible()) continue;
        if (!maskAllows(*child, stagePoint)) continue;
        if (contentHit(*child, child->matrix().inverted().transform(local), stagePoint)) return true;
    }
    return false;
}

// The test starts from stage space, since concatenatedMatrix maps the mask up to the stage
// wherever it sits in the tree. A mask whose matrix has no inverse covers no area and so allows no
// hit.
bool maskAllows(const DisplayObject& object, Point stagePoint) {
    const auto& mask = object.mask();
    if (!mask) return true;
    Matrix m = mask->concatenatedMatrix();
    if (!m.isInvertible()) return false;
    return contentHit(*mask, m.inverted().transform(stagePoint), stagePoint);
}

// Returns at the first hit from the top, so a hit without a target still blocks the siblings under
// it. For a shape in an enabled sprite, the shape gives {true, null} and the sprite fills in
// itself; if the sprite is disabled, the null goes on up to the next container.
Pick pick(DisplayObject& object, Point parentLocal, Point stagePoint) {
    if (!object.visible() || object.isMask() || !object.matrix().isInvertible()) return {};
    if (!maskAllows(object, stagePoint)) return {};
    Point local = object.matrix().inverted().transform(parentLocal);

    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        if (!container->mouseChildren()) {
            // Children count as the container's own content; a disabled container lets the pointer through.
            // A button's hit state is not one of its shown children, so it answers for itself.
            bool hit = dynamic_cast<const SimpleButton*>(container)
                           ? container->hitContent(local)
                           : contentHit(*container, local, stagePoint);
            if (!container->mouseEnabled() || !hit) return {};
            return {true, container};
        }
        const auto& children = container->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Pick p = pick(**it, local, stagePoint);
            if (!p.hit) continue;
            if (p.target) return p;
            return {true, container->mouseEnabled() ? container : nullptr};
        }
        if (container->hitsOwnContent(local)) return {true, container->mouseEnabled() ? container : nullptr};
        return {};
    }
    if (auto* interactive = dynamic_cast<InteractiveObject*>(&object)) {
        // Unlike a shape, a disabled interactive leaf counts as no hit, so what lies under it can
        // be found.
        if (!interactive->mouseEnabled() || !interactive->hitContent(local)) return {};
        return {true, interactive};
    }
    return {object.hitContent(local), nullptr};
}

// The object and its ancestors below the stage, innermost first.
std::vector<std::shared_ptr<InteractiveObject>> chainOf(const std::shared_ptr<InteractiveObject>& object,
                                                        const Stage* stage) {
    std::vector<std::shared_ptr<InteractiveObject>> chain;
    if (object) chain.push_back(object);
    // The stage is left out, so moving to or from bare stage sends it no roll events.
    for (auto p = object ? object->parentShared() : nullptr; p && p.get() != stage; p = p->parentShared())
        chain.push_back(p);
    return chain;
}

bool inChain(const std::vector<std::shared_ptr<InteractiveObject>>& chain, const InteractiveObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
}

// Lists stops depth first, a parent before its children. An invisible object drops its whole
// subtree, while one that is not focusable may still have its children searched.
void collectTabStops(const DisplayObjectContainer& container,
                     std::vector<std::shared_ptr<InteractiveObject>>& out) {
    for (const auto& child : container.childList()) {
        if (!child->visible()) continue;
        auto interactive = std::dynamic_pointer_cast<InteractiveObject>(child);
        if (interactive && interactive->focusable()) out.push_back(interactive);
        auto* c = dynamic_cast<const DisplayObjectContainer*>(child.get());
        if (c && c->tabChildren()) collectTabStops(*c, out);
    }
}

} // namespace

StageInput::StageInput(std::shared_ptr<Stage> stage) : m_stage(std::move(stage)) {}

std::shared_ptr<InteractiveObject> StageInput::hitTarget(double x, double y) const {
    Point p{x, y};
    Pick found = pick(*m_stage, p, p);
    if (found.target) {
        auto shared = found.target->weak_from_this().lock();
        if (auto target = std::dynamic_pointer_cast<InteractiveObject>(shared)) return target;
    }
    return m_stage;
}

void StageInput::sendMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, Point p,
                           int delta, const std::shared_ptr<DisplayObject>& related) {
    // updateHover sends roll events to each object entered or left, so bubbling them would reach
    // the ancestors again. The string_view compares text, not pointer addresses.
    bool bubbles =
        std::string_view(type) != MouseEvent::ROLL_OVER && std::string_view(type) != MouseEvent::ROLL_OUT;
    MouseEvent e(type, bubbles, p.x, p.y);
    Point local = target->globalToLocal(p);
    e.setLocal(local.x, local.y);
    e.setButtonDown(m_buttonDown);
    e.setDelta(delta);
    e.setRelatedObject(related);
    target->dispatchEvent(e);
}

void StageInput::updateCursor(const std::shared_ptr<InteractiveObject>& target) {
    Cursor cursor = Cursor::Arrow;
    // A button-mode ancestor is enough, so the hand also shows over a child inside a button
    // sprite.
    for (DisplayObject* o = target.get(); o; o = o->parent())
        if (auto* s = dynamic_cast<Sprite*>(o); s && s->buttonMode() && s->useHandCursor()) {
            cursor = Cursor::Hand;
            break;
        }
    m_stage->setCursor(cursor);
}

// Sends the out events before the over events. Moving from one child to its sibling gives mouseOut
// and rollOut on the first, then mouseOver and rollOver on the second; their parent is in both
// chains and gets no roll event.
void StageInput::updateHover(Point p, const std::shared_ptr<InteractiveObject>& target) {
    std::shared_ptr<InteractiveObject> now = target == m_stage ? nullptr : target;
    std::shared_ptr<InteractiveObject> old = m_over.lock();
    if (old != now) {
        m_over = now;
        // Both chains are fixed before the first event, since handlers may move or remove objects.
        auto oldChain = chainOf(old, m_stage.get()), newChain = chainOf(now, m_stage.get());
        if (old) sendMouse(old, MouseEvent::MOUSE_OUT, p, 0, now);
        for (const auto& o : oldChain)
            if (!inChain(newChain, o.get())) sendMouse(o, MouseEvent::ROLL_OUT, p, 0, now);
        if (now) sendMouse(now, MouseEvent::MOUSE_OVER, p, 0, old);
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get())) sendMouse(*it, MouseEvent::ROLL_OVER, p, 0, old);
    }
    // Runs even when the target is unchanged, because its button mode may have changed since the
    // last input.
    updateCursor(target);
}

void StageInput::focusOnPress(const std::shared_ptr<InteractiveObject>& target) {
    // A press with nothing focusable from the target up leaves the focus as it was.
    for (auto o = target; o && o != m_stage; o = o->parentShared()) {
        if (!o->focusable()) continue;
        m_stage->setFocus(o);
        return;
    }
}

std::shared_ptr<InteractiveObject> StageInput::pointerAt(Point p) {
    m_stage->setPointer(p);
    // The dragged object follows first, so handlers see it at its new place.
    if (m_stage->dragTarget()) m_stage->updateDrag(p);
    // Hit testing comes after the drag has moved its object, as that can change what lies under
    // the pointer.
    auto target = hitTarget(p.x, p.y);
    updateHover(p, target);
    return target;
}

void StageInput::press(double x, double y) {
    Point p{x, y};
    auto target = pointerAt(p);
    // Set after the hover events, which still report the earlier state, and before mouseDown,
    // which reports the button as down.
    m_buttonDown = true;
    m_pressed = target;
    focusOnPress(target);
    sendMouse(target, MouseEvent::MOUSE_DOWN, p);
}

void StageInput::move(double x, double y) {
    Point p{x, y};
    auto target = pointerAt(p);
    sendMouse(target, MouseEvent::MOUSE_MOVE, p);
}

void StageInput::release(double x, double y) {
    Point p{x, y};
    auto target = pointerAt(p);
    m_buttonDown = false;
    // mouseUp bubbles, so the stage hears every release, also one over nothing.
    sendMouse(target, MouseEvent::MOUSE_UP, p);

    // A click needs the press and the release on the same object; one destroyed in between, even
    // by a mouseUp handler, locks to null here or no longer matches.
    auto pressed = m_pressed.lock();
    m_pressed.reset();
    if (!pressed || pressed != target) return;
    double now = m_stage->clock().now();
    // With double clicks enabled, clicks at 0, 300 and 400 ms give click, doubleClick, click: the
    // second clears m_lastClick, so the third starts a new pair. A gap of exactly 500 ms still
    // counts.
    if (target->doubleClickEnabled() && m_lastClick.lock() == target &&
        now - m_lastClickTime <= DOUBLE_CLICK_MS) {
        m_lastClick.reset();
        sendMouse(target, MouseEvent::DOUBLE_CLICK, p);
        return;
    }
    m_lastClick = target;
    m_lastClickTime = now;
    sendMouse(target, MouseEvent::CLICK, p);
}

void StageInput::wheel(double x, double y, int delta) {
    Point p{x, y};
    auto target = pointerAt(p);
    sendMouse(target, MouseEvent::MOUSE_WHEEL, p, delta);
}

// A focused object that has left the stage is passed over, and keys go to the stage instead.
std::shared_ptr<InteractiveObject> StageInput::keyTarget() const {
    auto focus = m_stage->focus();
    if (focus && focus->stage() == m_stage.get()) return focus;
    return m_stage;
}

void StageInput::keyDown(unsigned keyCode, unsigned charCode) {
    if (keyCode == Keys::SHIFT) m_shiftDown = true;
    bool allowed = keyTarget()->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode));
    // Focus moves after the handlers have run, and stays put when dispatchEvent returns false.
    if (keyCode == Keys::TAB && allowed) moveFocusByTab(m_shiftDown);
}

void StageInput::keyUp(unsigned keyCode, unsigned charCode) {
    if (keyCode == Keys::SHIFT) m_shiftDown = false;
    keyTarget()->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode));
}

void StageInput::moveFocusByTab(bool backwards) {
    std::vector<std::shared_ptr<InteractiveObject>> stops;
    collectTabStops(*m_stage, stops);
    // Once any object has a tab index, only indexed objects take part, in index order.
    if (std::any_of(stops.begin(), stops.end(), [](const auto& o) { return o->tabIndex() >= 0; })) {
        std::erase_if(stops, [](const auto& o) { return o->tabIndex() < 0; });
        // Stable, so objects with equal tab indexes keep their tree order.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const auto& a, const auto& b) { return a->tabIndex() < b->tabIndex(); });
    }
    if (stops.empty()) return;
    auto focus = m_stage->focus();
    auto at = std::find(stops.begin(), stops.end(), focus);
    // Adding n - 1 steps back by one without going negative: with three stops, index 0 goes back
    // to (0 + 2) % 3 = 2, and index 2 goes forward to (2 + 1) % 3 = 0.
    int n = static_cast<int>(stops.size());
    int next;
    // With no focus, or a focus that is not a stop, Tab starts at the first stop and Shift+Tab at
    // the last.
    if (at == stops.end())
        next = backwards ? n - 1 : 0;
    else
        next = (static_cast<int>(at - stops.begin()) + (backwards ? n - 1 : 1)) % n;
    m_stage->setFocus(stops[next]);
}

} // namespace rt
