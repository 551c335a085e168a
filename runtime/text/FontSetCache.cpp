// Fontconfig's sort of every installed font against a pattern, remembered for the process.
//
// Pango sorts the whole font set for every new combination of families, style and size it lays
// text out with, and sorting several hundred fonts costs about a millisecond each time; the
// shelf's first frame alone asks for over a dozen. The order depends on the families, the style
// and the language, not on the size (every font the fallback lists name is scalable), so sorts
// are remembered under the pattern without its size and resolution, and for the fonts offered:
// adding an application font offers other fonts and so sorts anew. The definition here
// takes the place of fontconfig's for the whole process (the runtime library is searched before
// fontconfig), which is what the cache is for: Pango's font map calls it, from its own threads too.
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <dlfcn.h>

namespace {

using SortFunction = FcFontSet* (*)(FcConfig*, FcFontSet**, int, FcPattern*, FcBool, FcCharSet**, FcResult*);

struct FontSetDestroy {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

struct SortKey {
    FcConfig* config;
    std::vector<FcPattern*>
        fonts; // the fonts offered, in their order; Pango gives new sets of the same fonts
    bool trim;
    std::string pattern;
    auto operator<=>(const SortKey&) const = default;
};

struct SortCache {
    std::mutex mutex;
    std::map<SortKey, std::unique_ptr<FcFontSet, FontSetDestroy>> sorts;
};

SortCache& cache() {
    static SortCache* c = new SortCache; // outlives every font map, whose threads may still sort
    return *c;
}

SortFunction fontconfigSort() {
    static SortFunction real = reinterpret_cast<SortFunction>(dlsym(RTLD_NEXT, "FcFontSetSort"));
    return real;
}

std::string sizeFreeName(FcPattern* p) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> copy(FcPatternDuplicate(p), &FcPatternDestroy);
    for (const char* element : {FC_SIZE, FC_PIXEL_SIZE, FC_DPI, FC_SCALE})
        FcPatternDel(copy.get(), element);
    FcChar8* name = FcNameUnparse(copy.get());
    std::string text = name ? reinterpret_cast<const char*>(name) : "";
    FcStrFree(name);
    return text;
}

FcFontSet* copyOf(const FcFontSet* set) {
    FcFontSet* out = FcFontSetCreate();
    for (int i = 0; i < set->nfont; ++i) {
        FcPatternReference(set->fonts[i]);
        if (!FcFontSetAdd(out, set->fonts[i])) FcPatternDestroy(set->fonts[i]);
    }
    return out;
}

} // namespace

extern "C" __attribute__((visibility("default"))) FcFontSet* FcFontSetSort(FcConfig* config, FcFontSet** sets,
                                                                           int nsets, FcPattern* pattern,
                                                                           FcBool trim, FcCharSet** csp,
                                                                           FcResult* result) {
    SortFunction real = fontconfigSort();
    if (!real) {
        if (result) *result = FcResultNoMatch;
        return nullptr;
    }
    // The coverage a caller asks for belongs to one sort; such calls are not remembered.
    if (csp || !pattern || !sets || nsets <= 0) return real(config, sets, nsets, pattern, trim, csp, result);
    SortKey key{config, {}, trim != FcFalse, sizeFreeName(pattern)};
    for (int i = 0; i < nsets; ++i) {
        if (sets[i]) key.fonts.insert(key.fonts.end(), sets[i]->fonts, sets[i]->fonts + sets[i]->nfont);
        key.fonts.push_back(nullptr);
    }

    SortCache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        if (auto it = c.sorts.find(key); it != c.sorts.end()) {
            if (result) *result = FcResultMatch;
            return copyOf(it->second.get());
        }
    }
    FcFontSet* sorted = real(config, sets, nsets, pattern, trim, nullptr, result);
    if (!sorted) return nullptr;
    std::lock_guard lock(c.mutex);
    c.sorts.emplace(std::move(key), std::unique_ptr<FcFontSet, FontSetDestroy>(copyOf(sorted)));
    return sorted;
}
