// BitmapData::draw lives with the renderer it uses, so the display layer stays free of cairo.
#include "runtime/display/BitmapData.h"

#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"

namespace rt {

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& colorTransform,
                      std::optional<Rectangle> clip, bool smoothing) {
    if (m_pixels.empty()) return;
    SurfaceHandle surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()),
                                            CAIRO_FORMAT_ARGB32, m_width, m_height, strideBytes()));
    {
        CairoHandle cr(cairo_create(surface.get()));
        Renderer renderer;
        RenderOptions options;
        options.matrix = matrix;
        options.colorTransform = colorTransform;
        options.clip = clip;
        options.smoothBitmaps = smoothing;
        renderer.render(cr.get(), source, options);
    }
    cairo_surface_flush(surface.get());
    // Drawing over opaque pixels keeps them opaque, so an opaque bitmap needs no fix-up.
    markChanged();
}

} // namespace rt
