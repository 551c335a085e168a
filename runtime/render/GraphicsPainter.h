// Replays the commands of a Graphics through cairo: fills (solid and gradient) and strokes.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/Matrix.h"
#include "runtime/display/Graphics.h"

#include <cairo.h>

namespace rt {

enum class PaintMode { Colour, Coverage };

// Draws g under the device matrix m (which must be invertible) with colours under ct. Coverage
// mode draws every fill and stroke opaque, for masks, which use the shape and not the colour.
void paintGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, const ColorTransform& ct, PaintMode mode);

// When g is one fill and no line, makes its outline under m cr's path, with its fill rule, and
// returns true: a mask of that shape can clip rather than be drawn. Otherwise leaves cr untouched.
bool setFillOutline(cairo_t* cr, const Graphics& g, const Matrix& m);

} // namespace rt
