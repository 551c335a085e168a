// Creation of the shared Pango context and the font fallback list.
#include "runtime/text/TextEngine.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cctype>

namespace rt {

// Sets up one font map and context on first use and hands the same engine to each caller. After a
// font change, fontsChanged refreshes both and raises the generation, which tells holders of older
// layouts to rebuild.
TextEngine& TextEngine::shared() {
    static TextEngine engine;
    return engine;
}

TextEngine::TextEngine() {
    m_fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    m_context.reset(pango_font_map_create_context(m_fontMap.get()));
    pango_cairo_context_set_resolution(m_context.get(), 72);
    FontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context.get(), options.get());
    pango_context_set_round_glyph_positions(m_context.get(), FALSE);
}

void TextEngine::fontsChanged() {
    // The font map must forget its old fonts before the context is told to lay out anew.
    if (PANGO_IS_FC_FONT_MAP(m_fontMap.get()))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_fontMap.get()));
    pango_context_changed(m_context.get());
    ++m_fontGeneration;
}

std::string TextEngine::familyList(const std::string& requested) {
    static constexpr const char* fallbacks[] = {"Noto Sans", "Noto Sans CJK TC"};
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::string list = requested;
    // Commas around both sides make whole names match: a request for "Noto Sans CJK TC" does not
    // count as "Noto Sans", which is still added.
    std::string have = "," + lower(requested) + ",";
    for (const char* f : fallbacks) {
        if (have.find("," + lower(f) + ",") != std::string::npos) continue;
        // Without this, an empty request would begin the list with a comma.
        if (!list.empty()) list += ",";
        list += f;
    }
    return list;
}

} // namespace rt
