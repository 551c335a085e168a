#include "runtime/render/StageDamage.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/render/PixelFilters.h"

#include <cmath>

namespace rt {

namespace {

// Antialiasing, hairlines and text reach this far past the bounds.
constexpr double kMargin = 2;

double area(const Rectangle& r) { return r.isEmpty() ? 0 : r.width * r.height; }

Rectangle onWholePixels(const Rectangle& r) {
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

bool finiteRect(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

} // namespace

Rectangle measureDrawnAreas(const DisplayObject& o, const Matrix& parent, double filterScale, bool isRoot) {
    // Hidden objects draw nothing; masks are not drawn but cut what they mask, so they count.
    if (!isRoot && !o.visible() && !o.isMask()) {
        o.setDrawnArea(std::nullopt);
        return {};
    }
    Matrix m = isRoot ? parent : o.matrix().concat(parent);
    if (!usableMatrix(m)) {
        o.setDrawnArea(std::nullopt);
        return {};
    }
    Rectangle r;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        for (const auto& child : container->childList())
            r = r.united(measureDrawnAreas(*child, m, filterScale, false));
        const Graphics* g = o.graphicsContent();
        if (g && !g->empty()) r = r.united(m.transformRect(g->bounds(true)).inflated(kMargin, kMargin));
        // Nine-slice bands place children elsewhere than their transforms say, within the bounds.
        if (o.scale9Grid()) r = r.united(m.transformRect(o.localBounds(true)).inflated(kMargin, kMargin));
    } else {
        Rectangle b = m.transformRect(o.localBounds(true));
        if (b.width > 0 || b.height > 0) r = b.inflated(kMargin, kMargin);
    }
    if (!r.isEmpty() && !o.filters().empty())
        r = r.inflated(filterReach(o.filters(), filterScale, true),
                       filterReach(o.filters(), filterScale, false));
    if (r.isEmpty() || !finiteRect(r)) {
        o.setDrawnArea(std::nullopt);
        return {};
    }
    o.setDrawnArea(r);
    return r;
}

std::vector<Rectangle> damagedAreas(const Stage& stage, const StageDamage& damage,
                                    const Matrix& stageToTarget, double filterScale) {
    std::vector<Rectangle> out = damage.vacated;
    for (const auto& changed : damage.changed) {
        if (changed->stage() != &stage) continue; // taken off meanwhile: its place is among the vacated
        // A change inside a nine-slice object is drawn through its bands, so that object answers for it.
        const DisplayObject* target = changed.get();
        for (const DisplayObject* p = target->parent(); p; p = p->parent())
            if (p->scale9Grid()) target = p;
        if (const auto& old = target->drawnArea()) out.push_back(*old);
        bool isRoot = target == &stage;
        // The ancestors' transforms below the stage, whose own transform the renderer leaves out.
        Matrix parent;
        if (!isRoot)
            for (const DisplayObject* p = target->parent(); p != &stage; p = p->parent())
                parent = parent.concat(p->matrix());
        parent = parent.concat(stageToTarget);
        Rectangle now = measureDrawnAreas(*target, parent, filterScale, isRoot);
        if (now.isEmpty()) continue;
        out.push_back(now);
        // Ancestors keep covering everything below them.
        for (const DisplayObject* p = target->parent(); p; p = p->parent())
            p->setDrawnArea(p->drawnArea() ? p->drawnArea()->united(now) : now);
    }
    return out;
}

std::vector<Rectangle> mergeAreas(const std::vector<Rectangle>& areas, const Rectangle& frame,
                                  size_t maxCount) {
    std::vector<Rectangle> rects;
    for (const Rectangle& a : areas) {
        if (!finiteRect(a)) return {frame};
        Rectangle r = onWholePixels(a).intersection(frame);
        if (!r.isEmpty()) rects.push_back(r);
    }
    // Joining is quadratic in the count; a great many changes are drawn as their bounding box.
    if (rects.size() > 64) {
        Rectangle box;
        for (const Rectangle& r : rects)
            box = box.united(r);
        return {box};
    }
    // Joins pairs while any overlap, or while there are too many, the pair costing the least area first.
    for (;;) {
        size_t bi = 0, bj = 0;
        double best = -1;
        bool overlap = false;
        for (size_t i = 0; i < rects.size() && !overlap; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (rects[i].intersects(rects[j])) {
                    bi = i, bj = j, overlap = true;
                    break;
                }
                double added = area(rects[i].united(rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        }
        if (!overlap && rects.size() <= std::max<size_t>(maxCount, 1)) break;
        rects[bi] = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
    return rects;
}

} // namespace rt
