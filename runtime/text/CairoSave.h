// Saves a cairo context's state for one scope and restores it at the scope's end, on every way out.
// It lives in the text layer, the lowest that draws with cairo, so text and render both use it.
#pragma once

#include <cairo.h>

namespace rt {

class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
    ~CairoSave() { cairo_restore(m_cr); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* m_cr;
};

} // namespace rt
