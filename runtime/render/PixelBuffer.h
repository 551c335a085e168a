// A view of premultiplied ARGB32 pixels (an image surface's or a BitmapData's) for pixel operations.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace rt {

struct PixelBuffer {
    uint32_t* data{nullptr};
    int width{0};
    int height{0};
    int stride{0}; // in pixels

    uint32_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
    // Flushes the surface and views its pixels; call cairo_surface_mark_dirty after writing.
    static PixelBuffer of(cairo_surface_t* s) {
        cairo_surface_flush(s);
        return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
                cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                cairo_image_surface_get_stride(s) / 4};
    }
};

} // namespace rt
