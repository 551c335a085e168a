#include "runtime/render/StageRenderer.h"

#include "runtime/core/Debug.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/PixelBuffer.h"

#include <cmath>
#include <fstream>

namespace rt {

namespace {

int pixels(double units, double scale) {
    double v = std::ceil(units * scale - 1e-9);
    return std::isfinite(v) ? int(std::clamp(v, 0.0, double(BitmapData::kMaxSide))) : 0;
}

} // namespace

cairo_surface_t* StageRenderer::render(const Stage& stage, double scale) {
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    int w = pixels(stage.stageWidth(), scale), h = pixels(stage.stageHeight(), scale);
    uint64_t changes = FrameLoop::instance().changes();
    bool sameSize = m_frame && cairo_image_surface_get_width(m_frame.get()) == w &&
                    cairo_image_surface_get_height(m_frame.get()) == h;
    if (m_valid && sameSize && m_stage == &stage && m_scale == scale && m_changes == changes)
        return m_frame.get();

    if (!sameSize) m_frame = makeImageSurface(std::max(w, 1), std::max(h, 1));
    CairoHandle cr(cairo_create(m_frame.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr.get(), ((m_background >> 16) & 0xFF) / 255.0,
                          ((m_background >> 8) & 0xFF) / 255.0, (m_background & 0xFF) / 255.0,
                          (m_background >> 24) / 255.0);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    m_renderer.render(cr.get(), stage, {Matrix::scaling(scale, scale), {}, std::nullopt, false});
    cairo_surface_flush(m_frame.get());

    ++m_renders;
    m_valid = true;
    m_stage = &stage;
    m_scale = scale;
    m_changes = changes;
    return m_frame.get();
}

bool saveStagePng(const Stage& stage, const std::string& path, double scale) {
    StageRenderer renderer;
    PixelBuffer frame = PixelBuffer::of(renderer.render(stage, scale));
    std::vector<uint8_t> png = encodePng(frame.data, frame.width, frame.height, frame.stride);
    std::ofstream out(path, std::ios::binary);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
        debug("saveStagePng: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace rt
