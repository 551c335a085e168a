// Draws a text field in its own coordinates: background, text with its formats clipped to the box
// and scrolled by scrollV, the selection and caret while focused, then the border.
#pragma once

#include <cairo.h>

namespace rt {

class TextField;

void drawTextField(cairo_t* cr, const TextField& field);

} // namespace rt
