// The log file's bytes, its size cap, writing off, and a file that cannot be written.
#include "games/zev/utils/log/LoggerHelper.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using zev::LoggerHelper;

namespace {
// Binary mode matters here because the tests compare the CR LF bytes themselves, which text mode
// may translate on some platforms.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(LoggerHelper, EntriesAreCrLfHeadingCrLfThenTheirParts) {
    // An entry starts with a line break and does not end with one, so appended entries separate
    // themselves and a new file begins with an empty line.
    EXPECT_EQ(zev::debugEntry("hi"), "\r\nlog of debug:\r\nhi");
    // The arguments are the error, the subject and the message. An absent part is left out whole,
    // with no blank line in its place.
    EXPECT_EQ(zev::errorEntry(std::nullopt, std::nullopt, std::string("can't load xml")),
              "\r\nlog of error:\r\ncan't load xml");
    // The subject and the error name run together with no separator, "data/a.xml" then
    // "IOError:2032"; the stack trace and the message each follow a CR LF.
    EXPECT_EQ(zev::errorEntry(zev::LogError{"IOError", 2032, "at load()"}, std::string("data/a.xml"),
                              std::string("can't load xml")),
              "\r\nlog of error:\r\ndata/a.xmlIOError:2032\r\nat load()\r\ncan't load xml");
    EXPECT_EQ(zev::errorEntry(std::nullopt, std::string("s"), std::nullopt), "\r\nlog of error:\r\ns");
}

TEST(LoggerHelper, TheFirstEntryCreatesTheFileAndLaterOnesAppend) {
    rt::test::TempDir docs;
    LoggerHelper log(docs.path() / "zev");
    EXPECT_EQ(log.file(), docs.path() / "zev" / "log.txt");
    // Nothing in the test creates the "zev" folder, so the logger has to make it along with the
    // file.
    log.writeDebugLog("one");
    log.writeErrorLog(std::nullopt, std::nullopt, std::string("two"));
    EXPECT_EQ(contents(log.file()), "\r\nlog of debug:\r\none\r\nlog of error:\r\ntwo");
}

TEST(LoggerHelper, AFileAtTheCapStartsAfreshOneByteBelowGrows) {
    rt::test::TempDir docs;
    LoggerHelper log(docs.path() / "zev");
    log.writeDebugLog("seed");
    // Growing the file by resizing reaches the cap without writing all those bytes.
    fs::resize_file(log.file(), zev::LOG_SIZE_CAP - 1); // sparse
    // The cap is tested against the size before the write. At one byte below it, the 18-byte entry
    // is still appended and leaves the file 17 bytes over the cap.
    log.writeDebugLog("x");
    EXPECT_EQ(fs::file_size(log.file()), zev::LOG_SIZE_CAP - 1 + zev::debugEntry("x").size());
    // Cuts the file back to exactly the cap, where the next entry replaces the old contents
    // instead of joining them.
    fs::resize_file(log.file(), zev::LOG_SIZE_CAP);
    log.writeDebugLog("x");
    EXPECT_EQ(contents(log.file()), zev::debugEntry("x"));
}

TEST(LoggerHelper, WithWritingOffOnlyTheDebugOutputHearsIt) {
    rt::test::TempDir docs;
    LoggerHelper log(docs.path() / "zev");
    log.setWriteLogWrite(false);
    EXPECT_FALSE(log.isWriteLogWrite());
    rt::test::DebugCapture debug;
    log.writeDebugLog("quiet");
    log.writeErrorLog(zev::LogError{"E", 1, ""}, std::nullopt, std::string("hush"));
    // With writing off, the file is not even created.
    EXPECT_FALSE(fs::exists(log.file()));
    // The debug output puts each part on its own line and marks a missing subject or empty stack
    // trace with a placeholder, whereas the file entry leaves an absent part out.
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{"log of debug:", "quiet", "log of error:",
                                                       "(no subject)", "E:1", "(no stack trace)", "hush"}));
    log.setWriteLogWrite(true);
    log.writeDebugLog("kept");
    log.setWriteLogWrite(false);
    log.writeDebugLog("quiet");
    EXPECT_EQ(contents(log.file()), zev::debugEntry("kept")) << "an existing file is untouched";
}

TEST(LoggerHelper, AnUnwritableFileDropsTheEntryWithADebugLine) {
    rt::test::TempDir docs;
    // A folder at the file's path makes opening it for writing fail whatever the user's
    // permissions are.
    fs::create_directories(docs.path() / "zev" / "log.txt"); // a folder where the file should be
    LoggerHelper log(docs.path() / "zev");
    rt::test::DebugCapture debug;
    log.writeDebugLog("lost");
    EXPECT_TRUE(debug.contains("LoggerHelper: entry dropped"));
    // The logger neither throws nor clears away what stands in its path; the entry is lost and
    // only the debug line tells of it.
    EXPECT_TRUE(fs::is_directory(log.file()));
}
