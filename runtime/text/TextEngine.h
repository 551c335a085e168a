// The Pango context every text field lays out with: its own cairo font map, 72 dpi (1 pt = 1 px),
// metrics unhinted and glyph positions unrounded, so measurements match at every scale and machine.
// One per process, in the runtime library, because the fontconfig set it reads is process-wide.
#pragma once

#include "runtime/text/PangoHandles.h"

#include <cstdint>
#include <string>

namespace rt {

class TextEngine {
public:
    static TextEngine& shared();

    PangoContext* context() const { return m_context.get(); }
    // Bumped whenever the font set changes; layouts made before are rebuilt.
    uint64_t fontGeneration() const { return m_fontGeneration; }
    // Makes the font map re-read fontconfig after fonts were added.
    void fontsChanged();

    // The family list that shows any text: the requested family first, then Noto Sans for Latin and
    // Noto Sans CJK TC for traditional Chinese.
    static std::string familyList(const std::string& requested);

    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

private:
    TextEngine();

    GObjectPtr<PangoFontMap> m_fontMap;
    GObjectPtr<PangoContext> m_context;
    uint64_t m_fontGeneration{1};
};

} // namespace rt
