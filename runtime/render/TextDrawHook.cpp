/*
 * Recognises a text field by dynamic_cast and hands it to drawTextField, so the renderer needs
 * only the two callbacks.
 */
#include "runtime/render/TextDrawHook.h"

#include "runtime/text/TextField.h"
#include "runtime/text/TextFieldPainter.h"

namespace rt {

TextDrawHook defaultTextDrawHook() {
    // The unchecked static_cast in the painter relies on the test: draw may be called only for an
    // object that accepts returned true for.
    return {[](const DisplayObject& o) { return dynamic_cast<const TextField*>(&o) != nullptr; },
            [](cairo_t* cr, const DisplayObject& o) { drawTextField(cr, static_cast<const TextField&>(o)); }};
}

} // namespace rt
