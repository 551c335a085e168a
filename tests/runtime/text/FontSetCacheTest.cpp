// The remembered font sorts give what fontconfig's own sort gives, whatever the size asked for.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using SetPtr = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// Prepares a pattern the way fontconfig requires before a sort: the configuration's rules first,
// then the defaults for what is still unset. The size goes in before both, so that rules depending
// on it can apply.
PatternPtr pattern(const char* families, double pixelSize) {
    PatternPtr p(FcNameParse(reinterpret_cast<const FcChar8*>(families)), &FcPatternDestroy);
    FcPatternAddDouble(p.get(), FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    return p;
}

std::vector<std::string> files(const FcFontSet* set) {
    std::vector<std::string> out;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
        // The string belongs to the pattern, so it is copied. A font without a file still adds an
        // empty entry, which keeps the positions in both lists comparable.
        out.emplace_back(file ? reinterpret_cast<const char*>(file) : "");
    }
    return out;
}

TEST(FontSetCache, SortsMatchFontconfigsOwnForEveryFamilyAndSize) {
    ASSERT_TRUE(FcInit());
    // This set belongs to fontconfig's configuration and must not be destroyed, unlike the sorted
    // sets below, which the caller owns.
    FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_TRUE(system && system->nfont > 0);
    // The same two families in both orders show that the order asked for counts, and a generic
    // name goes through the configuration's aliases.
    for (const char* families : {"Noto Sans,Noto Sans CJK TC", "Noto Sans CJK TC,Noto Sans", "serif"}) {
        for (double size : {12.0, 16.0, 40.0}) {
            auto p = pattern(families, size);
            FcResult result;
            SetPtr own(FcFontSort(nullptr, p.get(), FcTrue, nullptr, &result), &FcFontSetDestroy);
            FcFontSet* sets[] = {system};
            SetPtr remembered(FcFontSetSort(nullptr, sets, 1, p.get(), FcTrue, nullptr, &result),
                              &FcFontSetDestroy);
            ASSERT_TRUE(remembered) << families << " " << size;
            // Compared as ordered lists, because the order decides which font is tried first for a
            // character.
            EXPECT_EQ(files(remembered.get()), files(own.get())) << families << " at " << size;
        }
    }
}

} // namespace
