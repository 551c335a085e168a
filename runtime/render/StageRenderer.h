// Keeps the last rendered frame of a stage and renders again only when something visible changed
// (the frame loop's change counter moved) or the size or scale did.
#pragma once

#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"

#include <cstdint>
#include <string>

namespace rt {

class Stage;

class StageRenderer {
public:
    // The frame is cleared to this unpremultiplied colour before the tree is drawn.
    explicit StageRenderer(uint32_t background = 0xFFFFFFFF) : m_background(background) {}

    // The stage's frame at scale (device pixels per stage unit), rendered only when due.
    cairo_surface_t* render(const Stage& stage, double scale = 1);
    // The last frame, or null before the first render.
    cairo_surface_t* frame() const { return m_frame.get(); }
    // Makes the next render() draw even when nothing changed.
    void invalidate() { m_valid = false; }

    uint64_t renderCount() const { return m_renders; }
    Renderer& renderer() { return m_renderer; }

private:
    Renderer m_renderer;
    SurfaceHandle m_frame;
    uint32_t m_background{0xFFFFFFFF};
    bool m_valid{false};
    const Stage* m_stage{nullptr};
    uint64_t m_changes{0};
    double m_scale{1};
    uint64_t m_renders{0};
};

// Renders the whole stage (its full width and height) at scale and writes it as PNG; false and a
// debug line when the file cannot be written.
bool saveStagePng(const Stage& stage, const std::string& path, double scale = 1);

} // namespace rt
