// Owning holders for cairo objects, so every context, surface and pattern is released exactly once.
#pragma once

#include <cairo.h>

#include <memory>

namespace rt {

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using CairoHandle = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfaceHandle = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, CairoDeleter>;

// A cleared premultiplied ARGB32 surface of the given size.
inline SurfaceHandle makeImageSurface(int width, int height) {
    return SurfaceHandle(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

} // namespace rt
