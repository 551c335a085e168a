// A display object with an ordered list of children (index 0 drawn first, at the bottom).
#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    // Adds the child on top (or at index), taking it from its old parent first. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes and returns the child; null when it is not a child here.
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int begin = 0, int end = -1);

    int numChildren() const { return static_cast<int>(m_children.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with this instance name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    template <class T> std::shared_ptr<T> getChild(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const; // -1 when absent
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
    void swapChildrenAt(int a, int b);
    // True for this object itself and every descendant.
    bool contains(const DisplayObject* object) const;
    // A copy of the child list: safe to walk while handlers change the real one.
    std::vector<std::shared_ptr<DisplayObject>> children() const { return m_children; }
    const std::vector<std::shared_ptr<DisplayObject>>& childList() const { return m_children; }

    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool on) { m_mouseChildren = on; }
    bool tabChildren() const { return m_tabChildren; }
    void setTabChildren(bool on) { m_tabChildren = on; }

    Rectangle localBounds(bool withStrokes) const override;
    bool hitContent(Point local) const override;
    // Whether a point in own space lies on the container's own drawing (children left out).
    bool hitsOwnContent(Point local) const { return hitOwnContent(local); }
    std::string className() const override { return "DisplayObjectContainer"; }

protected:
    // Hook for subclasses that draw their own content below the children (sprites).
    virtual Rectangle ownContentBounds(bool withStrokes) const { return {}; }
    virtual bool hitOwnContent(Point local) const { return false; }

private:
    void attach(const std::shared_ptr<DisplayObject>& child, int index);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_mouseChildren{true};
    bool m_tabChildren{true};
};

// Sends addedToStage or removedFromStage to an object and every descendant.
void broadcastStageEvent(DisplayObject& object, const char* type);

} // namespace rt
