// The file layer in a test documents folder: limits, counts, write modes, copies, folders, refused
// paths and the asynchronous forms on the virtual clock.
#include "games/zev/utils/file/FileUtil.h"
#include "games/zev/model/event/BrimwellEvent.h"
#include "runtime/core/Clock.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using zev::BrimwellEvent;
using zev::FileUtil;
using zev::WriteMode;

namespace {
// Reads in binary so that the comparison covers the exact bytes. A missing file gives an empty
// string, because the stream never opens and nothing is copied from it; tests that must tell a
// missing file from an empty one ask fs::exists.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first, since an ofstream creates a file but not its folder. The stream
// is a temporary that closes at the end of the statement, so the bytes can be read back by the
// very next call.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Records what a dispatcher sends. The listeners capture this and are not removed here, so a Heard
// has to stay at one address and outlive the last dispatch of every source it listens to.
struct Heard {
    std::vector<std::string> types;
    std::any data;
    void listen(rt::EventDispatcher& source, std::initializer_list<const char*> names) {
        for (const char* name : names)
            source.addEventListener(name, [this](rt::Event& e) {
                // Types are kept in order of arrival and repeats are kept too, so comparing the
                // whole vector checks which events came and also how many.
                types.push_back(e.type());
                // Only the payload of the latest BrimwellEvent is held; an event of another class
                // leaves the earlier one in place.
                if (auto* b = dynamic_cast<BrimwellEvent*>(&e)) data = b->data();
            });
    }
};
} // namespace

TEST(FileUtil, FreeSpaceMustExceedFiftyMebibytes) {
    rt::test::TempDir docs;
    std::uintmax_t free = 52428800;
    // The probe captures free by reference, so raising the variable later changes what the same
    // FileUtil sees. The limit is 50 * 1024 * 1024 = 52428800 bytes, and having exactly that much
    // is not enough.
    FileUtil files(docs.path(), [&](const fs::path&) { return free; });
    EXPECT_FALSE(files.isEnoughSpace());
    EXPECT_EQ(files.getSpaceAvailable(), 52428800.0);
    free += 1;
    EXPECT_TRUE(files.isEnoughSpace());
}

TEST(FileUtil, EntryCountsOverflowPastNineHundredNinetyNine) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    fs::path folder = docs.path() / "many";
    fs::create_directories(folder);
    EXPECT_EQ(files.getFileAmount(folder), 0.0);
    // Names run from "0" to "998", which makes 999 entries and still no overflow. The extra file
    // "last" brings the count to 1000, the first amount that overflows.
    for (int i = 0; i < 999; ++i)
        std::ofstream(folder / std::to_string(i));
    EXPECT_FALSE(files.isAmountOverflow(folder));
    std::ofstream(folder / "last");
    EXPECT_TRUE(files.isAmountOverflow(folder));
    // A plain file and a missing path both answer NaN, which keeps them apart from the 0 of an
    // empty folder. NaN is unequal even to itself, so the check needs isnan.
    EXPECT_TRUE(std::isnan(files.getFileAmount(folder / "last")));
    EXPECT_TRUE(std::isnan(files.getFileAmount(docs.path() / "missing")));
}

TEST(FileUtil, OsFamilyIsWindowOnlyForNamesBeginningWithW) {
    EXPECT_EQ(zev::osFamily("Windows 10"), "window");
    // "android" is the fallback here, not a match on the name: desktop, phone and empty names all
    // end there.
    for (const char* name : {"Linux 6.1.0-13-amd64", "iPhone OS 17.1", "Mac OS X 14.1", ""})
        EXPECT_EQ(zev::osFamily(name), "android") << name;
}

TEST(FileUtil, WriteReplacesAppendAddsUpdateWritesOverTheStart) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    fs::path file = files.root() / "a" / "b.txt";
    // Folder "a" does not exist yet, so the write has to create it. The steps use ASSERT because
    // each one builds on the bytes left by the step before.
    ASSERT_TRUE(files.writeFile(files.root(), "a/b.txt", "hello world"));
    EXPECT_EQ(contents(file), "hello world");
    ASSERT_TRUE(files.writeFile(files.root(), "a/b.txt", "bye"));
    EXPECT_EQ(contents(file), "bye");
    ASSERT_TRUE(files.writeFile(files.root(), "a/b.txt", " now", WriteMode::Append));
    EXPECT_EQ(contents(file), "bye now");
    // Update starts at byte 0 and does not truncate: "BY" over "bye now" changes two bytes and
    // leaves the other five, giving "BYe now".
    ASSERT_TRUE(files.writeFile(files.root(), "a/b.txt", "BY", WriteMode::Update));
    EXPECT_EQ(contents(file), "BYe now");
    // Update has nothing to write over here, so it creates the file instead of failing.
    ASSERT_TRUE(files.writeFile(files.root(), "a/new.txt", "fresh", WriteMode::Update));
    EXPECT_EQ(contents(files.root() / "a" / "new.txt"), "fresh");
}

TEST(FileUtil, CopyOntoASiblingReplacesIt) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    put(files.root() / "w" / "one.xml", "first");
    put(files.root() / "w" / "two.xml", "second, longer");
    // The target is a bare name placed in the source's own folder. The old target is longer than
    // the new text (14 bytes against 5), so leftover bytes from an overwrite without truncation
    // would show.
    EXPECT_TRUE(files.copyFile(files.root() / "w" / "one.xml", "two.xml"));
    EXPECT_EQ(contents(files.root() / "w" / "two.xml"), "first");
    EXPECT_FALSE(files.copyFile(files.root() / "w" / "missing.xml", "three.xml"));
    EXPECT_TRUE(files.deleteFile(files.root() / "w" / "one.xml"));
    // Deleting the same path twice fails the second time: true means that a file was really
    // removed, not merely that it is gone.
    EXPECT_FALSE(files.deleteFile(files.root() / "w" / "one.xml"));
}

TEST(FileUtil, CreateDirectoryMakesMissingParents) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    auto folder = files.createDirectory("item/work/deep");
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, files.root() / "item/work/deep");
    EXPECT_TRUE(fs::is_directory(*folder));
    // The works folder is "work" directly under the root, not the "item/work" that was just
    // created.
    EXPECT_EQ(files.getWorksRecordDir(), files.root() / "work");
    // The space becomes %20 while the slash stays a separator. No such file was created, so
    // forming a URL does not depend on the file existing.
    EXPECT_EQ(files.getNativeUrl("a b/c.xml"), "file://" + (files.root() / "a%20b/c.xml").string());
}

TEST(FileUtil, PathsThatLeaveTheirFolderAndNonPlainNamesAreRefused) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    put(files.root() / "w" / "one.xml", "first");
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    rt::test::DebugCapture debug;
    // One absolute path, one that climbs at once, and one that climbs only after going down:
    // "a/../../outside.txt" reduces to "../outside.txt".
    for (const char* bad : {"/etc/passwd", "../outside.txt", "a/../../outside.txt"}) {
        EXPECT_FALSE(files.writeFile(files.root(), bad, "x")) << bad;
        EXPECT_FALSE(files.createDirectory(bad)) << bad;
        EXPECT_FALSE(files.getNativePath(bad)) << bad;
        EXPECT_FALSE(files.getNativeUrl(bad)) << bad;
        // Even a refused asynchronous write returns a handle, so its failure arrives as an event.
        // The listener can be attached after the call because nothing is sent until the clock
        // advances.
        auto handle = files.asyncWriteFile(files.root(), bad, "x");
        Heard heard;
        heard.listen(*handle,
                     {BrimwellEvent::EVENT_WRITE_FILE_FAIL, BrimwellEvent::EVENT_WRITE_FILE_SUCCESS});
        clock.advance(0);
        EXPECT_EQ(heard.types, std::vector<std::string>{"write_file_fail"}) << bad;
        // The failure carries a string. The pointer form of any_cast gives null for another type,
        // which fails the check instead of throwing.
        EXPECT_TRUE(std::any_cast<std::string>(&heard.data)) << bad;
    }
    // A ".." is allowed as long as the path ends up inside the folder: "a/../inside.txt" reduces
    // to "inside.txt".
    EXPECT_TRUE(files.writeFile(files.root(), "a/../inside.txt", "x"));
    EXPECT_FALSE(fs::exists(docs.path() / "outside.txt"));
    auto source = std::make_shared<zev::FileHandle>(files.root() / "w" / "one.xml");
    Heard heard;
    heard.listen(*source, {BrimwellEvent::EVENT_BACKUP_FILE_SUCCESS, BrimwellEvent::EVENT_BACKUP_FILE_FAIL});
    // A copy takes a single file name, which is stricter than the paths for writing: a separator
    // is refused even when the result would stay inside the root, as with "sub/one.xml".
    for (const char* bad : {"../one.xml", "sub/one.xml", "", "..", "."}) {
        EXPECT_FALSE(files.copyFile(source->path(), bad)) << bad;
        // Unlike the asynchronous write, a refused asynchronous copy reports through its return
        // value alone. The source handle hears neither success nor failure, even after the clock
        // has advanced.
        EXPECT_FALSE(files.asyncCopyFile(source, bad)) << bad;
    }
    clock.advance(0);
    EXPECT_TRUE(heard.types.empty());
    // From folder "w", "../one.xml" would have landed here, so its absence shows that the refused
    // copies wrote nothing.
    EXPECT_FALSE(fs::exists(files.root() / "one.xml"));
    EXPECT_TRUE(debug.contains("not a plain file name"));
}

TEST(FileUtil, AsynchronousFormsAnswerFirstAndLateListenersHearTheOutcome) {
    rt::test::TempDir docs;
    FileUtil files(docs.path());
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    fs::path file = files.root() / "w" / "a.txt";

    auto written = files.asyncWriteFile(files.root(), "w/a.txt", "text");
    // The call only schedules the work; the file appears once the clock runs. That gap is what
    // lets a listener added afterwards still hear the outcome.
    EXPECT_FALSE(fs::exists(file));
    Heard writes;
    writes.listen(*written, {BrimwellEvent::EVENT_WRITE_FILE_SUCCESS, BrimwellEvent::EVENT_WRITE_FILE_FAIL});
    // Advancing by zero is enough to run work that is already due.
    clock.advance(0);
    EXPECT_EQ(writes.types, std::vector<std::string>{"write_file_success"});
    EXPECT_EQ(contents(file), "text");

    // The handle from the write now serves as the source of the copy, and the copy's outcome is
    // dispatched on that same handle, not on a new one for "b.txt".
    ASSERT_TRUE(files.asyncCopyFile(written, "b.txt"));
    EXPECT_FALSE(fs::exists(files.root() / "w" / "b.txt"));
    Heard copies;
    copies.listen(*written,
                  {BrimwellEvent::EVENT_BACKUP_FILE_SUCCESS, BrimwellEvent::EVENT_BACKUP_FILE_FAIL});
    clock.advance(0);
    EXPECT_EQ(copies.types, std::vector<std::string>{"backup_file_success"});
    EXPECT_EQ(contents(files.root() / "w" / "b.txt"), "text");

    // A true answer means that the deletion was accepted, not that it is done: the file is still
    // there until the clock advances.
    ASSERT_TRUE(files.deleteFileAync(written));
    EXPECT_TRUE(fs::exists(file));
    Heard deletes;
    deletes.listen(*written,
                   {BrimwellEvent::EVENT_DELETE_FILE_SUCCESS, BrimwellEvent::EVENT_DELETE_FILE_FAIL});
    clock.advance(0);
    EXPECT_EQ(deletes.types, std::vector<std::string>{"delete_file_success"});
    EXPECT_FALSE(fs::exists(file));
    // Deleting a file that is already gone is accepted as well, and the failure comes only as an
    // event. The same Heard is still listening, so its list now holds both outcomes.
    ASSERT_TRUE(files.deleteFileAync(written));
    clock.advance(0);
    EXPECT_EQ(deletes.types, (std::vector<std::string>{"delete_file_success", "delete_file_fail"}));
}
