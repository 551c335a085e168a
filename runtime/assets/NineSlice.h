// Nine-slice geometry: how an object with a scale grid is cut into nine patches and where each
// patch goes when the object is shown at another size. Corners keep their size, the edge bands
// stretch along one axis and the centre along both.
#pragma once

#include "runtime/core/Matrix.h"
#include "runtime/core/Rectangle.h"

#include <array>

namespace rt {

class DisplayObject;

struct SlicePatch {
    Rectangle source;      // in the object's own space
    Rectangle destination; // in the space of the resized object, its top-left at the bounds' top-left
};

class NineSlice {
public:
    // The nine patches (row by row, top-left first) of content with the given bounds and grid, laid
    // out to width x height. The grid is clipped to the bounds; when the target is smaller than the
    // corners, the corners shrink in proportion. Empty patches have zero size.
    static std::array<SlicePatch, 9> layout(const Rectangle& bounds, const Rectangle& grid, double width,
                                            double height);
    // The transform that maps a patch's source onto its destination.
    static Matrix patchTransform(const SlicePatch& patch);
    // Scales an object (unrotated) so its bounds measure width x height in its parent; with a scale
    // grid set on it, the renderer draws it nine-sliced at that size.
    static void sizeTo(DisplayObject& object, double width, double height);
    // The same after setting the grid (in the object's own space) on it.
    static void sizeTo(DisplayObject& object, const Rectangle& grid, double width, double height);
};

} // namespace rt
