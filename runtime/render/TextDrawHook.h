// How the renderer draws text fields: the text layer supplies a test for "this is a text field" and
// a painter that draws one in its own coordinates on the current cairo transform.
#pragma once

#include <cairo.h>

#include <functional>

namespace rt {

class DisplayObject;

struct TextDrawHook {
    std::function<bool(const DisplayObject&)> accepts;
    std::function<void(cairo_t*, const DisplayObject&)> draw;
    explicit operator bool() const { return accepts && draw; }
};

// The hook that draws the runtime's own text fields.
TextDrawHook defaultTextDrawHook();

} // namespace rt
