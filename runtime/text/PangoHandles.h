// RAII holders for the Pango, GObject and cairo objects the text code keeps.
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace rt {

// Deleters that let std::unique_ptr release C library objects with the function each kind needs;
// unique_ptr does not call them for null.
struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
// Takes over a reference the caller already owns and adds none, so a borrowed object must be
// referenced first.
template <class T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Drops one reference; the list lives on while others hold it.
struct AttrListUnref {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
using AttrListPtr = std::unique_ptr<PangoAttrList, AttrListUnref>;

struct FontDescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

struct FontOptionsDestroy {
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, FontOptionsDestroy>;

struct LayoutIterFree {
    void operator()(PangoLayoutIter* it) const { pango_layout_iter_free(it); }
};
using LayoutIterPtr = std::unique_ptr<PangoLayoutIter, LayoutIterFree>;

} // namespace rt
