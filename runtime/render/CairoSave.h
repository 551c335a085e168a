// Saves a cairo context's state for one scope and restores it at the scope's end, on every way out.
// Header-only and cairo-only, so the text layer uses it too.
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
