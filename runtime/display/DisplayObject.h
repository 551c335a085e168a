// The base of everything in the display tree: transform, visibility, colour, filters, mask,
// coordinate conversion, bounds and hit testing. Objects are shared; a parent holds its children and a
// child holds its parent weakly.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Matrix.h"
#include "runtime/display/Filter.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {

class DisplayObjectContainer;
class Graphics;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    template <class T = DisplayObject> std::shared_ptr<T> self() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; }
    double alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    void setX(double x);
    void setY(double y);
    void setScaleX(double s);
    void setScaleY(double s);
    void setRotation(double degrees); // normalised to -180..180
    void setAlpha(double a);
    void setVisible(bool v);

    // Width and height of the bounds in the parent's space; setting them changes the scale.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The transform into the parent's space. Setting it keeps any skew it carries.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // Transform into stage (or root) space: the product of every ancestor's matrix.
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& ct);
    ColorTransform concatenatedColorTransform() const;

    const FilterList& filters() const { return m_filters; }
    void setFilters(FilterList filters);

    const std::shared_ptr<DisplayObject>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return m_maskUsers > 0; }

    // Nine-slice grid in own space: when set, scaling stretches only the middle bands.
    const std::optional<Rectangle>& scale9Grid() const { return m_scale9Grid; }
    void setScale9Grid(std::optional<Rectangle> grid);

    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool on);

    DisplayObjectContainer* parent();
    const DisplayObjectContainer* parent() const;
    std::shared_ptr<DisplayObjectContainer> parentShared() const { return m_parent.lock(); }
    // The top of this object's tree, and the stage when that top is one.
    DisplayObject* root();
    const DisplayObject* root() const;
    Stage* stage();
    const Stage* stage() const;

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds in targetSpace (null: own space); getRect leaves strokes out.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const;
    // A stage point against the bounds, or with shapeFlag against what is actually drawn.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Content bounds in own space (children included for containers).
    virtual Rectangle localBounds(bool withStrokes) const;
    // Whether a point in own space lies on drawn content (children included for containers).
    virtual bool hitContent(Point local) const;
    // Vector content that the renderer draws, when the object has any.
    virtual const Graphics* graphicsContent() const { return nullptr; }
    // Short class name for diagnostics and tree dumps.
    virtual std::string className() const { return "DisplayObject"; }

    EventDispatcher* eventParent() const override;
    void listenersChanged(const std::string& type) override;

    // Change tracking for the renderer: any visible change bumps this object's version and its
    // ancestors', the stage-wide count, and queues the object on its stage as damaged.
    void invalidate();
    uint64_t changeVersion() const { return m_changeVersion; }

    // Where the tracking stage renderer last put this object and everything below it (target
    // pixels, filters included); none before it was first measured. A cache the renderer keeps.
    const std::optional<Rectangle>& drawnArea() const { return m_drawnArea; }
    void setDrawnArea(std::optional<Rectangle> area) const { m_drawnArea = area; }

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    // Bumps the versions and the stage-wide count without queueing damage (a container whose child
    // list changed: the children themselves are the damage).
    void bumpVersions();
    void setParent(const std::shared_ptr<DisplayObjectContainer>& parent);
    Rectangle boundsInParent() const;

private:
    void recompose();

    std::string m_name;
    double m_x{0};
    double m_y{0};
    double m_scaleX{1};
    double m_scaleY{1};
    double m_rotation{0};
    double m_skewX{0}; // extra skew in degrees kept from a set matrix
    double m_alpha{1};
    bool m_visible{true};
    bool m_cacheAsBitmap{false};
    Matrix m_matrix;
    ColorTransform m_colorTransform;
    FilterList m_filters;
    std::optional<Rectangle> m_scale9Grid;
    std::shared_ptr<DisplayObject> m_mask;
    int m_maskUsers{0};
    std::weak_ptr<DisplayObjectContainer> m_parent;
    uint64_t m_changeVersion{0};
    mutable std::optional<Rectangle> m_drawnArea;
    const Stage* m_damageQueuedOn{nullptr};
};

// An object that can be a target of pointer and key input.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool on) { m_mouseEnabled = on; }
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool on) { m_doubleClickEnabled = on; }
    bool tabEnabled() const { return m_tabEnabled; }
    void setTabEnabled(bool on) { m_tabEnabled = on; }
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index) { m_tabIndex = index; }
    // Whether a press on it or the Tab key may give it the keyboard focus (text inputs say yes too).
    virtual bool focusable() const { return m_tabEnabled; }
    std::string className() const override { return "InteractiveObject"; }

private:
    bool m_mouseEnabled{true};
    bool m_doubleClickEnabled{false};
    bool m_tabEnabled{false};
    int m_tabIndex{-1};
};

} // namespace rt
