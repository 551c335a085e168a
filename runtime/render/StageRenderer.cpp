/*
 * Keeps the last frame of a stage and redraws only what changed since. A call returns that frame
 * untouched while the change counter, size, matrix and stage all match. Otherwise the queued
 * damage is merged into rectangles that are cleared and drawn again, or the whole frame is, when
 * there is no usable damage or too much of it. The returned surface stays owned by the renderer,
 * and a later call may overwrite or replace it.
 */
#include "runtime/render/StageRenderer.h"

#include "runtime/core/Debug.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/PixelBuffer.h"
#include "runtime/render/StageDamage.h"

#include <cmath>
#include <fstream>

namespace rt {

namespace {

// The small subtraction absorbs rounding noise: 100.0000000001 gives 100, not 101.
int pixels(double units, double scale) {
    double v = std::ceil(units * scale - 1e-9);
    return std::isfinite(v) ? int(std::clamp(v, 0.0, double(BitmapData::kMaxSide))) : 0;
}

} // namespace

// Above this share of the frame, one full redraw costs less than clipping to the pieces.
constexpr double kPartialShare = 0.6;
// Damage is drawn as at most this many rectangles.
constexpr size_t kMaxAreas = 8;

cairo_surface_t* StageRenderer::render(const Stage& stage, double scale) {
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    return render(stage, pixels(stage.stageWidth(), scale), pixels(stage.stageHeight(), scale),
                  Matrix::scaling(scale, scale));
}

cairo_surface_t* StageRenderer::render(const Stage& stage, int w, int h, const Matrix& stageToFrame) {
    w = std::clamp(w, 1, BitmapData::kMaxSide);
    h = std::clamp(h, 1, BitmapData::kMaxSide);
    // Read before drawing, so a change made meanwhile leaves the counters unequal and the next
    // call redraws.
    uint64_t changes = FrameLoop::instance().changes();
    bool sameSize = m_frame && cairo_image_surface_get_width(m_frame.get()) == w &&
                    cairo_image_surface_get_height(m_frame.get()) == h;
    bool same = m_valid && sameSize && m_stage == &stage && m_matrix == stageToFrame;
    m_damage.clear();
    if (same && m_changes == changes) return m_frame.get();

    Rectangle frameRect{0, 0, double(w), double(h)};
    double filterScale = std::sqrt(std::abs(stageToFrame.determinant()));
    // Damage is relative to the frame already held, so it is of use only if that frame still fits.
    std::optional<StageDamage> queued = same ? stage.takeDamage(this) : std::nullopt;
    bool partial = false;
    if (queued) {
        m_damage = mergeAreas(damagedAreas(stage, *queued, stageToFrame, filterScale), frameRect, kMaxAreas);
        double share = 0;
        for (const Rectangle& r : m_damage)
            share += r.width * r.height / (frameRect.width * frameRect.height);
        // In an 800 by 600 frame, a 400 by 600 area has share 0.5 and is drawn alone; 600 by 600
        // has 0.75 and redraws everything.
        partial = share <= kPartialShare;
        // The changes touched nothing inside the frame; storing the counter lets the next call
        // return early.
        if (m_damage.empty()) {
            m_changes = changes;
            return m_frame.get();
        }
    }
    if (!partial) {
        stage.startDamage(this);
        measureDrawnAreas(stage, stageToFrame, filterScale, true);
        m_damage = {frameRect};
    }

    if (!sameSize) m_frame = makeImageSurface(w, h);
    CairoHandle cr(cairo_create(m_frame.get()));
    clear(cr.get(), m_damage);
    RenderOptions options;
    options.matrix = stageToFrame;
    if (partial) options.areas = m_damage;
    options.cullByDrawnArea = true;
    m_renderer.render(cr.get(), stage, options);
    cairo_surface_flush(m_frame.get());

    ++m_renders;
    if (partial) ++m_partialRenders;
    m_valid = true;
    m_stage = &stage;
    m_matrix = stageToFrame;
    m_changes = changes;
    return m_frame.get();
}

void StageRenderer::clear(cairo_t* cr, const std::vector<Rectangle>& areas) const {
    // SOURCE replaces the old pixels, where OVER would blend a translucent background onto them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((m_background >> 16) & 0xFF) / 255.0, ((m_background >> 8) & 0xFF) / 255.0,
                          (m_background & 0xFF) / 255.0, (m_background >> 24) / 255.0);
    for (const Rectangle& r : areas)
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

bool saveStagePng(const Stage& stage, const std::string& path, double scale) {
    StageRenderer renderer;
    // frame points into the renderer's surface, so renderer must live until the encoding is done.
    PixelBuffer frame = PixelBuffer::of(renderer.render(stage, scale));
    std::vector<uint8_t> png = encodePng(frame.data, frame.width, frame.height, frame.stride);
    std::ofstream out(path, std::ios::binary);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
        debug("saveStagePng: cannot write " + rt::quoted(path));
        return false;
    }
    return true;
}

} // namespace rt
