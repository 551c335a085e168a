/*
 * Keeps the child list and each child's parent link in step, and sends added and removed events
 * around each change. Adding goes through addChildAt to attach, and removals end in removeChildAt.
 * Handlers run in the middle of these steps and may change the tree, so parents and positions are
 * looked up again after events. Bounds and hit tests recurse through the same list, using each
 * child's matrix to change spaces.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {

void broadcastStageEvent(DisplayObject& object, const char* type) {
    // Holds the object while its handlers run, since one of them may drop the last other reference
    // to it.
    auto keep = object.weak_from_this().lock();
    object.dispatchEvent(Event(type));
    // Handlers may move or remove later children; those no longer here are skipped.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object))
        for (auto& child : c->children())
            if (child->parent() == c) broadcastStageEvent(*child, type);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // A child already here leaves its slot before it goes back in, so the top index is one less:
    // with 3 children, re-adding one moves it to index 2.
    return addChildAt(child, numChildren() - (child && child->parent() == this ? 1 : 0));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child || child.get() == this) return child;
    // Adding an ancestor would make the tree a loop, and walks up the parent links such as
    // contains() would never end.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) return child;
    if (child->parent() == this) {
        setChildIndex(child, index);
        return child;
    }
    if (auto* old = child->parent()) old->removeChild(child);
    if (child->parent()) return child; // a removal handler put it somewhere else meanwhile
    attach(child, index);
    return child;
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child, int index) {
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    // The parent is set before invalidate() so that the change also counts for the new ancestors.
    child->setParent(std::static_pointer_cast<DisplayObjectContainer>(shared_from_this()));
    child->invalidate();
    child->dispatchEvent(Event(Event::ADDED, true));
    // An ADDED handler may have taken the child away again, so stage and parent are checked after
    // that event.
    if (stage() && child->parent() == this) broadcastStageEvent(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = m_children[index];
    // The events go out while the child is still attached, so handlers see where it was.
    child->dispatchEvent(Event(Event::REMOVED, true));
    if (stage()) broadcastStageEvent(*child, Event::REMOVED_FROM_STAGE);
    // Handlers may have moved or removed the child, so index can be stale and the child is
    // searched for again. If it has already gone, it is only returned.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        // The child's place on the stage is damage; the rest of this container is unchanged.
        if (auto* s = stage(); s && child->drawnArea()) s->queueVacated(*child->drawnArea());
        m_children.erase(it);
        child->setParent(nullptr);
        bumpVersions();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    begin = std::max(begin, 0);
    // Goes from the top down so that removals do not shift the indexes still to come: of 5
    // children, removeChildren(1, 3) takes 3, 2 and 1 and leaves the old 0 and 4.
    for (int i = end; i >= begin && i < numChildren(); --i)
        removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : m_children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (m_children[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    int from = getChildIndex(child.get());
    if (from < 0) return;
    // The index is the place in the finished list: moving a in [a, b, c] to 2 gives [b, c, a].
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, child);
    child->invalidate();
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
    // An object that is not a child here gives -1, for which swapChildrenAt does nothing.
    swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(m_children[a], m_children[b]);
    m_children[a]->invalidate();
    m_children[b]->invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::localBounds(bool withStrokes) const {
    Rectangle r = ownContentBounds(withStrokes);
    // Hidden children count towards the bounds, unlike in hitContent.
    for (auto& c : m_children)
        r = r.united(c->matrix().transformRect(c->localBounds(withStrokes)));
    return r;
}

bool DisplayObjectContainer::hitContent(Point local) const {
    if (hitOwnContent(local)) return true;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const auto& c = *it;
        // A matrix with scale 0, for example, has no inverse to bring the point into the child's
        // space.
        if (!c->visible() || !c->matrix().isInvertible()) continue;
        Point p = c->matrix().inverted().transform(local);
        if (c->hitContent(p)) return true;
    }
    return false;
}

} // namespace rt
