/*
 * Turns a parsed item definition into a display object and puts its placement on it. create builds
 * by kind: instances and bitmaps come from the name space, text fields from an installed hook, and
 * shapes are drawn here from their paths. place then applies the name, matrix and other placement
 * values as a separate step, and samePlacement tells whether two items would set the same ones.
 */
#include "runtime/assets/LibraryItem.h"

#include "runtime/assets/NameSpaceCore.h"
#include "runtime/core/Debug.h"
#include "runtime/display/Shape.h"

namespace rt {

namespace {

// Replays the stored paths as drawing calls. Each path sets its own line style, and its fill is
// begun before its operations and ended after them, so fills do not run on into the next path.
void draw(Graphics& g, const std::vector<ShapePath>& paths) {
    for (const auto& path : paths) {
        const LineStyle& l = path.line;
        g.lineStyle(l.thickness, l.color, l.alpha, l.caps, l.joints, l.miterLimit);
        const FillStyle& f = path.fill;
        if (f.kind == FillStyle::Kind::Solid) {
            g.beginFill(f.color, f.alpha, f.rule);
        } else if (f.kind == FillStyle::Kind::Gradient) {
            const Gradient& gr = f.gradient;
            g.beginGradientFill(gr.type, gr.colors, gr.alphas, gr.ratios, gr.matrix, gr.spread,
                                gr.focalPointRatio, f.rule);
        }
        for (const auto& op : path.ops) {
            if (auto* m = std::get_if<gfx::MoveTo>(&op))
                g.moveTo(m->p.x, m->p.y);
            else if (auto* l2 = std::get_if<gfx::LineTo>(&op))
                g.lineTo(l2->p.x, l2->p.y);
            else if (auto* c = std::get_if<gfx::CurveTo>(&op))
                g.curveTo(c->control.x, c->control.y, c->p.x, c->p.y);
            else if (auto* k = std::get_if<gfx::CubicTo>(&op))
                g.cubicCurveTo(k->c1.x, k->c1.y, k->c2.x, k->c2.y, k->p.x, k->p.y);
            else if (std::holds_alternative<gfx::Close>(op))
                g.closePath();
        }
        // Matches the begin above: a path without a fill opened none, so there is none to end.
        if (f.kind != FillStyle::Kind::None) g.endFill();
    }
}

} // namespace

std::shared_ptr<DisplayObject> LibraryItem::create() const {
    // The lock keeps the name space alive for the length of this call. Shapes draw from their own
    // data and can still be made after it is gone.
    auto names = m_names.lock();
    if (!names && m_def.kind != ItemKind::Shape) {
        rt::debug("library item " + rt::quoted(m_def.placement.name) + ": its name space is gone");
        return nullptr;
    }
    switch (m_def.kind) {
    case ItemKind::Instance: {
        auto object = names->createDisplay(m_def.ref);
        if (!object)
            rt::debug("library: no display symbol " + rt::quoted(m_def.ref) + " for instance " +
                      rt::quoted(m_def.placement.name));
        return object;
    }
    case ItemKind::Shape: {
        auto shape = std::make_shared<Shape>();
        draw(shape->graphics(), m_def.paths);
        return shape;
    }
    case ItemKind::Text: {
        const auto& hook = names->factories().textField;
        if (!hook) {
            rt::debug("library: no text field creator installed; text field " + rt::quoted(m_def.text.name) +
                      " left out");
            return nullptr;
        }
        // The hook's result is returned as it is, so the caller must be ready for null here as in
        // the other kinds.
        return hook(m_def.text);
    }
    case ItemKind::Image:
        return names->createBitmap(m_def.ref);
    }
    return nullptr;
}

void LibraryItem::place(DisplayObject& object) const {
    const Placement& p = m_def.placement;
    object.setName(p.name);
    object.setMatrix(p.matrix);
    object.setAlpha(p.alpha);
    object.setColorTransform(p.colorTransform);
    object.setFilters(p.filters);
    object.setVisible(p.visible);
    // An unset mouseEnabled leaves the object's current value alone, which differs from a stored
    // false; mouseChildren below works the same way, for containers.
    if (auto* interactive = dynamic_cast<InteractiveObject*>(&object); interactive && p.mouseEnabled)
        interactive->setMouseEnabled(*p.mouseEnabled);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object); container && p.mouseChildren)
        container->setMouseChildren(*p.mouseChildren);
}

bool LibraryItem::samePlacement(const TimelineItem& other) const {
    auto* item = dynamic_cast<const LibraryItem*>(&other);
    // Compares placements only, not what the items build: two different symbols with equal
    // placements count as the same. An item of another type never does.
    return item && item->m_def.placement == m_def.placement;
}

} // namespace rt
