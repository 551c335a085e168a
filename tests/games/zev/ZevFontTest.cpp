// The embedded fonts by name, from the library's own asset library.
#include "games/zev/utils/ZevFont.h"
#include "runtime/assets/NameSpace.h"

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
