// Conversions between the runtime's matrix and colours and cairo's.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/Matrix.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

inline cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// cairo refuses (and stays in an error state after) a singular or non-finite matrix.
inline bool usableMatrix(const Matrix& m) {
    double det = m.determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

struct Rgba {
    double r{0}, g{0}, b{0}, a{1};
};

// An 0xRRGGBB colour at alpha 0..1 under a colour transform; colour channels go through
// ColorTransform::apply so a flat colour comes out exactly as the transform gives it.
inline Rgba transformedColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
    uint32_t c = ct.apply(0xFF000000 | (rgb & 0xFFFFFF));
    double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    a = std::clamp((a * 255 * ct.alphaMultiplier + ct.alphaOffset) / 255, 0.0, 1.0);
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, a};
}

} // namespace rt
