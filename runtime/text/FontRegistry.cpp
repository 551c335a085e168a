// Registration of font files with fontconfig.
#include "runtime/text/FontRegistry.h"

#include "runtime/core/Debug.h"
#include "runtime/text/TextEngine.h"

#include <fontconfig/fontconfig.h>
// fcfreetype.h needs fontconfig.h first.
#include <fontconfig/fcfreetype.h>

#include <memory>
#include <strings.h>

namespace rt {

namespace {
struct PatternDestroy {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
std::string patternString(FcPattern* p, const char* key) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, key, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}
} // namespace

FontRegistry& FontRegistry::shared() {
    static FontRegistry registry;
    return registry;
}

std::optional<std::string> FontRegistry::registerFile(const std::string& path) {
    for (const RegisteredFont& f : m_fonts)
        if (f.path == path) return f.family;
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    int count = 0;
    std::unique_ptr<FcPattern, PatternDestroy> pattern(FcFreeTypeQuery(file, 0, nullptr, &count));
    std::string family = pattern ? patternString(pattern.get(), FC_FAMILY) : std::string();
    if (family.empty()) {
        debug("FontRegistry: not a readable font file: " + rt::quoted(path));
        return std::nullopt;
    }
    if (!FcConfigAppFontAddFile(nullptr, file)) {
        debug("FontRegistry: fontconfig refused the font file: " + rt::quoted(path));
        return std::nullopt;
    }
    m_fonts.push_back({family, patternString(pattern.get(), FC_STYLE), path});
    TextEngine::shared().fontsChanged();
    return family;
}

bool FontRegistry::hasFamily(const std::string& family) const {
    for (const RegisteredFont& f : m_fonts)
        if (strcasecmp(f.family.c_str(), family.c_str()) == 0) return true;
    return false;
}

} // namespace rt
