/*
 * Cuts the horizontal and vertical axes separately into three bands and crosses them into nine
 * source and destination rectangles. A patch's transform then follows from its two rectangles
 * alone. Sizing an object only sets its scale, and optionally its grid; it does not compute
 * patches.
 */
#include "runtime/assets/NineSlice.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Cuts one axis into three bands: [start, a), [a, b), [b, end) in the source, and the matching
// destination bands for a total length `target`.
struct Bands {
    double src[4];
    double dst[4];
};

// For a length of 100 with the grid from 20 to 80, a target of 200 gives destination edges 0, 20,
// 180, 200. A target of 20 is less than the fixed 40, so both ends are halved and the edges are 0,
// 10, 10, 20. The length must not be negative, as std::clamp needs ordered limits.
Bands bands(double start, double length, double gridStart, double gridLength, double target) {
    double end = start + length;
    double a = std::clamp(gridStart, start, end);
    double b = std::clamp(gridStart + gridLength, a, end);
    double head = a - start, tail = end - b;
    target = std::max(0.0, target);
    double fixed = head + tail;
    double scale = fixed > target && fixed > 0 ? target / fixed : 1.0;
    double dHead = head * scale, dTail = tail * scale;
    return {{start, a, b, end}, {start, start + dHead, start + target - dTail, start + target}};
}

} // namespace

std::array<SlicePatch, 9> NineSlice::layout(const Rectangle& bounds, const Rectangle& grid, double width,
                                            double height) {
    Bands h = bands(bounds.x, bounds.width, grid.x, grid.width, width);
    Bands v = bands(bounds.y, bounds.height, grid.y, grid.height, height);
    std::array<SlicePatch, 9> patches;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePatch& p = patches[row * 3 + col];
            p.source = {h.src[col], v.src[row], h.src[col + 1] - h.src[col], v.src[row + 1] - v.src[row]};
            p.destination = {h.dst[col], v.dst[row], h.dst[col + 1] - h.dst[col],
                             v.dst[row + 1] - v.dst[row]};
        }
    return patches;
}

Matrix NineSlice::patchTransform(const SlicePatch& p) {
    // An empty source band gets scale 0, which avoids a division by zero.
    double sx = p.source.width > 0 ? p.destination.width / p.source.width : 0;
    double sy = p.source.height > 0 ? p.destination.height / p.source.height : 0;
    return {sx, 0, 0, sy, p.destination.x - p.source.x * sx, p.destination.y - p.source.y * sy};
}

void NineSlice::sizeTo(DisplayObject& object, double width, double height) {
    Rectangle b = object.localBounds(true);
    // Empty bounds or a size that is not finite leave the scale as it was, since no usable ratio
    // exists.
    if (b.width <= 0 || b.height <= 0 || !std::isfinite(width) || !std::isfinite(height)) return;
    object.setScaleX(std::max(0.0, width) / b.width);
    object.setScaleY(std::max(0.0, height) / b.height);
}

void NineSlice::sizeTo(DisplayObject& object, const Rectangle& grid, double width, double height) {
    // The grid stays set even when the sizing below returns early.
    object.setScale9Grid(grid);
    sizeTo(object, width, height);
}

} // namespace rt
