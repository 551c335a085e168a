// The desktop expansion delivery: a good archive is unpacked into storage/"." + id, a hostile one
// is refused with nothing written outside (nor inside), a missing one fails instead of hanging.
#include "runtime/services/ZipExpansionDelivery.h"
#include "runtime/core/Clock.h"
#include "tests/runtime/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace rt;
using rt::test::DebugCapture;
using rt::test::TempDir;
using rt::test::ZipEntry;

namespace {

// Drives ZipExpansionDelivery with archives built in a temporary folder, then checks both the
// reported result and the files left on disk. A delivery works on later turns of the clock, so
// deliver starts a request and moves a virtual clock until the callback has run. The storage
// folder is nested inside "outside", so that an entry escaping from storage lands where a test can
// still look for it. The fixture creates neither storage nor the archive; a test that needs them
// makes them before it delivers. The last test checks the name rules directly, without clock or
// disk.
class ZipExpansionDeliveryTest : public ::testing::Test {
protected:
    ExpansionRequest request(const std::string& id = "com.velisk.kestrova") {
        ExpansionRequest r;
        r.publicKey = "MIIBIjANBgkq";
        r.mainVersion = 3;
        r.mainSize = 1234;
        // The id follows "/." directly, so the default gives "/.com.velisk.kestrova" and an empty
        // id gives just "/.".
        r.outputFolder = "/." + id;
        return r;
    }

    // Starts a delivery and runs the clock until it completes (or gives up after a minute).
    std::optional<ExpansionResult> deliver(ZipExpansionDelivery& delivery, const ExpansionRequest& r) {
        std::optional<ExpansionResult> result;
        int calls = 0;
        delivery.start(r, [&](const ExpansionResult& got) {
            result = got;
            ++calls;
        });
        EXPECT_FALSE(result.has_value()) << "completed inside start()";
        for (int i = 0; i < 60000 && !result; ++i)
            clock.advance(1);
        // One more second gives a mistaken second callback time to arrive. The check is "at most
        // one" because a delivery that never completes is reported to the caller as an empty
        // optional.
        clock.advance(1000);
        EXPECT_LE(calls, 1);
        return result;
    }

    // The order of these members matters: scope refers to clock, and storage and archive are built
    // from dir, so clock and dir must be constructed first and destroyed later.
    VirtualClock clock;
    ClockScope scope{clock};
    TempDir dir;
    fs::path storage{dir / "outside" / "storage"};
    fs::path archive{dir / "expansion.zip"};
};

} // namespace

TEST_F(ZipExpansionDeliveryTest, GoodArchiveIsDeliveredIntoTheDotIdFolder) {
    // There is no entry for html5games/ or html5games/game1/, so unpacking has to create parent
    // folders by itself. The empty file and the empty folder must appear although they have no
    // bytes to write.
    rt::test::writeZip(archive, {
                                    {"modules/", "", ZipEntry::Kind::Folder},
                                    {"modules/decay.kmod", "module bytes"},
                                    {"html5games/game1/index.html", "<html>\xe4\xb8\xad</html>"},
                                    {"empty.txt", ""},
                                    {"docs/", "", ZipEntry::Kind::Folder},
                                });
    ZipExpansionDelivery delivery(archive, storage);
    auto result = deliver(delivery, request());
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->ok()) << result->error();
    fs::path target = storage / ".com.velisk.kestrova";
    // The reported path ends with a slash, unlike the path built here.
    EXPECT_EQ(result->value(), target.string() + "/");
    EXPECT_EQ(rt::test::readText(target / "modules" / "decay.kmod"), "module bytes");
    EXPECT_EQ(rt::test::readText(target / "html5games" / "game1" / "index.html"),
              "<html>\xe4\xb8\xad</html>");
    EXPECT_TRUE(fs::is_regular_file(target / "empty.txt"));
    EXPECT_TRUE(fs::is_directory(target / "docs"));
    // Only the target is left in storage: no staging folder.
    EXPECT_EQ(rt::test::listTree(storage).front(), ".com.velisk.kestrova");
    // The check of the first path alone could miss a leftover, because a name such as
    // ".com.velisk.kestrova.partial" sorts after the target.
    for (const auto& p : rt::test::listTree(storage))
        EXPECT_EQ(p.find(".partial"), std::string::npos) << p;
}

TEST_F(ZipExpansionDeliveryTest, LargeEntriesAreUnpackedInChunksOverSeveralTurns) {
    std::string big(300000, 'x');
    // The pattern repeats every 26 bytes, which does not divide the chunk size of 10000: the first
    // chunk starts with 'a' and the second with 'q' (10000 % 26 = 16). Swapping or repeating
    // neighbouring chunks would therefore change the text.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    rt::test::writeZip(archive, {{"big.bin", big}, {"small", "s"}});
    ZipExpansionDelivery delivery(archive, storage);
    delivery.setChunkBytes(10000);
    std::optional<ExpansionResult> result;
    // start is called directly because deliver would run the clock to the end and hide the
    // unfinished state checked below.
    delivery.start(request(), [&](const ExpansionResult& r) { result = r; });
    clock.advance(5);
    EXPECT_FALSE(result.has_value()); // 30 chunks, 1 ms apart
    clock.advance(1000);
    ASSERT_TRUE(result && result->ok()) << (result ? result->error() : "none");
    EXPECT_EQ(rt::test::readText(storage / ".com.velisk.kestrova" / "big.bin"), big);
}

TEST_F(ZipExpansionDeliveryTest, AnotherDeliveryReplacesTheEarlierFolder) {
    rt::test::writeZip(archive, {{"old.txt", "old"}});
    ZipExpansionDelivery delivery(archive, storage);
    ASSERT_TRUE(deliver(delivery, request())->ok());
    rt::test::writeZip(archive, {{"new.txt", "new"}});
    // The same delivery object serves a second request, and old.txt must be gone afterwards: the
    // folder is replaced, not merged.
    ASSERT_TRUE(deliver(delivery, request())->ok());
    EXPECT_EQ(rt::test::listTree(storage / ".com.velisk.kestrova"), std::vector<std::string>{"new.txt"});
}

TEST_F(ZipExpansionDeliveryTest, HostileArchiveIsRefusedAndNothingIsWrittenOutside) {
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    // Where ok.txt comes first, it shows that one bad entry refuses the whole archive, including
    // harmless entries before it. Seen from the target folder, both "../x" and "a/../../x" would
    // end at storage/x. In the symlink case, writing link/x through the link would put x into
    // "outside". The control character case is split into two literals because "\x01b" would be
    // read as a single hex escape.
    const std::vector<Case> cases = {
        {"parent climb", {{"ok.txt", "fine"}, {"../x", "escaped"}}},
        {"nested climb", {{"ok.txt", "fine"}, {"a/../../x", "escaped"}}},
        {"absolute path", {{"ok.txt", "fine"}, {(dir / "outside" / "abs.txt").string(), "escaped"}}},
        {"symlink entry",
         {{"link", (dir / "outside").string(), ZipEntry::Kind::Symlink}, {"link/x", "escaped"}}},
        {"backslash", {{"ok.txt", "fine"}, {"..\\x", "escaped"}}},
        {"control character",
         {{"ok.txt", "fine"},
          {"a\x01"
           "b",
           "odd"}}},
        {"all three", {{"../x", "e"}, {"/tmp/kestrova-abs-x", "e"}, {"l", "/", ZipEntry::Kind::Symlink}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty storage folder, so whatever the listing shows comes from
        // this case alone.
        fs::remove_all(dir / "outside");
        fs::create_directories(storage);
        rt::test::writeZip(archive, c.entries);

        DebugCapture debug;
        ZipExpansionDelivery delivery(archive, storage);
        auto result = deliver(delivery, request());
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok());
        EXPECT_NE(result->error().find("refused"), std::string::npos) << result->error();
        EXPECT_TRUE(debug.contains("expansion delivery failed"));

        // Nothing anywhere but the (empty) storage folder: not outside, and not even inside.
        EXPECT_EQ(rt::test::listTree(dir / "outside"), std::vector<std::string>{"storage"});
        EXPECT_FALSE(fs::exists(dir / "x"));
        EXPECT_FALSE(fs::exists("/tmp/kestrova-abs-x"));
    }
}

TEST_F(ZipExpansionDeliveryTest, ANulInAStoredNameCannotCutTheNameShort) {
    // libzip cannot write such a name, so the stored bytes are patched: "..\x01/x" becomes "..\0/x"
    // in both the local header and the central directory. Cut at the NUL it would read "..".
    rt::test::writeZip(archive, {{"..\x01/x", "escaped?"}});
    std::string bytes = rt::test::readText(archive);
    const std::string from("..\x01/x"), to("..\0/x", 4);
    int patched = 0;
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1), ++patched)
        bytes.replace(at, from.size(), to);
    ASSERT_EQ(patched, 2);
    rt::test::writeText(archive, bytes);

    ZipExpansionDelivery delivery(archive, storage);
    auto result = deliver(delivery, request());
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(fs::exists(dir / "outside" / "x"));
    EXPECT_FALSE(fs::exists(storage / "x"));
    if (result->ok()) {
        // libzip read the NUL as a space: a folder named ".. " inside the target, nothing above it.
        EXPECT_EQ(rt::test::readText(storage / ".com.velisk.kestrova" / ".. " / "x"), "escaped?");
    }
    // rfind with position 0 matches only at the start, so this accepts storage itself and paths
    // below it.
    for (const auto& p : rt::test::listTree(dir / "outside"))
        EXPECT_EQ(p.rfind("storage", 0), 0u) << p;
}

TEST_F(ZipExpansionDeliveryTest, ALinkPlantedAtTheTargetIsReplacedNotFollowed) {
    fs::create_directories(storage);
    fs::create_directories(dir / "victim");
    rt::test::writeText(dir / "victim" / "keep.txt", "keep");
    // The link sits exactly where the delivery puts its target, and the archive holds a file named
    // like the one in victim. Unpacking through the link would overwrite that file.
    fs::create_directory_symlink(dir / "victim", storage / ".com.velisk.kestrova");
    rt::test::writeZip(archive, {{"keep.txt", "overwritten?"}});
    ZipExpansionDelivery delivery(archive, storage);
    ASSERT_TRUE(deliver(delivery, request())->ok());
    EXPECT_EQ(rt::test::readText(dir / "victim" / "keep.txt"), "keep");
    // Reading keep.txt below would also work through a link, so the folder's own type is checked
    // separately.
    EXPECT_FALSE(fs::is_symlink(storage / ".com.velisk.kestrova"));
    EXPECT_EQ(rt::test::readText(storage / ".com.velisk.kestrova" / "keep.txt"), "overwritten?");
}

TEST_F(ZipExpansionDeliveryTest, MissingArchiveFailsOnALaterTurnInsteadOfHanging) {
    ZipExpansionDelivery delivery(dir / "no-such.zip", storage);
    auto result = deliver(delivery, request());
    // An empty optional here would mean that the virtual minute ran out without a callback.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok());
    EXPECT_NE(result->error().find("cannot open"), std::string::npos) << result->error();
    EXPECT_FALSE(fs::exists(storage / ".com.velisk.kestrova"));
}

TEST_F(ZipExpansionDeliveryTest, NoArchiveConfiguredFails) {
    // An empty path is also what Settings gives when expansion_archive is not set.
    ZipExpansionDelivery delivery({}, storage);
    auto result = deliver(delivery, request());
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok());
    EXPECT_NE(result->error().find("no expansion archive"), std::string::npos);
}

TEST_F(ZipExpansionDeliveryTest, CorruptArchiveFails) {
    // The text starts with the signature of a local file header but has no central directory, so a
    // matching start is not enough for success.
    rt::test::writeText(archive, "PK\x03\x04 this is not really a zip archive");
    ZipExpansionDelivery delivery(archive, storage);
    auto result = deliver(delivery, request());
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok());
}

TEST_F(ZipExpansionDeliveryTest, OutputFolderMustBeDotAndOneName) {
    rt::test::writeZip(archive, {{"a", "a"}});
    ZipExpansionDelivery delivery(archive, storage);
    // After request adds "/.", these become "/.", "/..", "/../x", "/./../../etc", "/.a/b" and
    // "/.a\b": no name, a climb, or more than one component.
    for (const char* id : {"", ".", "./x", "/../../etc", "a/b", "a\\b"}) {
        auto result = deliver(delivery, request(id));
        ASSERT_TRUE(result.has_value()) << id;
        EXPECT_FALSE(result->ok()) << id;
    }
    ExpansionRequest bad = request();
    bad.outputFolder = "relative";
    EXPECT_FALSE(deliver(delivery, bad)->ok());
    // Not even storage exists, so a bad output folder is refused before any folder is created.
    EXPECT_EQ(rt::test::listTree(dir / "outside"), std::vector<std::string>{});
}

TEST_F(ZipExpansionDeliveryTest, ArchiveLargerThanTheLimitIsRefused) {
    rt::test::writeZip(archive, {{"a", std::string(5000, 'a')}});
    ZipExpansionDelivery delivery(archive, storage);
    // 5000 equal letters compress to far less than 4000 bytes, so the limit has to count unpacked
    // bytes, not the size of the archive.
    delivery.setMaxTotalBytes(4000);
    auto result = deliver(delivery, request());
    EXPECT_FALSE(result->ok());
    EXPECT_FALSE(fs::exists(storage / ".com.velisk.kestrova"));
}

TEST(ZipExpansionDeliveryNames, EntryNameRules) {
    // Dots are refused only when a whole component is "." or "..", so "..." and "a..b" pass. One
    // trailing slash is allowed, as folder entries have it.
    for (const char* good : {"a", "a/b", "a/b/", "html5games/game 1/index.html", "...", "a..b", ".hidden"})
        EXPECT_TRUE(ZipExpansionDelivery::checkEntryName(good)) << good;
    // "a/../b" would stay inside the folder, yet it is refused: the rule looks at the components
    // and does not resolve them.
    for (const char* bad : {"", "/", "/etc/passwd", "..", "../x", "a/../b", "a/..", "./a", "a//b", "a\\b",
                            "C:\\x", "a\nb", "a\x7f"})
        EXPECT_FALSE(ZipExpansionDelivery::checkEntryName(bad)) << bad;
    EXPECT_EQ(ZipExpansionDelivery::checkEntryName("a/../b").error(), "climbs with \".\" or \"..\"");
    // The slash is dropped and the dot stays part of the folder name.
    EXPECT_EQ(*ZipExpansionDelivery::targetName("/.com.velisk"), ".com.velisk");
    for (const char* bad : {"/.", "/..", "/.a/b", "a"})
        EXPECT_EQ(ZipExpansionDelivery::targetName(bad).error(),
                  "output folder \"" + std::string(bad) + "\" is not \"/.\" and a name");
}
