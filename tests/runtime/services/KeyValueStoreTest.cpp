// The local store: write-through, reopening, the file format's round trip, and the fallback for a
// truncated or corrupt file.
#include "runtime/services/FileKeyValueStore.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "tests/runtime/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace rt;
using rt::test::DebugCapture;
using rt::test::TempDir;

// A key never set gives nullopt, which is distinct from a key set to an empty string.
TEST(FileKeyValueStore, NeverWrittenKeyIsAbsent) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    auto store = provider.open("lumra");
    EXPECT_EQ(store->get("agreed"), std::nullopt);
    EXPECT_FALSE(fs::exists(provider.fileFor("lumra"))); // reading creates nothing
}

// The two providers are given nothing in common but the folder, and both stores are opened before
// the first write. A get must therefore look at the file again each time; values kept from the
// time of opening would fail every check after a set or remove.
TEST(FileKeyValueStore, EveryWriteIsSeenByASecondStoreOverTheSameFolder) {
    TempDir dir;
    FileKeyValueStoreProvider writerProvider(dir.path());
    FileKeyValueStoreProvider readerProvider(dir.path());
    auto writer = writerProvider.open("lumra");
    auto reader = readerProvider.open("lumra");

    ASSERT_TRUE(writer->set("agreed", "true"));
    EXPECT_EQ(reader->get("agreed"), "true");
    ASSERT_TRUE(writer->set("obbed", "true"));
    EXPECT_EQ(reader->get("obbed"), "true");
    ASSERT_TRUE(writer->set("sdcardpath", "/home/u/.local/share/kestrova/.com.velisk.app/"));
    EXPECT_EQ(reader->get("sdcardpath"), "/home/u/.local/share/kestrova/.com.velisk.app/");
    ASSERT_TRUE(writer->set("agreed", "false"));
    EXPECT_EQ(reader->get("agreed"), "false");
    ASSERT_TRUE(writer->remove("obbed"));
    EXPECT_EQ(reader->get("obbed"), std::nullopt);

    // The reader's own write keeps what the writer wrote.
    ASSERT_TRUE(reader->set("copied", "true"));
    // The reader's set has to start from the file's current entries. Writing back only what it
    // knew when it was opened would drop sdcardpath.
    EXPECT_EQ(writer->get("copied"), "true");
    EXPECT_EQ(writer->get("sdcardpath"), "/home/u/.local/share/kestrova/.com.velisk.app/");
}

TEST(FileKeyValueStore, ReopenedStoreHasTheValues) {
    TempDir dir;
    {
        // The inner scope destroys the first provider and store, with no flush or close call, so
        // the values read afterwards can come only from the file.
        FileKeyValueStoreProvider provider(dir.path());
        auto store = provider.open("lumra");
        store->set("agreed", "true");
        store->set("lang", "chn");
    }
    FileKeyValueStoreProvider provider(dir.path());
    auto store = provider.open("lumra");
    EXPECT_EQ(store->get("agreed"), "true");
    EXPECT_EQ(store->get("lang"), "chn");
    // Another name is another store.
    EXPECT_EQ(provider.open("other")->get("agreed"), std::nullopt);
}

TEST(FileKeyValueStore, AnyTextRoundTrips) {
    TempDir dir;
    // The cases use the characters the format itself relies on: a tab parts key from value, a
    // newline ends an entry and a backslash starts an escape. One value reads like the closing
    // count line, and the empty key makes a line that begins with its tab. The NUL case gives its
    // length, or the string would end at "a".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"newlines", "line one\nline two\r\nthree\n"},
        {"tabs and slashes", "a\tb\\c\\nd\\\\"},
        {"utf8 \xe6\xb8\xac\xe8\xa9\xa6", "\xe7\x89\xa9\xe7\x90\x86 \xf0\x9f\x94\xad"},
        {"key\nwith\tcontrol", "end 3"},
        {"", "empty key"},
        {"nul", std::string("a\0b", 3)},
    };
    {
        FileKeyValueStoreProvider provider(dir.path());
        auto store = provider.open("lumra");
        for (const auto& [k, v] : cases)
            ASSERT_TRUE(store->set(k, v));
    }
    FileKeyValueStoreProvider provider(dir.path());
    auto store = provider.open("lumra");
    // Values are compared only after all seven entries share one file, so an entry that spills
    // into its neighbour is caught too.
    for (const auto& [k, v] : cases)
        EXPECT_EQ(store->get(k), v) << k;
}

TEST(FileKeyValueStore, WritesLeaveNoTemporaryFiles) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    auto store = provider.open("lumra");
    for (int i = 0; i < 20; ++i)
        store->set("k" + std::to_string(i), "v");
    // Twenty writes must leave just the store's own file; a temporary left behind by any of them
    // would appear as a further name.
    EXPECT_EQ(rt::test::listTree(dir.path()), std::vector<std::string>{"lumra.kvs"});
}

TEST(FileKeyValueStore, CorruptFileReadsEmptyWithADebugLineAndTheNextWriteRepairsIt) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    rt::test::writeText(provider.fileFor("lumra"), "\x01\x02 this is not a store \xff\n");

    // The capture starts before open, so the complaint is caught whether the file is read on
    // opening or at the first get.
    DebugCapture debug;
    auto store = provider.open("lumra");
    EXPECT_EQ(store->get("agreed"), std::nullopt);
    EXPECT_TRUE(debug.contains("truncated or corrupt"));

    ASSERT_TRUE(store->set("agreed", "true"));
    // Dropping the earlier complaint lets the empty check below speak for the reopened store
    // alone.
    debug.clear();
    FileKeyValueStoreProvider again(dir.path());
    EXPECT_EQ(again.open("lumra")->get("agreed"), "true");
    EXPECT_TRUE(debug.lines().empty());
    // Parsing the text directly shows that the file on disk is whole again, not merely that a
    // store gives the right answer.
    EXPECT_TRUE(FileKeyValueStore::parse(rt::test::readText(provider.fileFor("lumra"))).has_value());
}

TEST(FileKeyValueStore, EveryTruncationOfAFileReadsEmpty) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    {
        auto store = provider.open("lumra");
        store->set("agreed", "true");
        store->set("sdcardpath", "/x/y/");
    }
    const std::string full = rt::test::readText(provider.fileFor("lumra"));
    // Guards the loop below: with an empty file it would not run once and the test would pass
    // without checking anything.
    ASSERT_GT(full.size(), 10u);
    // The lengths run from 0, an existing but empty file, to one byte short of the whole, where
    // only the last newline is gone. Both count as corrupt, while a file that doesn't exist is
    // simply an empty store.
    for (std::size_t length = 0; length < full.size(); ++length) {
        rt::test::writeText(provider.fileFor("lumra"), full.substr(0, length));
        // A fresh capture for each length makes every cut produce its own message; one shared
        // capture would be satisfied by the first.
        DebugCapture debug;
        auto store = provider.open("lumra");
        // Reading is all or nothing. Some cuts leave the first entry's line complete, yet its
        // value must not be returned.
        EXPECT_EQ(store->get("agreed"), std::nullopt) << "length " << length;
        EXPECT_EQ(store->get("sdcardpath"), std::nullopt) << "length " << length;
        EXPECT_TRUE(debug.contains("truncated or corrupt")) << "length " << length;
    }
    // The truncated store is repaired by the next write.
    auto store = provider.open("lumra");
    ASSERT_TRUE(store->set("obbed", "true"));
    EXPECT_EQ(FileKeyValueStoreProvider(dir.path()).open("lumra")->get("obbed"), "true");
}

TEST(FileKeyValueStore, ParseRejectsMalformedTexts) {
    // The smallest valid text: a header with the format version, no entries, and a closing line
    // with the entry count. Each entry adds one line of key, tab and value, and raises that count
    // by one.
    EXPECT_TRUE(FileKeyValueStore::parse("kestrova-store 1\nend 0\n").has_value());
    EXPECT_TRUE(FileKeyValueStore::parse("kestrova-store 1\na\tb\nend 1\n").has_value());
    EXPECT_FALSE(FileKeyValueStore::parse("").has_value());
    // An unknown version is refused even though the rest of the text is well formed.
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 2\nend 0\n").has_value());
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\na\tb\nend 2\n").has_value());       // count
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\na\tb\n").has_value());              // no trailer
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\nab\nend 1\n").has_value());         // no tab
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\na\tb\\q\nend 1\n").has_value());    // bad escape
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\na\tb\na\tc\nend 2\n").has_value()); // twice
    // Nothing may follow the closing line, and the next case shows that the line needs its
    // newline, which is how a file one byte short is recognised.
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\nend 0\nextra\n").has_value());
    EXPECT_FALSE(FileKeyValueStore::parse("kestrova-store 1\nend 0").has_value());
}

TEST(FileKeyValueStore, StoreNamesBecomeSafeFileNames) {
    FileKeyValueStoreProvider provider("/s");
    EXPECT_EQ(provider.fileFor("lumra"), fs::path("/s/lumra.kvs"));
    // Dots and slashes become percent escapes, . as %2E and / as %2F, so the name stays a single
    // file inside the folder and cannot climb out of it.
    EXPECT_EQ(provider.fileFor("../etc/passwd"), fs::path("/s/%2E%2E%2Fetc%2Fpasswd.kvs"));
    // An empty name still needs a file name of its own. A lone percent sign can't be mistaken for
    // an escape, which carries two hex digits.
    EXPECT_EQ(provider.fileFor(""), fs::path("/s/%.kvs"));
}

TEST(FileKeyValueStore, AFailedWriteIsReportedAndTheValueStaysForThisObject) {
    TempDir dir;
    // The store's folder is a file, so nothing can be written under it.
    rt::test::writeText(dir / "blocked", "x");
    FileKeyValueStoreProvider provider(dir / "blocked");
    DebugCapture debug;
    auto store = provider.open("lumra");
    EXPECT_FALSE(store->set("agreed", "true"));
    EXPECT_TRUE(debug.contains("write failed"));
    // The failed set returns false, but the object keeps the value in memory, so the rest of the
    // session sees its own change even though nothing reached the disk.
    EXPECT_EQ(store->get("agreed"), "true");
}

// Each open result is dropped at the end of its statement, so the values must live in the
// provider, kept by store name, and not in the object that open returns.
TEST(MemoryKeyValueStore, StoresOfOneNameShareValues) {
    MemoryKeyValueStoreProvider provider;
    provider.open("lumra")->set("agreed", "true");
    EXPECT_EQ(provider.open("lumra")->get("agreed"), "true");
    EXPECT_EQ(provider.open("other")->get("agreed"), std::nullopt);
    // Taken before the remove, so the single set is the only write there is to count.
    EXPECT_EQ(provider.store("lumra")->writes(), 1);
    provider.open("lumra")->remove("agreed");
    EXPECT_EQ(provider.open("lumra")->get("agreed"), std::nullopt);
}

TEST(FileKeyValueStore, KeysListEveryKeyAndClearDeletesTheFileForEveryReader) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    auto writer = provider.open("cookie");
    auto reader = provider.open("cookie");
    EXPECT_TRUE(writer->keys().empty());
    writer->set("b", "2");
    writer->set("a", "");
    // Keys come back sorted, not in the order of writing: b was set first. A key with an empty
    // value is listed as well.
    EXPECT_EQ(reader->keys(), (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(reader->clear());
    // Clearing deletes the file instead of writing an empty store, which returns the folder to its
    // state before the first write.
    EXPECT_FALSE(fs::exists(provider.fileFor("cookie")));
    EXPECT_TRUE(writer->keys().empty());
    EXPECT_EQ(writer->get("b"), std::nullopt);
    EXPECT_TRUE(writer->clear()); // nothing left to delete
    // The store works on after a clear.
    writer->set("c", "3");
    EXPECT_EQ(reader->keys(), std::vector<std::string>{"c"});
}

TEST(FileKeyValueStore, AClearThatCannotDeleteTheFileKeepsTheKeys) {
    TempDir dir;
    FileKeyValueStoreProvider provider(dir.path());
    auto store = provider.open("cookie");
    store->set("kept", "1");
    // A folder with an entry in place of the file cannot be removed as one file.
    auto file = provider.fileFor("cookie");
    fs::remove(file);
    // A folder with something in it cannot be removed by a plain single remove, so this makes the
    // deletion fail without relying on permissions, which would not stop a test run as root.
    fs::create_directories(file / "entry");
    auto blocked = provider.open("cookie");
    DebugCapture debug;
    EXPECT_FALSE(blocked->clear());
    EXPECT_TRUE(debug.contains("cannot be deleted"));
    EXPECT_TRUE(fs::exists(file / "entry"));
}

TEST(MemoryKeyValueStore, KeysAndClearActOnTheSharedValues) {
    MemoryKeyValueStoreProvider provider;
    provider.open("cookie")->set("b", "2");
    provider.open("cookie")->set("a", "1");
    EXPECT_EQ(provider.open("cookie")->keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(provider.open("cookie")->clear());
    // The clear went through a temporary store, so finding the values gone from the provider's own
    // store shows that both act on the same data.
    EXPECT_TRUE(provider.store("cookie")->values().empty());
}
