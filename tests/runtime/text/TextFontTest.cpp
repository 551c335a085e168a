// Run-time font registration and the fallback family list.
#include "TextTestSupport.h"

#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextEngine.h"
#include "runtime/text/TextLayout.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using rt::test::DebugCapture;

TEST(TextFont, FamilyListEndsInTheFallbacks) {
    EXPECT_EQ(rt::TextEngine::familyList("Brand Face"), "Brand Face,Noto Sans,Noto Sans CJK TC");
    // A fallback that is already the family asked for is not added twice. The comparison ignores
    // case, and the caller's spelling is kept.
    EXPECT_EQ(rt::TextEngine::familyList("noto sans"), "noto sans,Noto Sans CJK TC");
    // An empty name adds no empty entry in front of the fallbacks.
    EXPECT_EQ(rt::TextEngine::familyList(""), "Noto Sans,Noto Sans CJK TC");
}

TEST(TextFont, RegisteringAFileNamesItsFamily) {
    const fs::path source = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    if (!fs::exists(source)) GTEST_SKIP() << "fonts-noto-core is not installed";
    fs::path dir = fs::temp_directory_path() / ("kestrova-font-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The file name says nothing of the family, so the name returned has to come from the font's
    // own data.
    fs::path copy = dir / "LibraryFont.ttf";
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);

    rt::FontRegistry& registry = rt::FontRegistry::shared();
    // The registry and the engine are shared by the whole process, so the test compares with the
    // values found here and not with fixed ones.
    uint64_t generation = rt::TextEngine::shared().fontGeneration();
    EXPECT_EQ(registry.registerFile(copy.string()), "Noto Sans");
    // The generation has to grow when a font is added, as it is the sign that the font set has
    // changed.
    EXPECT_GT(rt::TextEngine::shared().fontGeneration(), generation);
    EXPECT_TRUE(registry.hasFamily("noto sans"));
    size_t count = registry.fonts().size();
    EXPECT_EQ(registry.registerFile(copy.string()), "Noto Sans"); // again: no second entry
    EXPECT_EQ(registry.fonts().size(), count);
    EXPECT_EQ(registry.fonts().back().path, copy.string());
    EXPECT_EQ(registry.fonts().back().style, "Bold");
    // fontconfig holds it among the process's application fonts.
    bool inFontconfig = false;
    // Application fonts are a set of their own in fontconfig, apart from the system fonts, so an
    // installed Noto Sans can't make this pass.
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            inFontconfig |= copy.string() == reinterpret_cast<const char*>(file);
    }
    EXPECT_TRUE(inFontconfig);

    // Fields laid out before the font set changed are laid out again.
    rt::TextField f;
    f.setText("measured");
    // Kept only to compare addresses; the layout behind it may be gone once the font set changes.
    const rt::TextLayout* before = &f.layout();
    fs::path again = dir / "Again.ttf";
    fs::copy_file(source, again, fs::copy_options::overwrite_existing);
    // The same font under a new path still counts as a change of the font set, so the next
    // layout() call must build a new layout.
    registry.registerFile(again.string());
    EXPECT_NE(&f.layout(), before);
    fs::remove_all(dir);
}

TEST(TextFont, BadFontFilesAreRefusedWithADebugLine) {
    DebugCapture debug;
    fs::path junk = fs::temp_directory_path() / ("kestrova-junk-" + std::to_string(::getpid()) + ".ttf");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before it is registered.
    std::ofstream(junk) << "not a font";
    EXPECT_EQ(rt::FontRegistry::shared().registerFile(junk.string()), std::nullopt);
    // A missing file is refused in the same way as an unreadable one: no family and no exception.
    EXPECT_EQ(rt::FontRegistry::shared().registerFile("/nonexistent/font.otf"), std::nullopt);
    EXPECT_TRUE(debug.contains("not a readable font file"));
    EXPECT_FALSE(rt::FontRegistry::shared().hasFamily("not a font"));
    fs::remove(junk);
}

TEST(TextFont, FontBytesRegisterOnceAndTheirFamilyIsListed) {
    const fs::path source = "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf";
    if (!fs::exists(source)) GTEST_SKIP() << "fonts-noto-mono is not installed";
    std::ifstream in(source, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    rt::FontRegistry& registry = rt::FontRegistry::shared();
    EXPECT_EQ(registry.registerBytes(bytes, "font1_2"), "Noto Sans Mono");
    const std::size_t count = registry.fonts().size();
    // Fonts given as bytes are recognised by their content: another name for the same bytes
    // returns the same family and adds no entry.
    EXPECT_EQ(registry.registerBytes(bytes, "font1_2_ce"), "Noto Sans Mono") << "the same bytes again";
    EXPECT_EQ(registry.fonts().size(), count);
    const auto families = registry.families();
    // The family must be listed exactly once, even after two registrations.
    EXPECT_EQ(std::count(families.begin(), families.end(), "Noto Sans Mono"), 1);
    EXPECT_TRUE(registry.hasFamily("Noto Sans Mono"));

    // A field in that family is laid out in it.
    rt::TextField f;
    rt::TextFormat format;
    format.font = "Noto Sans Mono";
    f.setDefaultTextFormat(format);
    f.setText("iiii");
    rt::TextField wide;
    wide.setText("iiii");
    // The other field keeps the default format. A monospaced font gives a narrow i the same
    // advance as any other letter, so the greater width shows that the registered font was really
    // used.
    EXPECT_GT(f.textWidth(), wide.textWidth()) << "a monospaced i is wider";

    // Created only now, so it captures just the lines of the two bad registrations.
    DebugCapture debug;
    EXPECT_EQ(registry.registerBytes({'n', 'o', 'p', 'e'}, "junk"), std::nullopt);
    EXPECT_EQ(registry.registerBytes({}, "empty"), std::nullopt);
    // The debug line quotes the name passed in, as unreadable bytes have no family to report.
    EXPECT_TRUE(debug.contains("\"junk\""));
    // A refused font leaves the registry as it was.
    EXPECT_EQ(registry.fonts().size(), count);
}

} // namespace
