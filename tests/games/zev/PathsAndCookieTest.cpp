// The path table's form, and the local cookie over the file and memory stores.
#include "games/zev/utils/FilePathConst.h"
#include "games/zev/utils/LocalCookie.h"
#include "runtime/services/FileKeyValueStore.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using zev::FilePathConst;
using zev::LocalCookie;

namespace {
// Splits a path into its parts, so the tests compare folders and names without depending on the
// separator. A leading slash would appear as a part of its own, so an absolute path would not pass
// as a relative one.
std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& part : fs::path(path))
        out.push_back(part.string());
    return out;
}
} // namespace

TEST(FilePathConst, TheGivenPathsHaveTheirComponents) {
    // These paths are compared in full because they do not fit the area rule tested below: the
    // profile has only two parts, and "work" is not among the area folders.
    EXPECT_EQ(components(FilePathConst::DATASOURCEPATH_PROFILE),
              (std::vector<std::string>{"item", "profile.xml"}));
    EXPECT_EQ(components(FilePathConst::DATASOURCEPATH_WORK),
              (std::vector<std::string>{"item", "work", "work.xml"}));
    EXPECT_EQ(components(FilePathConst::DATASOURCEPATH_PLAYEDTASKS),
              (std::vector<std::string>{"item", "work", "playedtasks.xml"}));
}

TEST(FilePathConst, EveryAreaPathIsItemThenAnAreaFolderThenAFile) {
    // This list is also what check searches for a path's middle part, so a path in a new area
    // fails until its folder is added here.
    const std::vector<std::string> folders = {
        FilePathConst::FOLDER_DRAWINGBOARD, FilePathConst::FOLDER_ECARD,     FilePathConst::FOLDER_STORY,
        FilePathConst::FOLDER_SONG,         FilePathConst::FOLDER_VIDEO,     FilePathConst::FOLDER_PAINTER,
        FilePathConst::FOLDER_PHONICS,      FilePathConst::FOLDER_WORDBANK,  FilePathConst::FOLDER_PUZZLE,
        FilePathConst::FOLDER_RHYME,        FilePathConst::FOLDER_WALLPAPER, FilePathConst::FOLDER_STICKER,
        FilePathConst::FOLDER_CALENDAR};
    const std::vector<std::string> modules = {
        FilePathConst::MODULEPATH_DRAWINGBOARD,   FilePathConst::MODULEPATH_ECARD_LIST,
        FilePathConst::MODULEPATH_ECARD_MAKER,    FilePathConst::MODULEPATH_STORY_LIST,
        FilePathConst::MODULEPATH_STORY_READER,   FilePathConst::MODULEPATH_SONG_LIST,
        FilePathConst::MODULEPATH_SONG_PLAYER,    FilePathConst::MODULEPATH_VIDEO_LIST,
        FilePathConst::MODULEPATH_VIDEO_PLAYER,   FilePathConst::MODULEPATH_PHONICS_LIST,
        FilePathConst::MODULEPATH_PHONICS_PLAYER, FilePathConst::MODULEPATH_RHYME_LIST,
        FilePathConst::MODULEPATH_RHYME_READER,   FilePathConst::MODULEPATH_PAINTER,
        FilePathConst::MODULEPATH_PUZZLE};
    const std::vector<std::string> data = {
        FilePathConst::DATASOURCEPATH_ECARD, FilePathConst::DATASOURCEPATH_DRAWINGBOARD,
        FilePathConst::DATASOURCEPATH_PAINTER, FilePathConst::DATASOURCEPATH_WALLPAPER,
        FilePathConst::DATASOURCEPATH_STICKER};
    // Putting the values in a set drops duplicates, so two constants holding the same text would
    // lower the count. The numbers must be raised when a constant is added to a list.
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()).size(), 13u);
    EXPECT_EQ(std::set<std::string>(modules.begin(), modules.end()).size(), 15u);
    auto check = [&](const std::string& path, const std::string& extension) {
        auto parts = components(path);
        // ASSERT returns from the lambda only, so a path with the wrong number of parts is not
        // indexed below, and the loops still go on to the remaining paths.
        ASSERT_EQ(parts.size(), 3u) << path;
        EXPECT_EQ(parts[0], FilePathConst::FOLDER_ITEM) << path;
        EXPECT_NE(std::find(folders.begin(), folders.end(), parts[1]), folders.end()) << path;
        // extension() keeps its dot, so the expected value must begin with one, as ".xml" does.
        EXPECT_EQ(fs::path(parts[2]).extension(), extension) << path;
    };
    for (const auto& path : modules)
        check(path, FilePathConst::MODULE_EXTENSION);
    for (const auto& path : data)
        check(path, ".xml");
}

TEST(LocalCookie, TwoCookiesOfOneNameSeeEachOthersChanges) {
    rt::test::TempDir dir;
    rt::FileKeyValueStoreProvider files(dir.path());
    rt::MemoryKeyValueStoreProvider memory;
    // The same steps run over both stores, so they must behave alike. The list type is spelled out
    // because the two addresses have different types and share only the base class.
    for (rt::KeyValueStoreProvider* stores :
         std::initializer_list<rt::KeyValueStoreProvider*>{&files, &memory}) {
        // Two separate cookies opened under one name work on the same data: a change through
        // either is seen by the other at once, without a flush.
        LocalCookie first(*stores, "profile");
        LocalCookie second(*stores, "profile");
        LocalCookie other(*stores, "other");
        first.data().set("name", "Mia");
        EXPECT_EQ(second.data().get("name"), "Mia");
        second.data().set("name", "Leo");
        second.data().set("age", "7");
        EXPECT_EQ(first.data().get("name"), "Leo");
        // Keys come back in sorted order, not in the order they were set: "name" was set first,
        // yet "age" leads.
        EXPECT_EQ(first.data().keys(), (std::vector<std::string>{"age", "name"}));
        second.data().remove("age");
        EXPECT_EQ(first.data().get("age"), std::nullopt);
        // A cookie of another name in the same store stays untouched.
        EXPECT_EQ(other.data().get("name"), std::nullopt);
    }
}

TEST(LocalCookie, FlushPersistsAndClearEmptiesTheStoreAndRemovesItsFile) {
    rt::test::TempDir dir;
    rt::FileKeyValueStoreProvider stores(dir.path());
    {
        // The inner block ends this cookie's life before the data is opened again.
        LocalCookie cookie(stores, "profile");
        cookie.data().set("name", "Mia");
        EXPECT_TRUE(cookie.flush());
    }
    // A second provider over the same folder shares no objects with the first, so finding "Mia"
    // through it shows that the value came from the file.
    rt::FileKeyValueStoreProvider reopened(dir.path());
    LocalCookie cookie(reopened, "profile");
    EXPECT_EQ(cookie.data().get("name"), "Mia");
    // Checked before clearing, so that the file's absence afterwards is the work of clear and not
    // of a file that was never there.
    ASSERT_TRUE(fs::exists(reopened.fileFor("profile")));

    EXPECT_TRUE(cookie.clear());
    EXPECT_FALSE(fs::exists(reopened.fileFor("profile")));
    EXPECT_TRUE(cookie.data().keys().empty());
    // The first provider finds nothing either, although the value was originally set through it.
    EXPECT_TRUE(LocalCookie(stores, "profile").data().keys().empty());
}

TEST(LocalCookie, FlushRetriesAWriteThatFailedAndReportsAFailure) {
    rt::test::TempDir dir;
    // The stores' folder is a file at first, so nothing can be written under it.
    { std::ofstream(dir / "stores") << "x"; }
    rt::FileKeyValueStoreProvider stores(dir / "stores");
    LocalCookie cookie(stores, "profile");
    rt::test::DebugCapture debug;
    // set reports that the write failed but keeps the value in memory; the later flush succeeds in
    // writing "Mia" without it being set again.
    EXPECT_FALSE(cookie.data().set("name", "Mia"));
    // The blocking file is still there, so flush tries once more, fails, and says so in its answer
    // and in a debug line naming the cookie.
    EXPECT_FALSE(cookie.flush());
    EXPECT_TRUE(debug.contains("LocalCookie \"profile\": flush failed"));

    // With the blocking file removed, the stores' folder does not exist at all, so the flush must
    // create it as well as write the pending value.
    fs::remove(dir / "stores");
    EXPECT_TRUE(cookie.flush());
    // A new provider has none of the earlier cookie's memory, so the value must have reached the
    // disk.
    EXPECT_EQ(rt::FileKeyValueStoreProvider(dir / "stores").open("profile")->get("name"), "Mia");
}
