// The module loader on real bundles: the test module in two editions, signed with the build's key.
#include "runtime/modules/ModuleLoader.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/LibraryFonts.h"
#include "runtime/modules/ModuleServices.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// These tests run real module bundles through ModuleLoader and look at the outcome from outside:
// the event, the created document and the names left in the name space. A load only starts in
// load() or loadBytes(); its result arrives when the virtual clock next advances, so loadInto()
// adds its listeners, starts the load, then advances. The fixture's name space is shared by all
// loads of one test, so their order decides which bundle owns a name. The test document shows its
// title and instance count in text fields, which is how the tests tell editions and copies of the
// code apart.
rt::Bytes readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string publicKey() {
    // Reading with >> stops at white space, so a line end in the file stays out of the key. If the
    // file cannot be opened the text stays empty, and keyFromHex() then gives an empty key.
    std::ifstream in(TEST_PUBLIC_KEY_FILE);
    std::string hex;
    in >> hex;
    return hex;
}

class ModuleLoaderTest : public ::testing::Test {
protected:
    ModuleLoaderTest() { rt::installStandardFactories(names); }

    // Loads and waits for the outcome: the document, or null when the load failed.
    std::shared_ptr<rt::DisplayObject> load(const std::function<void(rt::ModuleLoader&)>& start,
                                            const fs::path& appFolder = TEST_BUNDLE_DIR) {
        return loadInto(target, start, appFolder);
    }
    // The loader lives only for this call, while the returned document is shared and outlives it.
    // Width and height are copied out on success alone, so after a failed load they still hold the
    // values of an earlier one.
    std::shared_ptr<rt::DisplayObject> loadInto(rt::ModuleTarget& into,
                                                const std::function<void(rt::ModuleLoader&)>& start,
                                                const fs::path& appFolder = TEST_BUNDLE_DIR) {
        rt::ModuleLoader loader(into, {appFolder.string(), rt::keyFromHex(publicKey())});
        bool completed = false, failed = false;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { completed = true; });
        loader.addEventListener(rt::TextEvent::IO_ERROR, [&](rt::Event&) { failed = true; });
        start(loader);
        EXPECT_FALSE(completed || failed) << "the outcome must come on a later turn";
        clock.advance(0);
        // Exactly one of the two events must have come: this fails when both arrived and also when
        // neither did.
        EXPECT_NE(completed, failed);
        if (completed) {
            width = loader.width();
            height = loader.height();
        }
        return completed ? loader.content() : nullptr;
    }

    // Gives an empty string when the document is no container or has no such text field, so a
    // match with a non-empty text also proves that the part exists.
    static std::string text(const rt::DisplayObject& doc, const char* part) {
        auto* clip = dynamic_cast<const rt::DisplayObjectContainer*>(&doc);
        auto field = clip ? clip->getChild<rt::TextField>(part) : nullptr;
        return field ? field->text() : "";
    }

    rt::VirtualClock clock;
    // The order of these members matters: the scope refers to the clock and the target to the
    // names, so each is declared after what it uses and destroyed before it.
    rt::ClockScope scope{clock};
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    double width{0}, height{0};
    const fs::path en = fs::path(TEST_BUNDLE_DIR) / "kestrovaTest.kmod";
    const fs::path zh = fs::path(TEST_BUNDLE_DIR) / "kestrovaTest_ce.kmod";
};

TEST_F(ModuleLoaderTest, LoadsByPathAndByBytesAndCreatesTheDocument) {
    auto doc = load([&](rt::ModuleLoader& l) { l.load(en.string()); });
    ASSERT_TRUE(doc);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(text(*doc, "title"), "Test module");
    // ContentDocument is not a base of DisplayObject; the cast goes sideways through the object's
    // real class, which derives from both. It works only if the test program and the module agree
    // on the type information.
    auto* contract = dynamic_cast<rt::ContentDocument*>(doc.get());
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->initForm(), rt::ContentDocument::InitForm::NoParameter);

    auto zhDoc = load([&](rt::ModuleLoader& l) { l.loadBytes(readBytes(zh)); });
    ASSERT_TRUE(zhDoc);
    EXPECT_EQ(text(*zhDoc, "title"), "測試模組");
    EXPECT_TRUE(names.createSound("kestrovaTest_ping_ce"));
}

TEST_F(ModuleLoaderTest, TheModuleIsGivenTheInstalledServices) {
    auto clipboard = std::make_shared<rt::MemoryClipboard>();
    {
        // The module's entry point writes its package on the clipboard while the load runs. load()
        // returns after the outcome, so the whole load falls inside the scope.
        rt::ModuleServicesScope installed({clipboard, nullptr, nullptr});
        ASSERT_TRUE(load([&](rt::ModuleLoader& l) { l.load(en.string()); }));
    }
    EXPECT_EQ(clipboard->text(), "kestrovaTest");
    EXPECT_FALSE(rt::ModuleServices::current().clipboard) << "the scope put the previous (none) back";
    // Given the clipboard, this edition would have replaced the text with "kestrovaTest_ce", so
    // the unchanged text is the proof that it got none.
    ASSERT_TRUE(load([&](rt::ModuleLoader& l) { l.load(zh.string()); }));
    EXPECT_EQ(clipboard->text(), "kestrovaTest") << "without installed services the module gets none";
}

TEST_F(ModuleLoaderTest, EditionsKeepSeparateClassLevelState) {
    auto first = load([&](rt::ModuleLoader& l) { l.load(en.string()); });
    auto zhDoc = load([&](rt::ModuleLoader& l) { l.load(zh.string()); });
    ASSERT_TRUE(first && zhDoc);
    // Another object of the English class raises that copy's counter from 1 to 2. The first
    // document still shows 1 because its field was filled at construction, and the Chinese copy
    // has counted only its own document.
    auto second = names.createDisplay("kestrovaTest.Main");
    ASSERT_TRUE(second);
    EXPECT_EQ(text(*first, "count"), "1");
    EXPECT_EQ(text(*second, "count"), "2");
    EXPECT_EQ(text(*zhDoc, "count"), "1");
}

TEST_F(ModuleLoaderTest, TheFirstBundleToDefineANameWins) {
    ASSERT_TRUE(load([&](rt::ModuleLoader& l) { l.load(en.string()); }));
    // Both bundles define the badge, and the second load still succeeds: a name already taken is
    // no reason to refuse a bundle.
    ASSERT_TRUE(load([&](rt::ModuleLoader& l) { l.load(zh.string()); }));
    auto badge = names.symbol("kestrovaShared_Badge");
    ASSERT_TRUE(badge);
    auto zhDoc = names.createDisplay("kestrovaTest_ce.Main");
    auto* clip = dynamic_cast<rt::DisplayObjectContainer*>(zhDoc.get());
    ASSERT_TRUE(clip && clip->getChildByName("badge"));
    // Both editions place the same badge: the English one, loaded first (red).
    auto enBadge = names.createDisplay("kestrovaShared_Badge");
    EXPECT_EQ(enBadge->getBounds(nullptr).width, 40);
}

// A module loaded into a child of the shared name space finds the shared names, adds none to them,
// and its names go with the child; its objects and its code stay.
TEST_F(ModuleLoaderTest, AModuleInAChildNameSpaceKeepsItsNamesThereAndTheyGoWithIt) {
    // The Chinese edition goes into the parent first so that the badge is already defined there
    // when the English one, loaded into the child, brings its own.
    ASSERT_TRUE(load([&](rt::ModuleLoader& l) { l.load(zh.string()); }));
    // Declared outside the block so that the document outlives the child name space and its
    // target, which end with the block.
    std::shared_ptr<rt::DisplayObject> doc;
    {
        rt::NameSpace child{rt::NameSpace::ChildOf{names}};
        rt::NameSpaceModuleTarget childTarget{child};
        rt::test::DebugCapture debug;
        doc = loadInto(childTarget, [&](rt::ModuleLoader& l) { l.loadBytes(readBytes(en)); });
        ASSERT_TRUE(doc);
        EXPECT_TRUE(debug.contains("\"kestrovaShared_Badge\" is defined by the parent name space"));
        EXPECT_TRUE(child.has("kestrovaTest.Main"));
        EXPECT_TRUE(child.has("kestrovaTest_ping_ce"));
        // A child sees its parent's names but the parent sees none of the child's, even while the
        // child is still alive.
        EXPECT_FALSE(names.has("kestrovaTest.Main"));
        EXPECT_FALSE(names.has("kestrovaTest_ping"));
    }
    EXPECT_EQ(text(*doc, "title"), "Test module");
    EXPECT_EQ(text(*doc, "count"), "1");
    EXPECT_FALSE(names.has("kestrovaTest.Main"));

    rt::NameSpace next{rt::NameSpace::ChildOf{names}};
    rt::NameSpaceModuleTarget nextTarget{next};
    auto again = loadInto(nextTarget, [&](rt::ModuleLoader& l) { l.loadBytes(readBytes(en)); });
    ASSERT_TRUE(again) << "the names went with the first child, so they register afresh";
    // The first document still exists here. Had both loads shared one copy of the code, its
    // counter would already stand at 1 and this document would show 2.
    EXPECT_EQ(text(*again, "count"), "1") << "a copy of the code of its own";
}

TEST_F(ModuleLoaderTest, BadBundlesGiveTheErrorEventAndTheProgramGoesOn) {
    rt::test::DebugCapture debug;
    rt::Bytes good = readBytes(en);
    auto bundle = rt::Bundle::read(good);
    ASSERT_TRUE(bundle) << bundle.error();

    // Each copy below differs from the good bundle in one respect and is not signed again, so a
    // changed one still carries the signature made for the original content.
    rt::Bundle wrongAbi = *bundle;
    wrongAbi.manifest.abi = rt::kModuleAbiVersion + 1;
    rt::Bundle unsignedBundle = *bundle;
    unsignedBundle.signature.clear();
    rt::Bundle tampered = *bundle;
    // White space after the root element leaves the XML well formed, so the signature is what
    // gives this change away.
    tampered.assets["library.xml"].push_back(' ');

    struct Case {
        const char* what;
        std::function<void(rt::ModuleLoader&)> start;
    };
    // The process number in the name keeps test runs going on at the same time out of each other's
    // files.
    fs::path tmp = fs::temp_directory_path() / ("kestrova-modules-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    fs::path outside = tmp / "unsigned.kmod";
    {
        rt::Bytes bytes = unsignedBundle.write();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a load opens it.
        std::ofstream(outside, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The actions hold references to the locals above and run only inside loadInto(), so the
    // bundles and the folder must stay in place until the loop is over.
    std::vector<Case> cases{
        {"truncated", [&](auto& l) { l.loadBytes(rt::Bytes(good.begin(), good.begin() + good.size() / 2)); }},
        {"wrong ABI", [&](auto& l) { l.loadBytes(wrongAbi.write()); }},
        {"missing file", [&](auto& l) { l.load((tmp / "absent.kmod").string()); }},
        {"unsigned bytes", [&](auto& l) { l.loadBytes(unsignedBundle.write()); }},
        {"tampered bytes", [&](auto& l) { l.loadBytes(tampered.write()); }},
        {"unsigned, outside the application folder", [&](auto& l) { l.load(outside.string()); }},
        {"an empty path", [&](auto& l) { l.load(""); }},
        {"a folder", [&](auto& l) { l.load(tmp.string()); }},
        {"a device", [&](auto& l) { l.load("/dev/zero"); }},
    };
    for (auto& c : cases) {
        // Cleared for each case, so a line from an earlier failure cannot stand in for one this
        // case should have written.
        debug.clear();
        EXPECT_FALSE(load(c.start)) << c.what;
        EXPECT_FALSE(debug.lines().empty()) << c.what;
    }
    EXPECT_FALSE(names.has("kestrovaTest.Main"));
    EXPECT_TRUE(load([&](rt::ModuleLoader& l) { l.loadBytes(good); })) << "a good load still works";
    fs::remove_all(tmp);
}

// A bundle whose document cannot be created takes back the classes and symbols it registered, so
// the next bundle that defines them runs its own code.
TEST_F(ModuleLoaderTest, ABundleThatFailsAfterRegisteringLeavesNothingBehind) {
    rt::test::DebugCapture quiet;
    auto bundle = rt::Bundle::read(readBytes(en));
    ASSERT_TRUE(bundle) << bundle.error();
    // The module code still registers kestrovaTest.Main as usual; only the manifest asks for a
    // class that nobody defines. The failure therefore comes after registration, which is the
    // point where there is something to take back.
    bundle->manifest.documentClass = "kestrovaTest.NoSuchDocument";
    fs::path folder = fs::temp_directory_path() / ("kestrova-rollback-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path file = folder / "broken.kmod";
    rt::Bytes bytes = bundle->write();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    // Comparing checkpoints covers all the registrations they count, beyond the two names looked
    // up below.
    auto before = names.checkpoint();
    // The folder is passed as the application folder because the edited manifest no longer matches
    // the signature. Loaded from elsewhere, the file could be refused for that and never get as
    // far as registering.
    EXPECT_FALSE(load([&](rt::ModuleLoader& l) { l.load(file.string()); }, folder));
    EXPECT_EQ(names.checkpoint(), before);
    EXPECT_FALSE(names.has("kestrovaTest.Main"));
    EXPECT_FALSE(names.has("kestrovaShared_Badge"));

    auto doc = load([&](rt::ModuleLoader& l) { l.load(en.string()); });
    ASSERT_TRUE(doc);
    EXPECT_EQ(text(*doc, "count"), "1");
    fs::remove_all(folder);
}

TEST_F(ModuleLoaderTest, ALoaderDestroyedBeforeItsTurnReportsNothing) {
    bool heard = false;
    {
        rt::ModuleLoader loader(target, {TEST_BUNDLE_DIR, {}});
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { heard = true; });
        // The load is still pending when the block ends and destroys the loader. The flag and the
        // target outlive it, so the turn run below would show a late event.
        loader.load(en.string());
    }
    clock.advance(0);
    EXPECT_FALSE(heard);
}

TEST(LibraryFonts, AFontAssetRegistersByItsNameAndBadOnesFailNamingIt) {
    const fs::path source = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    if (!fs::exists(source)) GTEST_SKIP() << "fonts-noto-core is not installed";
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::FileMap files;
    // The family in the XML differs on purpose from the one inside the font file, so the result
    // shows which of them is used.
    const std::string xml = "<library><font name=\"font1_2\" family=\"Library Face\" file=\"a.ttf\"/>"
                            "<font name=\"junk_2\" family=\"Junk\" file=\"b.ttf\"/></library>";
    files["library.xml"] = rt::Bytes(xml.begin(), xml.end());
    files["a.ttf"] = readBytes(source);
    files["b.ttf"] = rt::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
    // Loading succeeds although b.ttf is no font: the bytes are not judged until
    // registerFontAsset() is asked for that name.
    ASSERT_TRUE(names.loadFiles(files).ok());

    auto family = rt::registerFontAsset(names, "font1_2");
    ASSERT_TRUE(family) << family.error();
    EXPECT_EQ(*family, "Noto Sans") << "the family inside the file";
    // This name is in no library entry, while "junk_2" below has an entry with unusable bytes.
    // Both failures must quote the asset's name, so that a log line leads to it.
    auto missing = rt::registerFontAsset(names, "font9_2");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("\"font9_2\""), std::string::npos) << missing.error();
    auto junk = rt::registerFontAsset(names, "junk_2");
    ASSERT_FALSE(junk);
    EXPECT_NE(junk.error().find("\"junk_2\""), std::string::npos) << junk.error();
}

} // namespace
