// Loading asset libraries into the shared name space: registration, hooks, linked classes, errors.
#include "runtime/assets/NameSpace.h"
#include "runtime/assets/Part.h"
#include "runtime/display/Shape.h"
#include "tests/runtime/assets/TestSupport.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {
namespace {

using test::DebugCapture;
using test::sampleFolder;

// A file that cannot be opened gives empty bytes rather than an error.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes the characters without a terminating zero, so XML written in a test loads like a file's
// contents.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Stand-ins for the text, bitmap and sound systems.
struct FakeText : Sprite {
    // Keeps the definition the factory received, so a test can check what was read from the XML.
    TextFieldDef spec;
};
// Shares the asset's bytes through the pointer, without a copy.
struct FakeSound : EventDispatcher {
    std::shared_ptr<const Bytes> bytes;
};

// Without these hooks the name space builds no text, bitmap or sound, so a test that creates media
// calls this first.
void installFakes(NameSpace& ns) {
    ns.factories().textField = [](const TextFieldDef& spec) {
        auto t = std::make_shared<FakeText>();
        t->spec = spec;
        return t;
    };
    ns.factories().bitmap = [](const BitmapAsset& b) {
        auto s = std::make_shared<Shape>();
        // The name carries the asset's own name, which shows that the hook ran and for which
        // asset.
        s->setName("bitmap:" + b.name);
        return s;
    };
    ns.factories().sound = [](const SoundAsset& s) {
        auto sound = std::make_shared<FakeSound>();
        sound->bytes = s.bytes;
        return sound;
    };
}

// The class linked to the slider art: it checks its parts in its class body.
struct Slidr : MovieClip {
    // This initialiser runs while the object is being constructed, before its parts are placed,
    // and so records 0.
    int childrenInConstructor{numChildren()};
    std::shared_ptr<MovieClip> knob;
    std::shared_ptr<FakeText> value;
    // Called once the parts are in place, which makes it the first point where they can be looked
    // up by name.
    void onConstructed() override {
        knob = part<MovieClip>(*this, "knob");
        value = part<FakeText>(*this, "valueText");
    }
};

TEST(AssetsLibrary, LoadsTheSampleFolderWithItsMediaAndLinkedClass) {
    NameSpace ns;
    installFakes(ns);
    ns.registerClass<Slidr>("Slidr");
    LoadResult r = ns.loadFolder(sampleFolder());
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->size(), 10u);
    EXPECT_EQ(ns.kindOf("Walker"), AssetKind::Symbol);
    EXPECT_EQ(ns.kindOf("sky"), AssetKind::Bitmap);
    EXPECT_EQ(ns.kindOf("clickSound"), AssetKind::Sound);
    EXPECT_EQ(ns.kindOf("Heading"), AssetKind::Font);
    EXPECT_EQ(ns.kindOf("Slider"), AssetKind::None); // names are exact, misspellings included

    // The linked class name serves as the name to create, and the result is the registered type
    // instead of a plain clip.
    auto slider = ns.create<Slidr>("Slidr");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->childrenInConstructor, 0);
    ASSERT_TRUE(slider->knob);
    EXPECT_FALSE(slider->knob->mouseChildren());
    // The inner parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(slider->knob->scale9Grid(), (Rectangle{4, 4, 12, 12}));
    ASSERT_TRUE(slider->value);
    const TextFieldDef& spec = slider->value->spec;
    EXPECT_EQ(spec.name, "valueText");
    EXPECT_EQ(spec.text, "0");
    EXPECT_EQ(spec.font, "Heading");
    EXPECT_EQ(spec.color, 0x202020u);
    EXPECT_EQ(spec.align, TextAlign::Right);
    EXPECT_FALSE(spec.selectable);
    EXPECT_EQ(slider->value->y(), 24);

    auto font = ns.font("Heading");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family, "Kestrova Heading");
    EXPECT_TRUE(font->bold);
    // The dereference compares the contents with the file on disk, not two pointers.
    EXPECT_EQ(*font->bytes, readFile(sampleFolder() + "/media/heading.ttf"));

    auto sound = ns.create<FakeSound>("clickSound");
    ASSERT_TRUE(sound);
    EXPECT_EQ(*sound->bytes, readFile(sampleFolder() + "/media/click.wav"));
    auto bitmap = ns.createBitmap("sky");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->name(), "bitmap:sky");
}

TEST(AssetsLibrary, LoadsFromFilesInMemoryRelativeToTheXmlFile) {
    FileMap files;
    for (auto& e : std::filesystem::recursive_directory_iterator(sampleFolder()))
        if (e.is_regular_file())
            files["lib/" + std::filesystem::relative(e.path(), sampleFolder()).generic_string()] =
                readFile(e.path().string());
    NameSpace ns;
    // Media paths in the XML are resolved from the XML file's folder, so media/heading.ttf is
    // found under lib/.
    LoadResult r = ns.loadFiles(files, "lib/library.xml");
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(ns.font("Heading")->bytes->size(), files["lib/media/heading.ttf"].size());
    // Without a registered class the linked symbol is a plain clip that still has its parts.
    DebugCapture debug;
    auto slider = ns.create<MovieClip>("Slidr");
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->getChildByName("knob"));
    EXPECT_TRUE(debug.contains("Slidr"));
}

TEST(AssetsLibrary, FirstDefinitionOfANameWins) {
    NameSpace ns;
    ASSERT_TRUE(ns.loadFolder(sampleFolder()).ok());
    // The capture starts after the first load, so it holds only messages from here on.
    DebugCapture debug;
    // This Knob is 500 wide, so the width checked below tells which definition was used.
    FileMap second{{"library.xml", bytesOf(R"(<library>
        <symbol name="Knob"><frame><shape><path d="M0 0 H500 V5 Z" fill="#FF0000"/></shape></frame></symbol>
        <symbol name="Extra"/>
      </library>)")}};
    LoadResult r = ns.loadFiles(second);
    ASSERT_TRUE(r.ok()) << r.error();
    // A name clash does not fail the load: the clashing symbol is skipped, and the result lists
    // only the names that were added.
    EXPECT_EQ(*r, std::vector<std::string>{"Extra"});
    EXPECT_TRUE(debug.contains("\"Knob\" is already defined"));
    auto knob = ns.createDisplay("Knob");
    EXPECT_NEAR(knob->width(), 21, 1e-9); // the first library's 20-point square with its stroke

    EXPECT_TRUE(ns.registerClass<MovieClip>("Thing"));
    // Classes follow the same rule: the second registration returns false and the first stays in
    // force.
    EXPECT_FALSE(ns.registerClass<Slidr>("Thing"));
    EXPECT_FALSE(std::dynamic_pointer_cast<Slidr>(ns.create("Thing")));
}

TEST(AssetsLibrary, UnknownNamesAndFailingClassesGiveNothing) {
    NameSpace ns;
    ASSERT_TRUE(ns.loadFolder(sampleFolder()).ok());
    DebugCapture debug;
    // The symbol is called Knob, and names are case-sensitive.
    EXPECT_EQ(ns.create("knob"), nullptr);
    EXPECT_TRUE(debug.contains("\"knob\""));
    EXPECT_EQ(ns.create("Heading"), nullptr); // a font is looked up, not created
    EXPECT_EQ(ns.font("Knob"), nullptr);
    // A name of another kind gives null as well: sky is a bitmap, not a sound.
    EXPECT_EQ(ns.createSound("sky"), nullptr);
    // Hooks not installed: the media stays unbuilt and the clip leaves the item out.
    EXPECT_EQ(ns.createBitmap("sky"), nullptr);
    auto walker = ns.create<MovieClip>("Walker");
    // The frame labelled rest places all three items. Only sign can be built without hooks, and
    // the other two do not stop the clip from being created.
    walker->gotoAndStop("rest");
    EXPECT_TRUE(walker->getChildByName("sign"));
    EXPECT_FALSE(walker->getChildByName("picture"));
    EXPECT_FALSE(walker->getChildByName("note"));

    // An exception from onConstructed must not leave create: the caller gets null and the message
    // goes to the debug output.
    struct Throws : MovieClip {
        void onConstructed() override { throw std::runtime_error("broken part"); }
    };
    ns.registerClass<Throws>("Throws");
    EXPECT_EQ(ns.create("Throws"), nullptr);
    EXPECT_TRUE(debug.contains("broken part"));
}

TEST(AssetsLibrary, SymbolsThatPlaceThemselvesAreRefusedNamingTheCycle) {
    // The first case places Loop twice but reports one cycle. In the second, C places itself
    // through its linked class name pkg.C, and the message names only the cycle, not the path from
    // A through B that leads to it.
    struct Case {
        const char* xml;
        const char* cycle;
    } cases[] = {
        {R"(<library><symbol name="Loop"><frame><instance symbol="Loop"/><instance symbol="Loop"/></frame></symbol></library>)",
         "(Loop -> Loop)"},
        {"<library>\n<symbol name=\"A\"><frame><instance symbol=\"B\"/></frame></symbol>\n"
         "<button name=\"B\"><up><instance symbol=\"C\"/></up></button>\n"
         "<symbol name=\"C\" class=\"pkg.C\"><frame/><frame><instance "
         "symbol=\"pkg.C\"/></frame></symbol>\n</library>",
         "(C -> C)"},
        {"<library>\n<symbol name=\"A\"><frame><instance symbol=\"B\"/></frame></symbol>\n"
         "<symbol name=\"B\"><frame><instance symbol=\"A\"/></frame></symbol>\n</library>",
         "(A -> B -> A)"},
    };
    for (const Case& c : cases) {
        NameSpace ns;
        DebugCapture debug;
        LoadResult r = ns.loadFiles({{"library.xml", bytesOf(c.xml)}});
        ASSERT_FALSE(r) << c.xml;
        EXPECT_NE(r.error().find("places itself " + std::string(c.cycle)), std::string::npos) << r.error();
        // The whole library is refused: in the second case A is not part of the cycle, yet it is
        // not registered either.
        EXPECT_FALSE(ns.has("A") || ns.has("Loop"));
    }

    // A cycle closed by a later library is refused there; the first library stays.
    NameSpace ns;
    // B is not defined yet, and the load still succeeds: a symbol may place one that a later
    // library brings.
    ASSERT_TRUE(ns.loadFiles(
        {{"one.xml",
          bytesOf(R"(<library><symbol name="A"><frame><instance symbol="B"/></frame></symbol></library>)")}},
        "one.xml"));
    LoadResult second = ns.loadFiles(
        {{"two.xml",
          bytesOf(
              "<library>\n<symbol name=\"B\"><frame><instance symbol=\"A\"/></frame></symbol></library>")}},
        "two.xml");
    ASSERT_FALSE(second);
    // The cycle is reported from the symbol being added, with the line in its own file.
    EXPECT_EQ(second.error(), "two.xml:2: symbol \"B\" places itself (B -> A -> B)");
    EXPECT_TRUE(ns.has("A"));
    EXPECT_FALSE(ns.has("B"));
}

TEST(AssetsLibrary, AWideTreeOfDistinctSymbolsBuildsABoundedNumberOfObjects) {
    // S0 places S1 twice, S1 places S2 twice, ...: 2^24 objects, without any cycle.
    std::string xml = "<library>";
    // Makes S0 to S23, each placing the next one twice. The load accepts them, since the limit
    // applies when objects are built.
    for (int i = 0; i < 24; ++i)
        xml += "<symbol name=\"S" + std::to_string(i) + "\"><frame><instance symbol=\"S" +
               std::to_string(i + 1) + "\"/><instance symbol=\"S" + std::to_string(i + 1) +
               "\"/></frame></symbol>";
    // S24 is empty and ends the doubling.
    xml += "<symbol name=\"S24\"/></library>";
    NameSpace ns;
    ASSERT_TRUE(ns.loadFiles({{"library.xml", bytesOf(xml)}}));
    DebugCapture debug;
    // Reaching the limit does not fail the creation: an object is still returned and the limit is
    // reported.
    EXPECT_TRUE(ns.createDisplay("S0"));
    EXPECT_TRUE(debug.contains("builds more than 100000 symbols"));
    // The bound holds per creation: the next one builds again.
    auto small = std::dynamic_pointer_cast<DisplayObjectContainer>(ns.createDisplay("S22"));
    ASSERT_TRUE(small);
    // S22 needs 1 + 2 + 4 = 7 symbols, far below the limit. If the count carried over from S0, its
    // children would be missing.
    EXPECT_EQ(small->numChildren(), 2);
}

TEST(AssetsLibrary, MalformedLibraryIsRefusedWithFileAndLineAndRegistersNothing) {
    struct Case {
        const char* body; // goes after a valid symbol on line 2
        int line;
        const char* message;
    };
    // The x value in the third case ends in the letter O: a number followed by other characters is
    // refused, not cut short.
    const Case cases[] = {
        {"<symbol name=\"B\"><frame><instance symbol=\"Early\"", 4,
         ""}, // not well-formed: found at the next line
        {"<symbl name=\"B\"/>", 3, "unknown element <symbl>"},
        {"<symbol name=\"B\">\n<frame>\n<instance symbol=\"Early\" x=\"1O\"/></frame></symbol>", 5,
         "x=\"1O\""},
        {"<symbol name=\"Early\"/>", 3, "defined twice"},
        {"<symbol name=\"B\"><frame><shape><path d=\"M0 0 A 5 5 0 0 1 10 10\"/></shape></frame></symbol>", 3,
         "arcs"},
        {"<symbol name=\"B\"><frame><shape><path d=\"M0 0 L10\"/></shape></frame></symbol>", 3, "path d"},
        {"<symbol name=\"B\"><frame><instance/></frame></symbol>", 3, "symbol attribute"},
        {"<symbol name=\"B\"><frame><instance id=\"1\" symbol=\"x\"/><image id=\"1\" "
         "bitmap=\"y\"/></frame></symbol>",
         3, "id 1"},
        {"<symbol name=\"B\"><frame><text align=\"middle\"/></frame></symbol>", 3, "align"},
        {"<symbol name=\"B\"><frame><shape><path d=\"M0 0\" fill=\"red\"/></shape></frame></symbol>", 3,
         "colour"},
        {"<symbol name=\"B\" scale9=\"0 0 -1 4\"/>", 3, "scale9"},
        {"<button name=\"B\"><over/></button>", 3, "<up>"},
        {"<bitmap name=\"B\" file=\"missing.png\"/>", 3, "missing.png"},
        {"<sound name=\"B\" file=\"../outside.wav\"/>", 3, "leaves the library folder"},
        {"<font name=\"B\"/>", 3, "file attribute"},
        {"<symbol name=\"B\">\n<frame><shape><path d=\"M0 0 L9 9\" stroke=\"#000000\" stroke-dasharray=\"2 "
         "2\"/></shape></frame></symbol>",
         4, "unknown attribute stroke-dasharray on <path>"},
        {"<symbol name=\"B\" colour=\"#FF0000\"/>", 3, "unknown attribute colour on <symbol>"},
        {"<symbol name=\"B\"><frame><shape><path d=\"M0 0 L9 9 Z\" fill=\"#000000\" "
         "fill-rule=\"winding\"/></shape></frame></symbol>",
         3, "fill-rule must be evenodd or nonzero"},
    };
    for (const Case& c : cases) {
        std::string xml = std::string("<library>\n<symbol name=\"Early\"/>\n") + c.body + "\n</library>\n";
        // A new name space and capture for each case keep names and messages of earlier cases out
        // of the checks.
        NameSpace ns;
        DebugCapture debug;
        LoadResult r = ns.loadFiles({{"bad.xml", bytesOf(xml)}}, "bad.xml");
        EXPECT_FALSE(r.ok()) << c.body;
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // error begins with the file and line.
        EXPECT_EQ(r.error().rfind("bad.xml:" + std::to_string(c.line) + ":", 0), 0u) << r.error();
        EXPECT_NE(r.error().find(c.message), std::string::npos) << r.error();
        // Early is valid and comes before the error, but a library is registered as a whole or not
        // at all.
        EXPECT_FALSE(ns.has("Early")) << c.body;
        // The error is returned and also written to the debug output.
        EXPECT_FALSE(debug.lines().empty());
    }
    NameSpace ns;
    LoadResult missing = ns.loadFolder(sampleFolder(), "nothere.xml");
    EXPECT_FALSE(missing.ok());
    // A missing XML file is reported under its own name.
    EXPECT_EQ(missing.error().rfind("nothere.xml:", 0), 0u);
}

} // namespace
} // namespace rt
