// Draws a display tree into a cairo image surface (premultiplied ARGB32) at any transform: vector
// graphics, bitmaps, text, alpha and colour transforms, masks, filters, nine-slice scaling and
// cached layers for objects with cacheAsBitmap.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/Matrix.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/GraphicsPainter.h"
#include "runtime/render/TextDrawHook.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rt {

class Bitmap;
class DisplayObject;

struct RenderOptions {
    // Maps the root's own space into the target's pixels; the root's own transform, colour transform
    // and alpha are left out, as when drawing an object into a bitmap.
    Matrix matrix;
    ColorTransform colorTransform;
    // Drawing is limited to this rectangle of target pixels.
    std::optional<Rectangle> clip;
    // Smooth every bitmap, whatever its own setting.
    bool smoothBitmaps{false};
    // When not empty, drawing is further limited to these rectangles of target pixels (the damage
    // of a partial redraw); what meets none of them is skipped.
    std::vector<Rectangle> areas;
    // The objects' drawnArea() is current for this matrix (the stage renderer measured it), so it
    // decides what is skipped: it holds descendants' filters, which the plain bounds do not.
    bool cullByDrawnArea{false};
};

struct RenderStats {
    uint64_t layersDrawn{0}; // off-screen layers drawn for filters, masks or caching
    uint64_t cacheHits{0};   // cached layers reused unchanged
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws root and its subtree over the image surface that cr targets.
    void render(cairo_t* cr, const DisplayObject& root, const RenderOptions& options = {});

    void setTextDrawHook(TextDrawHook hook) { m_textHook = std::move(hook); }
    const RenderStats& stats() const { return m_stats; }
    size_t cachedLayerCount() const { return m_cache.size(); }

private:
    enum class Role { Child, Root, Mask };
    struct IntRect {
        int x{0}, y{0}, width{0}, height{0};
        bool operator==(const IntRect&) const = default;
    };
    struct Target {
        cairo_t* cr{nullptr};
        Rectangle clip;      // target pixels that drawing may touch
        Matrix rootToTarget; // the root's space into target pixels
        PaintMode mode{PaintMode::Colour};
        bool smoothBitmaps{false};
        Rectangle whole;                              // the whole target, where cached layers are cut
        const std::vector<Rectangle>* areas{nullptr}; // damaged rectangles within clip, if only those
        bool cullByDrawnArea{false};
        bool meets(const Rectangle& r) const;
    };
    struct CachedLayer {
        std::weak_ptr<const void> owner; // tells a dead object from a new one at the same address
        uint64_t version{0};
        Matrix matrix;
        IntRect rect;
        SurfaceHandle surface;
        uint64_t pass{0};
    };

    void drawObject(Target& t, const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt,
                    Role role);
    void drawContent(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                     const ColorTransform& ct);
    bool drawNineSlice(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                       const ColorTransform& ct);
    void drawOwn(Target& t, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void drawLayered(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                     const ColorTransform& ct);
    void drawBitmap(Target& t, const Bitmap& b, const Matrix& m, const ColorTransform& ct);
    void drawText(Target& t, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    bool drawClipped(Target& t, const DisplayObject& o, const Matrix& own, const Matrix& parent,
                     const ColorTransform& ct);
    Matrix maskParent(const Target& t, const DisplayObject& mask, const Matrix& parent) const;
    SurfaceHandle drawMask(const Target& t, const DisplayObject& mask, const Matrix& parent,
                           const IntRect& r);
    void composite(const Target& t, cairo_surface_t* layer, const IntRect& r, const ColorTransform& ct,
                   bool layerIsShared);
    static std::optional<IntRect> pixelRect(const Rectangle& r);
    // Where o draws under m, as far as culling needs to know.
    static Rectangle drawnBounds(const Target& t, const DisplayObject& o, const Matrix& m);

    TextDrawHook m_textHook;
    RenderStats m_stats;
    std::unordered_map<const DisplayObject*, CachedLayer> m_cache;
    uint64_t m_pass{0};
    double m_filterScale{1};
    Matrix m_worldToRoot;
};

} // namespace rt
