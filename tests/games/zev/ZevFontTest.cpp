// The embedded fonts by name, from the library's own asset library.
#include "games/zev/utils/ZevFont.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/LibraryFonts.h"
#include "runtime/text/FontRegistry.h"

#include <gtest/gtest.h>

using zev::ZevFont;

namespace {
class ZevFonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(names.loadFolder(KESTROVA_ZEV_ASSETS).ok()); }
    rt::NameSpace names;
};
} // namespace

TEST_F(ZevFonts, TheConstantsNameTheirFacesAcrossTheSpelling) {
    auto kids = ZevFont::getFont(names, ZevFont::FONT_KIDS_PLAIN);
    ASSERT_TRUE(kids);
    EXPECT_EQ(kids->name, "Kids_Plain");
    EXPECT_EQ(kids->family, "Andika");
    auto thin = ZevFont::getFont(names, "VAGRoundedStdThin");
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->name, "VAGRoundedStd_Thin");
    EXPECT_GT(thin->bytes->size(), 1000u);
    // Each call answers a new instance.
    EXPECT_NE(ZevFont::getFont(names, "Kids_Plain"), kids);
}

TEST_F(ZevFonts, AnyOtherNameAnswersNone) {
    EXPECT_EQ(ZevFont::getFont(names, "VAGRoundedStd_Thin"), nullptr); // the asset's name is not a constant
    EXPECT_EQ(ZevFont::getFont(names, "kids_plain"), nullptr);
    EXPECT_EQ(ZevFont::getFont(names, ""), nullptr);
}

TEST(ZevFont, WithoutTheLibraryEvenAConstantAnswersNone) {
    rt::NameSpace empty;
    EXPECT_EQ(ZevFont::getFont(empty, ZevFont::FONT_KIDS_PLAIN), nullptr);
}

TEST_F(ZevFonts, EachAssetDeclaresAFamilyThatNamesItsFace) {
    // The family inside the file, or with its style after it (the legacy family name, which picks
    // that one face even beside the family's other faces).
    for (const char* name : {ZevFont::FONT_KIDS_PLAIN, ZevFont::FONT_VAGROUNDEDSTD_THIN}) {
        auto font = ZevFont::getFont(names, name);
        ASSERT_TRUE(font);
        auto family = rt::registerFontAsset(names, font->name);
        ASSERT_TRUE(family.ok()) << family.error();
        std::string style;
        for (const auto& registered : rt::FontRegistry::shared().fonts())
            if (registered.family == *family) style = registered.style;
        EXPECT_TRUE(font->family == *family || font->family == *family + " " + style)
            << name << ": " << font->family << " against " << *family << " " << style;
    }
}
