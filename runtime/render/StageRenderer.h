// Keeps the last rendered frame of a stage and draws again only what changed: the stage queues its
// changed objects, and a frame redraws just the rectangles their old and new areas cover (all of it
// when the size, the transform or the reader of the stage's damage changed).
#pragma once

#include "runtime/core/Matrix.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Stage;

class StageRenderer {
public:
    // The frame is cleared to this unpremultiplied colour before the tree is drawn.
    explicit StageRenderer(uint32_t background = 0xFFFFFFFF) : m_background(background) {}
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // The stage's frame at scale (device pixels per stage unit), its full width and height.
    cairo_surface_t* render(const Stage& stage, double scale = 1);
    // A frame of width x height pixels showing the stage under stageToFrame.
    cairo_surface_t* render(const Stage& stage, int width, int height, const Matrix& stageToFrame);
    // The last frame, or null before the first render.
    cairo_surface_t* frame() const { return m_frame.get(); }
    // Makes the next render() draw everything even when nothing changed.
    void invalidate() { m_valid = false; }
    // Frame pixels the last render() drew: none when it reused the frame, all of it when it drew
    // everything. A shell presents only these.
    const std::vector<Rectangle>& damage() const { return m_damage; }

    uint64_t renderCount() const { return m_renders; }
    uint64_t partialRenderCount() const { return m_partialRenders; }
    Renderer& renderer() { return m_renderer; }

private:
    void clear(cairo_t* cr, const std::vector<Rectangle>& areas) const;

    Renderer m_renderer;
    SurfaceHandle m_frame;
    uint32_t m_background{0xFFFFFFFF};
    bool m_valid{false};
    const Stage* m_stage{nullptr};
    uint64_t m_changes{0};
    Matrix m_matrix;
    std::vector<Rectangle> m_damage;
    uint64_t m_renders{0};
    uint64_t m_partialRenders{0};
};

// Renders the whole stage (its full width and height) at scale and writes it as PNG; false and a
// debug line when the file cannot be written.
bool saveStagePng(const Stage& stage, const std::string& path, double scale = 1);

} // namespace rt
