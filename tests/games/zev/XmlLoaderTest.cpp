// The XML loader's completion, its read and parse failures, and the synchronous read.
#include "games/zev/utils/xml/XmlLoader.h"
#include "runtime/core/Clock.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using zev::XmlLoader;

namespace {
// The folders come first because the log's path is built from one of them. Members are destroyed
// in reverse, so the log goes before the folder it writes to.
struct Fixture {
    rt::test::TempDir app;
    rt::test::TempDir docs;
    zev::LoggerHelper log{docs.path() / "zev"};
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};

    Fixture() {
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before a loader opens the file.
        std::ofstream(app.path() / "good.xml") << "<?xml version=\"1.0\"?><list><item/></list>";
        std::ofstream(app.path() / "broken.xml") << "<list><item></list>";
    }
    // The listeners are added after the loader was constructed, and they still hear its signal
    // because it comes on a later turn. advance(0) runs that turn.
    std::vector<std::string> load(XmlLoader& loader) {
        std::vector<std::string> heard;
        for (const char* type : {XmlLoader::COMPLETE, XmlLoader::IO_ERROR})
            loader.addEventListener(type, [&heard](rt::Event& e) { heard.push_back(e.type()); });
        clock.advance(0);
        return heard;
    }
    std::string logText() const {
        std::ifstream in(log.file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
} // namespace

TEST(XmlLoader, CompletesOnALaterTurnWithTheDocument) {
    Fixture f;
    XmlLoader loader(f.app.path(), "good.xml", f.log);
    EXPECT_FALSE(loader.xml().first_child());
    EXPECT_EQ(f.load(loader), std::vector<std::string>{"complete"});
    EXPECT_STREQ(loader.xml().document_element().name(), "list");
    // Besides a name inside the given folder, the loader takes a full file address.
    XmlLoader byUrl(f.app.path(), "file://" + (f.app.path() / "good.xml").string(), f.log);
    EXPECT_EQ(f.load(byUrl), std::vector<std::string>{"complete"});
}

TEST(XmlLoader, AnUnreadableAddressSignalsIoErrorAndLogs) {
    Fixture f;
    rt::test::DebugCapture debug;
    XmlLoader loader(f.app.path(), "missing.xml", f.log);
    EXPECT_EQ(f.load(loader), std::vector<std::string>{"ioError"});
    EXPECT_FALSE(loader.xml().first_child());
    EXPECT_TRUE(debug.contains("cant load file!"));
    // The whole file is compared, so this also shows that one failure writes one entry, which
    // begins with its own line break.
    EXPECT_EQ(f.logText(), "\r\nlog of error:\r\ncan't load xml");
}

TEST(XmlLoader, AnUnparsableFileSignalsIoErrorWithXmlEmpty) {
    Fixture f;
    XmlLoader loader(f.app.path(), "broken.xml", f.log);
    EXPECT_EQ(f.load(loader), std::vector<std::string>{"ioError"});
    // pugixml can keep the nodes it read before an error. This checks that the loader does not
    // pass such a partial tree on.
    EXPECT_FALSE(loader.xml().first_child());
}

TEST(XmlLoader, TheNativeReadAnswersTheDocumentOrTheError) {
    Fixture f;
    // This read needs no listener and no turn of the clock. The result wraps a pointer to the
    // document, hence the two steps to reach it, and both a broken and a missing file come back as
    // a failed result.
    auto good = XmlLoader::loadXMLByNativePath(f.app.path() / "good.xml");
    ASSERT_TRUE(good);
    EXPECT_STREQ((*good)->document_element().first_child().name(), "item");
    EXPECT_FALSE(XmlLoader::loadXMLByNativePath(f.app.path() / "broken.xml"));
    EXPECT_FALSE(XmlLoader::loadXMLByNativePath(f.app.path() / "missing.xml"));
}
