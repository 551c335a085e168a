/*
 * Paints a display tree recursively into an image surface, passing down a Target (context, clip,
 * paint mode) with a matrix and a colour transform that accumulate from parent to child. An object
 * is painted straight onto the context, inside a clip made from its mask, or through an off-screen
 * layer that composite puts back. Unless a cached layer is reused, these routes meet in
 * drawContent, which paints plainly or in nine slices and recurses into children. Layers in
 * m_cache outlive a render call. render sets m_filterScale and m_worldToRoot before drawing, and
 * the deeper methods rely on both.
 */
#include "runtime/render/Renderer.h"

#include "runtime/core/Debug.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/render/PixelBuffer.h"
#include "runtime/render/PixelFilters.h"
#include "runtime/text/CairoSave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace rt {

namespace {

// A zero multiplier with a positive offset can still give visible pixels, so both are tested.
bool invisible(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// A transform that only scales alpha down can be drawn with cairo's paint_with_alpha.
bool alphaOnly(const ColorTransform& ct) {
    // Painting with an alpha can only fade, so a multiplier above 1 has to take the per-pixel
    // route.
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 && ct.alphaMultiplier <= 1;
}

// The surface borrows the pixels: data must outlive the handle, and whoever wants to change them
// must copy first, as drawBitmap does.
SurfaceHandle wrapPixels(const BitmapData& data) {
    // cairo only reads from a source surface; the const_cast lets it wrap the pixels without a copy.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data.data()));
    return SurfaceHandle(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, data.width(),
                                                             data.height(), data.strideBytes()));
}

SurfaceHandle copyOf(cairo_surface_t* s) {
    PixelBuffer in = PixelBuffer::of(s);
    SurfaceHandle copy = makeImageSurface(in.width, in.height);
    PixelBuffer out = PixelBuffer::of(copy.get());
    for (int y = 0; y < in.height; ++y)
        std::memcpy(out.row(y), in.row(y), size_t(in.width) * 4);
    // The rows were written behind cairo's back, so it must be told before the surface is used as
    // a source.
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

// Column or row bands of a nine-slice: source edges and where they land once scaled by s.
struct Bands {
    double src[4];
    double dst[4];
};

// Outer bands keep their size and the middle takes up the rest. Edges 0, 10, 90, 100 with s = 2
// land on 0, 10, 190, 200. With s = 0.1 the total is 10 but the corners need 20, so k = 0.5 and
// the edges land on 0, 5, 5, 10.
Bands bands(double b0, double g0, double g1, double b1, double s) {
    Bands out{{b0, g0, g1, b1}, {}};
    double total = (b1 - b0) * s, lo = g0 - b0, hi = b1 - g1, mid = total - lo - hi;
    if (mid < 0) {
        // Too small for the corners: they shrink together and the middle disappears.
        double k = lo + hi > 0 ? total / (lo + hi) : 0;
        lo *= k, hi *= k, mid = 0;
    }
    // Scaling is about the local origin, so a first edge at -20 with s = 2 starts at -40.
    double start = b0 * s;
    out.dst[0] = start;
    out.dst[1] = start + lo;
    out.dst[2] = start + lo + mid;
    out.dst[3] = start + total;
    return out;
}

} // namespace

// A recorded area holds only for the matrix it was measured under, so it is used only where the
// target says so. Layer targets leave the flag off because their pixels are shifted.
Rectangle Renderer::drawnBounds(const Target& t, const DisplayObject& o, const Matrix& m) {
    if (t.cullByDrawnArea && o.drawnArea()) return *o.drawnArea();
    // Hairlines and zero-width lines have empty bounds, hence the margin.
    return m.transformRect(o.localBounds(true)).inflated(1, 1);
}

Renderer::Renderer() : m_textHook(defaultTextDrawHook()) {}

Renderer::~Renderer() = default;

// Rounds outward so partly covered pixels are kept: 1.2 to 3.5 becomes x = 1, width 3. Non-finite
// edges are refused because they cannot be converted to int; callers intersect with the target's
// area first, which keeps large values in check.
std::optional<Renderer::IntRect> Renderer::pixelRect(const Rectangle& r) {
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
        return std::nullopt;
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.right())), y1 = int(std::ceil(r.bottom()));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return IntRect{x0, y0, x1 - x0, y1 - y0};
}

// During a partial redraw clip is the bounding box of the areas, so an object in the gap between
// two areas passes the first test and is rejected by the last.
bool Renderer::Target::meets(const Rectangle& r) const {
    if (!r.intersects(clip)) return false;
    if (!areas) return true;
    return std::any_of(areas->begin(), areas->end(), [&r](const Rectangle& a) { return r.intersects(a); });
}

void Renderer::render(cairo_t* cr, const DisplayObject& root, const RenderOptions& options) {
    cairo_surface_t* surface = cairo_get_target(cr);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        debug("Renderer: the target is not an image surface; nothing drawn");
        return;
    }
    // Leaving before the pass counter moves keeps the cached layers as they are.
    if (!usableMatrix(options.matrix)) return;
    Rectangle clip{0, 0, double(cairo_image_surface_get_width(surface)),
                   double(cairo_image_surface_get_height(surface))};
    // Layers used during this call are stamped with the new number, and the sweep at the end
    // compares against it.
    ++m_pass;
    {
        CairoSave saved(cr);
        // The clip and the areas are in target pixels, so the caller's matrix must not apply to
        // them.
        cairo_identity_matrix(cr);
        if (options.clip) {
            clip = clip.intersection(*options.clip);
            cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
            cairo_clip(cr);
        }
        // Taken before the areas narrow clip, so a cached layer is cut to the same rectangle in
        // full and partial redraws and can be matched again.
        Rectangle whole = clip;
        if (!options.areas.empty()) {
            Rectangle box;
            for (const Rectangle& a : options.areas) {
                box = box.united(a);
                cairo_rectangle(cr, a.x, a.y, a.width, a.height);
            }
            // The rectangles form one path, so the clip is their union; clipping to them one by
            // one would leave only their intersection.
            cairo_clip(cr);
            clip = clip.intersection(box);
        }
        // The square root of the area scale gives one factor for both axes: scaling by 2 and 8 has
        // determinant 16 and yields 4.
        m_filterScale = std::sqrt(std::abs(options.matrix.determinant()));
        m_worldToRoot = root.concatenatedMatrix().inverted();
        Target t{cr,
                 clip,
                 options.matrix,
                 PaintMode::Colour,
                 options.smoothBitmaps,
                 whole,
                 options.areas.empty() ? nullptr : &options.areas,
                 options.cullByDrawnArea};
        if (!clip.isEmpty()) drawObject(t, root, options.matrix, options.colorTransform, Role::Root);
    }

    // Layers of objects no longer drawn are dropped. A partial redraw skips most objects, so there a
    // layer stays while its object is still in the tree.
    std::erase_if(m_cache, [this, &root, partial = !options.areas.empty()](const auto& entry) {
        if (entry.second.pass == m_pass) return false;
        if (!partial) return true;
        auto owner = entry.second.owner.lock();
        // The owner is tested first because an expired one means the key points at a destroyed
        // object; the lock keeps a live one alive during the call to root().
        return !owner || entry.first->root() != &root;
    });
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        debug(std::string("Renderer: cairo error: ") + cairo_status_to_string(cairo_status(cr)));
}

void Renderer::drawObject(Target& t, const DisplayObject& o, const Matrix& parent,
                          const ColorTransform& parentCt, Role role) {
    // The root is drawn even when hidden, and a mask has to get past this test to be painted as
    // coverage.
    if (role == Role::Child && (!o.visible() || o.isMask())) return;
    Matrix own = role == Role::Root ? Matrix{} : o.matrix();
    Matrix m = own.concat(parent);
    if (!usableMatrix(m)) return;
    ColorTransform ct = parentCt;
    // In coverage mode alpha and colour are not accumulated, so a child with alpha 0 inside a mask
    // still adds its shape.
    if (role == Role::Child && t.mode == PaintMode::Colour) {
        ColorTransform alpha;
        alpha.alphaMultiplier = o.alpha();
        ct = o.colorTransform().concat(alpha).concat(parentCt);
        if (invisible(ct)) return;
    }
    // Filters, nested masks and caching have no effect while a mask itself is being painted.
    bool layered = t.mode == PaintMode::Colour && (!o.filters().empty() || o.mask() || o.cacheAsBitmap());
    // Clipping in place needs an identity transform: otherwise the content is flattened first and
    // transformed as one picture, not piece by piece.
    if (layered && o.filters().empty() && !o.cacheAsBitmap() && ct.isIdentity() &&
        drawClipped(t, o, own, parent, ct))
        return;
    if (layered) {
        drawLayered(t, o, own, parent, ct);
        return;
    }
    // Only children are culled here; drawLayered makes its own test with the reach of the filters
    // added.
    if (role == Role::Child) {
        if (!t.meets(drawnBounds(t, o, m))) return;
    }
    drawContent(t, o, own, parent, ct);
}

void Renderer::drawContent(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                           const ColorTransform& ct) {
    if (o.scale9Grid() && drawNineSlice(t, o, own, parent, ct)) return;
    drawOwn(t, o, own.concat(parent), ct);
}

bool Renderer::drawNineSlice(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                             const ColorTransform& ct) {
    // These are the lengths of the transformed unit axes, so rotation does not count as scale: a =
    // 0, b = 2 gives sx = 2.
    double sx = std::hypot(own.a, own.b), sy = std::hypot(own.c, own.d);
    // Without scaling the plain route gives the same picture in one pass instead of nine.
    if (std::abs(sx - 1) < 1e-9 && std::abs(sy - 1) < 1e-9) return false;
    Rectangle b = o.localBounds(true);
    Rectangle g = o.scale9Grid()->intersection(b);
    if (g.isEmpty() || sx == 0 || sy == 0) return false;

    // The bands move children away from where their own transforms (and measured areas) put them.
    Target cells = t;
    cells.cullByDrawnArea = false;
    // The object's transform without its scale; the bands take the scale's place.
    Matrix rest = Matrix::scaling(1 / sx, 1 / sy).concat(own).concat(parent);
    Bands cols = bands(b.x, g.x, g.right(), b.right(), sx);
    Bands rows = bands(b.y, g.y, g.bottom(), b.bottom(), sy);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            double sw = cols.src[i + 1] - cols.src[i], dw = cols.dst[i + 1] - cols.dst[i];
            double sh = rows.src[j + 1] - rows.src[j], dh = rows.dst[j + 1] - rows.dst[j];
            // A band is empty when the grid touches the bounds or the middle has collapsed;
            // skipping it also avoids dividing by zero below.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            double kx = dw / sw, ky = dh / sh;
            // Maps the source cell onto its destination. For source 10 to 90 and destination 10 to
            // 190, kx is 2.25 and the offset 10 - 22.5 = -12.5, so 90 lands on 202.5 - 12.5 = 190.
            Matrix band{kx, 0, 0, ky, cols.dst[i] - cols.src[i] * kx, rows.dst[j] - rows.src[j] * ky};
            Matrix cell = band.concat(rest);
            if (!usableMatrix(cell)) continue;
            Rectangle src{cols.src[i], rows.src[j], sw, sh};
            // Clips only ever shrink, so each cell's clip has to be undone before the next cell
            // sets its own.
            CairoSave saved(cells.cr);
            if (cell.b == 0 && cell.c == 0) {
                // Axis-aligned cells are clipped on whole pixels so neighbouring cells meet without a seam.
                Rectangle d = cell.transformRect(src);
                double x0 = std::round(d.x), y0 = std::round(d.y);
                double x1 = std::round(d.right()), y1 = std::round(d.bottom());
                cairo_identity_matrix(cells.cr);
                cairo_rectangle(cells.cr, x0, y0, x1 - x0, y1 - y0);
            } else {
                cairo_matrix_t cm = toCairo(cell);
                cairo_set_matrix(cells.cr, &cm);
                cairo_rectangle(cells.cr, src.x, src.y, src.width, src.height);
            }
            cairo_clip(cells.cr);
            // The whole content is painted again for each cell and the clip keeps that cell's
            // part. Calling drawContent here would start the nine-slice over again.
            drawOwn(cells, o, cell, ct);
        }
    }
    return true;
}

// An object's own graphics lie beneath its bitmap, text or children. The text hook is asked before
// the container test, so the children of an object it accepts are not drawn from here.
void Renderer::drawOwn(Target& t, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    if (!usableMatrix(m)) return;
    if (const Graphics* g = o.graphicsContent()) paintGraphics(t.cr, *g, m, ct, t.mode);
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        drawBitmap(t, *bitmap, m, ct);
    } else if (m_textHook && m_textHook.accepts(o)) {
        drawText(t, o, m, ct);
    } else if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        for (const auto& child : container->childList())
            drawObject(t, *child, m, ct, Role::Child);
    }
}

void Renderer::drawBitmap(Target& t, const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct) {
    const auto& data = bitmap.bitmapData();
    if (!data || data->width() == 0 || data->height() == 0) return;
    SurfaceHandle source = wrapPixels(*data);
    double alpha = 1;
    if (t.mode == PaintMode::Colour && !ct.isIdentity()) {
        if (alphaOnly(ct)) {
            alpha = ct.alphaMultiplier;
        } else {
            // source still wraps the bitmap's own pixels; transforming them in place would alter
            // the bitmap a little more with each redraw.
            source = copyOf(source.get());
            applyColorTransform(PixelBuffer::of(source.get()), ct);
            cairo_surface_mark_dirty(source.get());
        }
    }
    bool smooth = bitmap.smoothing() || t.smoothBitmaps;
    CairoSave saved(t.cr);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(t.cr, &cm);
    cairo_set_source_surface(t.cr, source.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(t.cr);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Padding keeps smoothed edges from fading into the transparent outside.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // A padded pattern has no outer edge, so the clip is what confines it to the bitmap's
    // rectangle.
    cairo_rectangle(t.cr, 0, 0, data->width(), data->height());
    cairo_clip(t.cr);
    cairo_paint_with_alpha(t.cr, alpha);
}

void Renderer::drawText(Target& t, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    auto paint = [&](cairo_t* cr, const Matrix& mm) {
        CairoSave saved(cr);
        cairo_matrix_t cm = toCairo(mm);
        cairo_set_matrix(cr, &cm);
        m_textHook.draw(cr, o);
    };
    if (t.mode == PaintMode::Coverage || ct.isIdentity()) {
        paint(t.cr, m);
        return;
    }
    // Text colours come from the field's formats, so a colour transform is applied to its pixels.
    auto r = pixelRect(m.transformRect(o.localBounds(true)).inflated(2, 2).intersection(t.clip));
    if (!r) return;
    SurfaceHandle layer = makeImageSurface(r->width, r->height);
    {
        CairoHandle cr(cairo_create(layer.get()));
        // The shift makes target pixel (r.x, r.y) the layer's origin; composite puts the layer
        // back at that position.
        paint(cr.get(), m.concat(Matrix::translation(-r->x, -r->y)));
    }
    // The layer is dropped afterwards, so composite may change its pixels in place.
    composite(t, layer.get(), *r, ct, false);
}

// A listed mask goes from its parent's space to world, root and target, and so picks up a layer's
// shift from rootToTarget. A free mask picks it up from parent, which is why drawMask shifts both.
Matrix Renderer::maskParent(const Target& t, const DisplayObject& mask, const Matrix& parent) const {
    // A mask on the display list sits where its own parents put it; a free one sits beside the
    // object it masks.
    return mask.parent() ? mask.parent()->concatenatedMatrix().concat(m_worldToRoot).concat(t.rootToTarget)
                         : parent;
}

// The object must have a mask: drawObject calls this only when neither filters nor caching are the
// reason for a layer. False means nothing was painted and the layered route must follow; true
// means the object is finished, even if none of it was in view.
bool Renderer::drawClipped(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                           const ColorTransform& ct) {
    // A mask that is one plain shape clips the content in place, which spares the two off-screen
    // layers a mask otherwise costs.
    const DisplayObject& mask = *o.mask();
    const Graphics* outline = mask.graphicsContent();
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&mask);
    if (!outline || mask.scale9Grid() || dynamic_cast<const Bitmap*>(&mask) ||
        (m_textHook && m_textHook.accepts(mask)) || (container && container->numChildren() > 0))
        return false;
    Matrix m = mask.matrix().concat(maskParent(t, mask, parent));
    if (!usableMatrix(m)) return false;
    Target clipped = t;
    clipped.clip = t.clip.intersection(m.transformRect(mask.localBounds(true)).inflated(1, 1));
    Rectangle content = drawnBounds(t, o, own.concat(parent));
    CairoSave saved(t.cr);
    cairo_matrix_t before;
    cairo_get_matrix(t.cr, &before);
    if (!setFillOutline(t.cr, *outline, m)) return false;
    if (clipped.clip.isEmpty() || !clipped.meets(content)) {
        // The current path is not part of cairo's saved state, so an outline left here would leak
        // into the next drawing.
        cairo_new_path(t.cr);
        return true;
    }
    cairo_clip(t.cr);
    // A clip stays where it was set when the matrix changes, so resetting the matrix does not move
    // it.
    cairo_set_matrix(t.cr, &before);
    drawContent(clipped, o, own, parent, ct);
    return true;
}

// The result has the layer's size and origin, so the two match pixel for pixel when the layer is
// cut by it.
SurfaceHandle Renderer::drawMask(const Target& t, const DisplayObject& mask, const Matrix& parent,
                                 const IntRect& r) {
    SurfaceHandle surface = makeImageSurface(r.width, r.height);
    CairoHandle cr(cairo_create(surface.get()));
    Matrix shift = Matrix::translation(-r.x, -r.y);
    Rectangle all{0, 0, double(r.width), double(r.height)};
    Target sub{cr.get(), all, t.rootToTarget.concat(shift), PaintMode::Coverage, t.smoothBitmaps, all};
    drawObject(sub, mask, maskParent(sub, mask, parent.concat(shift)), {}, Role::Mask);
    cairo_surface_flush(surface.get());
    return surface;
}

// The order is content, filters, mask, colour transform: the mask also cuts a glow that spreads
// beyond it, and the fade applies to the finished picture.
void Renderer::drawLayered(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                           const ColorTransform& ct) {
    Matrix m = own.concat(parent);
    int reachX = filterReach(o.filters(), m_filterScale, true);
    int reachY = filterReach(o.filters(), m_filterScale, false);
    Rectangle reached = m.transformRect(o.localBounds(true)).inflated(1 + reachX, 1 + reachY);
    if (!t.meets(t.cullByDrawnArea && o.drawnArea() ? *o.drawnArea() : reached)) return;
    // Content just outside the visible area still blurs into it, so the layer reaches past the clip.
    // A cached layer covers all of the target, so a redraw of part of it can reuse the layer.
    const Rectangle& visible = o.cacheAsBitmap() ? t.whole : t.clip;
    // With a clip of 0 to 100 and a reach of 10, an object from -50 to 50 has reached -61 to 61,
    // and the layer covers -10 to 61.
    Rectangle want = reached.intersection(visible.inflated(reachX, reachY));
    auto r = pixelRect(want);
    if (!r) return;

    if (o.cacheAsBitmap()) {
        auto it = m_cache.find(&o);
        if (it != m_cache.end()) {
            CachedLayer& c = it->second;
            // The colour transform is not compared, because the layer holds untransformed colours
            // and ct is applied when compositing.
            if (!c.owner.expired() && c.version == o.changeVersion() && c.matrix == m && c.rect == *r) {
                c.pass = m_pass;
                ++m_stats.cacheHits;
                composite(t, c.surface.get(), *r, ct, true);
                return;
            }
        }
    }

    ++m_stats.layersDrawn;
    SurfaceHandle layer = makeImageSurface(r->width, r->height);
    {
        CairoHandle cr(cairo_create(layer.get()));
        Matrix shift = Matrix::translation(-r->x, -r->y);
        Rectangle all{0, 0, double(r->width), double(r->height)};
        // The damaged areas are left out: they are in the outer target's pixels, and a layer kept
        // for reuse has to be complete.
        Target sub{cr.get(), all, t.rootToTarget.concat(shift), PaintMode::Colour, t.smoothBitmaps, all};
        // The content is drawn untransformed in colour; the colour transform applies to the filtered
        // result, so a faded object fades with its glow.
        drawContent(sub, o, own, parent.concat(shift), {});
    }
    if (!o.filters().empty()) {
        PixelBuffer pixels = PixelBuffer::of(layer.get());
        for (const auto& f : o.filters())
            applyFilter(pixels, f, m_filterScale);
        cairo_surface_mark_dirty(layer.get());
    }
    if (const auto& mask = o.mask()) {
        SurfaceHandle coverage = drawMask(t, *mask, parent, *r);
        CairoHandle cr(cairo_create(layer.get()));
        // Multiplies the layer by the coverage's alpha: 0 erases a pixel, 0.5 halves it and the
        // mask's colours play no part.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr.get(), coverage.get(), 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(layer.get());
    // For a cached layer the shared flag makes composite recolour a copy, so the stored pixels
    // stay untransformed. This has to precede the move into the cache, which empties the handle.
    composite(t, layer.get(), *r, ct, o.cacheAsBitmap());
    if (o.cacheAsBitmap()) {
        CachedLayer& c = m_cache[&o];
        c.owner = o.weak_from_this();
        c.version = o.changeVersion();
        c.matrix = m;
        c.rect = *r;
        c.surface = std::move(layer);
        c.pass = m_pass;
    }
}

void Renderer::composite(const Target& t, cairo_surface_t* layer, const IntRect& r, const ColorTransform& ct,
                         bool layerIsShared) {
    // drawObject tests only children, so a root given an invisible transform is stopped here.
    if (invisible(ct)) return;
    SurfaceHandle transformed;
    double alpha = 1;
    if (!ct.isIdentity()) {
        if (alphaOnly(ct)) {
            alpha = ct.alphaMultiplier;
        } else {
            if (layerIsShared) {
                transformed = copyOf(layer);
                layer = transformed.get();
            }
            applyColorTransform(PixelBuffer::of(layer), ct);
            cairo_surface_mark_dirty(layer);
        }
    }
    CairoSave saved(t.cr);
    // The object's matrix was already applied when the layer was drawn, so its pixels are placed
    // one to one.
    cairo_identity_matrix(t.cr);
    cairo_set_source_surface(t.cr, layer, r.x, r.y);
    cairo_paint_with_alpha(t.cr, alpha);
}

} // namespace rt
