// The module file loader on a signed test bundle: both placing modes and the removal, the
// registrations, and the failures that reach the error callback with nothing placed.
#include "games/zev/utils/file/FileLoader.h"
#include "games/zev/model/event/BrimwellEvent.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/Bundle.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using zev::BrimwellEvent;
using zev::EventRegistration;
using zev::FileLoader;

namespace {

// Loads a signed test module through FileLoader and checks where its document lands, how removal
// undoes that, and what happens when loading fails. The fixture joins the loader, a container
// sprite and a shared name space on a virtual clock, and both outcome callbacks write to one list.
// A load finishes only when the clock is advanced. Removal is asked for by dispatching this event
// on the container, where the loader listens for it.
const char* kRemoval = BrimwellEvent::EVENT_REMOVE_VO;

rt::Bytes readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators copy each byte as it is, where >> would skip white space. A file
    // that cannot be opened gives an empty result.
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const rt::Bytes& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string publicKey() {
    std::ifstream in(TEST_PUBLIC_KEY_FILE);
    // Reading with >> stops at white space, so a newline at the end of the key file does not reach
    // keyFromHex.
    std::string hex;
    in >> hex;
    return hex;
}

// The order of the members matters: the clock and its scope come first, and the shared name space
// exists before the loader that is built on it.
struct Fixture {
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    rt::NameSpace shared;
    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    // The bundle folder is the base for relative module paths, and the key is what a bundle's
    // signature is checked against.
    FileLoader loader{shared, {TEST_BUNDLE_DIR, rt::keyFromHex(publicKey())}};
    std::vector<std::string> heard; // the callbacks' event types

    // The shared name space defines the badge the module's document places.
    Fixture() {
        rt::installStandardFactories(shared);
        const std::string xml = R"(<library><symbol name="SharedBadge"><frame>
            <shape><path d="M0 0 H10 V10 H0 Z" fill="#FF0000"/></shape></frame></symbol></library>)";
        EXPECT_TRUE(shared.loadFiles({{"library.xml", rt::Bytes(xml.begin(), xml.end())}}));
        loader.setContainer(container);
        loader.setRemoveChildEvent(std::string(kRemoval));
        // Both handlers add to the same list, so one comparison shows which outcome came and that
        // it came only once.
        loader.setIoErrorHandler([this](rt::Event& e) { heard.push_back(e.type()); });
        loader.setCompleteHandler([this](rt::Event& e) { heard.push_back(e.type()); });
    }

    // Starts the load and runs the clock until its outcome.
    void load(const std::string& path) {
        loader.addFileLoaderEventLister();
        loader.loadByLoader(path);
        EXPECT_TRUE(heard.empty()) << "the outcome comes on later turns";
        // Runs the turns already due without moving time on, which is enough for the whole load to
        // finish.
        clock.advance(0);
    }

    // Null when the loader is gone or its content is not a MovieClip. A test that needs the
    // document after removal must take it before.
    std::shared_ptr<rt::MovieClip> document() const {
        return loader.loader() ? std::dynamic_pointer_cast<rt::MovieClip>(loader.loader()->content())
                               : nullptr;
    }
    void remove() { container->dispatchEvent(BrimwellEvent(kRemoval)); }
};

TEST(FileLoader, ContentModePlacesTheDocumentAndRemovalLeavesItChildless) {
    Fixture f;
    f.load("zevLoaderTest.kmod"); // relative to the application folder
    ASSERT_EQ(f.heard, std::vector<std::string>{"complete"});
    auto doc = std::dynamic_pointer_cast<rt::MovieClip>(f.loader.getContent());
    ASSERT_TRUE(doc);
    EXPECT_EQ(f.container->numChildren(), 1);
    EXPECT_EQ(f.container->getChildAt(0), doc);
    EXPECT_TRUE(doc->getChildByName("part"));
    EXPECT_TRUE(doc->getChildByName("badge")) << "found in the shared name space";
    EXPECT_FALSE(f.shared.has("zevLoaderTest.Main")) << "the module's names stay in its own name space";
    EXPECT_TRUE(doc->isPlaying());

    // Starts after the load, so the messages checked belong to the removal alone.
    rt::test::DebugCapture debug;
    f.remove();
    EXPECT_TRUE(debug.contains("removeItem"));
    EXPECT_EQ(f.container->numChildren(), 0);
    // In content mode removal also empties the document itself. In attach mode the document keeps
    // its children.
    EXPECT_EQ(doc->numChildren(), 0);
    EXPECT_FALSE(doc->isPlaying());
    EXPECT_EQ(f.loader.loader(), nullptr);

    // Disarmed: a second removal event and a later completion reach nobody.
    debug.clear();
    f.remove();
    // The list stays at one entry, so the loader no longer passes on even an event sent to it
    // directly.
    f.loader.dispatchEvent(rt::Event(rt::Event::COMPLETE));
    EXPECT_FALSE(debug.contains("removeItem"));
    EXPECT_EQ(f.heard.size(), 1u);
}

TEST(FileLoader, AttachModePlacesTheHolderKeepingTheDocumentsChildren) {
    Fixture f;
    // Set before the load, since the document is placed as part of completing it.
    f.loader.setAttachLoaderAsChild(true);
    // An absolute path this time, where the content mode test gives one relative to the
    // application folder.
    f.load((fs::path(TEST_BUNDLE_DIR) / "zevLoaderTest.kmod").string());
    ASSERT_EQ(f.heard, std::vector<std::string>{"complete"});
    // Held here because removal clears loader(), after which document() would return null.
    auto doc = f.document();
    ASSERT_TRUE(doc);
    EXPECT_FALSE(f.loader.getContent()) << "no content target in attach mode";
    ASSERT_EQ(f.container->numChildren(), 1);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(f.container->getChildAt(0));
    ASSERT_TRUE(holder);
    EXPECT_NE(holder, doc);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0), doc);

    f.remove();
    EXPECT_EQ(f.container->numChildren(), 0);
    EXPECT_EQ(doc->numChildren(), 3) << "box, part and badge stay";
    EXPECT_FALSE(doc->isPlaying());
    EXPECT_EQ(f.loader.loader(), nullptr);
}

TEST(FileLoader, ContainerRegistrationsGoToTheContainerAndAnyOtherKindToTheContent) {
    Fixture f;
    f.load("zevLoaderTest.kmod");
    auto content = f.loader.getContent();
    ASSERT_TRUE(content);
    std::vector<std::string> got;
    // Tags each event with the target it was registered for, so the results show where it was
    // heard as well as its type.
    auto note = [&got](const char* what) {
        return zev::eventListener([&got, what](rt::Event& e) { got.push_back(e.type() + "@" + what); });
    };
    zev::HashMap<EventRegistration> map;
    map.put("onContainer", {FileLoader::TARGET_CONTAINER, note("container")});
    map.put("onInfo", {FileLoader::TARGET_LOADERINFO, note("content")});
    // A target the loader does not know is treated as the content, not refused.
    map.put("onOther", {"anything", note("content")});
    // The third value asks for the capture phase. The container is the content's ancestor, so it
    // hears an event dispatched on the content that way.
    map.put("captured", {FileLoader::TARGET_CONTAINER, note("container"), true});
    f.loader.registerEvent(map);
    ASSERT_TRUE(f.loader.eventList());
    EXPECT_EQ(f.loader.eventList()->keys().size(), 4u);

    auto fire = [&] {
        // Emptied first, so each call returns only the events of its own round.
        got.clear();
        for (const char* type : {"onContainer", "onInfo", "onOther"}) {
            f.container->dispatchEvent(rt::Event(type));
            content->dispatchEvent(rt::Event(type));
        }
        content->dispatchEvent(rt::Event("captured")); // heard on the container in the capture phase
        return got;
    };
    EXPECT_EQ(fire(), (std::vector<std::string>{"onContainer@container", "onInfo@content", "onOther@content",
                                                "captured@container"}));
    f.loader.removeEvent();
    EXPECT_FALSE(f.loader.eventList());
    EXPECT_TRUE(fire().empty());

    // The removal undoes the registrations too.
    f.loader.registerEvent(map);
    f.remove();
    EXPECT_TRUE(fire().empty());
}

TEST(FileLoader, FailuresReachTheErrorCallbackAndPlaceNothing) {
    rt::test::TempDir dir;
    rt::Bytes good = readBytes(fs::path(TEST_BUNDLE_DIR) / "zevLoaderTest.kmod");
    auto bundle = rt::Bundle::read(good);
    ASSERT_TRUE(bundle) << bundle.error();
    // Each variant is made from a copy, so the tampered one starts with the valid signature and
    // not the cleared one.
    rt::Bundle unsignedBundle = *bundle;
    unsignedBundle.signature.clear();
    rt::Bundle tampered = *bundle;
    // One added space is harmless XML but changes the signed bytes, so only the signature check
    // can refuse this bundle.
    tampered.assets["library.xml"].push_back(' ');
    writeBytes(dir.path() / "unsigned.kmod", unsignedBundle.write());
    writeBytes(dir.path() / "tampered.kmod", tampered.write());
    writeBytes(dir.path() / "text.kmod", rt::Bytes{'n', 'o', ' ', 'm', 'o', 'd', 'u', 'l', 'e'});
    // The first half of a good file: it starts like a real bundle and then breaks off.
    writeBytes(dir.path() / "truncated.kmod", rt::Bytes(good.begin(), good.begin() + good.size() / 2));

    struct Case {
        const char* what;
        fs::path path;
    };
    for (const Case& c :
         {Case{"an unreadable path", dir.path() / "absent.kmod"}, Case{"a folder", dir.path()},
          Case{"bytes with no module", dir.path() / "text.kmod"},
          Case{"a truncated bundle", dir.path() / "truncated.kmod"},
          Case{"an unsigned bundle", dir.path() / "unsigned.kmod"},
          Case{"a bundle changed after signing", dir.path() / "tampered.kmod"}}) {
        rt::test::DebugCapture debug;
        // A new fixture for each case, so that neither the heard events nor the container carry
        // over.
        Fixture f;
        f.load(c.path.string());
        EXPECT_EQ(f.heard, std::vector<std::string>{"ioError"}) << c.what;
        EXPECT_EQ(f.container->numChildren(), 0) << c.what;
        EXPECT_EQ(f.loader.loader(), nullptr) << c.what;
        EXPECT_FALSE(f.loader.getContent()) << c.what;
        EXPECT_FALSE(f.shared.has("zevLoaderTest.Main")) << c.what;
        f.clock.advance(0);
    }
}

TEST(FileLoader, ARemovalFromTheCompletionCallbackUnloadsAfterTheLoaderIsDone) {
    Fixture f;
    // Replaces the recording handler and asks for removal while the loader is still reporting
    // completion, so the unload has to wait until the loader has finished.
    f.loader.setCompleteHandler([&f](rt::Event&) { f.remove(); });
    f.load("zevLoaderTest.kmod");
    EXPECT_EQ(f.container->numChildren(), 0);
    EXPECT_EQ(f.loader.loader(), nullptr);
    f.clock.advance(0);
}

} // namespace
