// Local folders: XDG resolution, copies with overwrite, reading files whole.
#include "runtime/services/LocalFolders.h"
#include "tests/runtime/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using namespace rt;
using rt::test::TempDir;

namespace {
// The returned lookup holds its own copy of the map, so it stays usable after the temporary passed
// in is gone. A name not in the map gives nullopt, like an unset variable, so the results don't
// depend on the environment of the machine running the tests.
LocalFolders::EnvLookup envOf(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}
} // namespace

// Only HOME is set, and it points at a fresh folder with no user-dirs.dirs in it, so both the
// storage and the documents folder must come from the defaults.
TEST(LocalFolders, XdgDefaultsUnderHome) {
    TempDir dir;
    auto folders = LocalFolders::fromEnvironment("/opt/kestrova", envOf({{"HOME", dir.path().string()}}));
    EXPECT_EQ(folders.applicationFolder(), fs::path("/opt/kestrova"));
    EXPECT_EQ(folders.storageFolder(), dir.path() / ".local" / "share" / "kestrova");
    EXPECT_EQ(folders.documentsFolder(), dir.path() / "Documents");
}

TEST(LocalFolders, XdgVariablesAndUserDirs) {
    TempDir dir;
    // The comment line and the desktop entry stand before the wanted one, so the parser has to
    // pass over lines that don't concern it.
    rt::test::writeText(dir / "config" / "user-dirs.dirs",
                        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // HOME need not exist: $HOME inside the file is replaced by the looked-up value, which turns
    // $HOME/Dokumente into /home/u/Dokumente. The file itself is found through XDG_CONFIG_HOME.
    auto folders =
        LocalFolders::fromEnvironment("/app", envOf({{"HOME", "/home/u"},
                                                     {"XDG_DATA_HOME", "/data"},
                                                     {"XDG_CONFIG_HOME", (dir / "config").string()}}));
    EXPECT_EQ(folders.storageFolder(), fs::path("/data/kestrova"));
    EXPECT_EQ(folders.documentsFolder(), fs::path("/home/u/Dokumente"));
}

// A relative XDG_DATA_HOME counts as unset. Were it accepted, the storage folder would move with
// the process's working directory.
TEST(LocalFolders, RelativeXdgValuesAreIgnored) {
    auto folders =
        LocalFolders::fromEnvironment("/app", envOf({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "rel/data"}}));
    EXPECT_EQ(folders.storageFolder(), fs::path("/home/u/.local/share/kestrova"));
}

TEST(LocalFolders, UserDirsParsing) {
    EXPECT_EQ(LocalFolders::documentsFromUserDirs("XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/h"),
              fs::path("/srv/docs"));
    // Blanks before the name and around the equals sign are allowed, and the last line needs no
    // newline.
    EXPECT_EQ(LocalFolders::documentsFromUserDirs("  XDG_DOCUMENTS_DIR = \"$HOME/D\"", "/h"),
              fs::path("/h/D"));
    EXPECT_EQ(LocalFolders::documentsFromUserDirs("#XDG_DOCUMENTS_DIR=\"/x\"\n", "/h"), std::nullopt);
    EXPECT_EQ(LocalFolders::documentsFromUserDirs("XDG_DOCUMENTS_DIR=relative\n", "/h"), std::nullopt);
}

TEST(LocalFolders, CopyFolderReplacesTheDestination) {
    TempDir dir;
    auto folders = LocalFolders::underRoot(dir.path());
    fs::path source = folders.applicationFolder() / "html5games";
    rt::test::writeText(source / "agreement" / "agreement.html", "<p>agree</p>");
    rt::test::writeText(source / "game" / "index.html", "game");
    fs::path destination = folders.storageFolder() / "html5games";
    // This file has no counterpart in the source, so it tells replacing from merging: a merge
    // would leave it in the listing below.
    rt::test::writeText(destination / "stale.html", "old");
    rt::test::writeText(destination / "game" / "index.html", "old game");

    ASSERT_TRUE(folders.copy(source, destination));
    // The listing names folders as well as files, relative to the root given, hence four entries
    // for two files.
    EXPECT_EQ(rt::test::listTree(destination),
              (std::vector<std::string>{"agreement", "agreement/agreement.html", "game", "game/index.html"}));
    EXPECT_EQ(rt::test::readText(destination / "game" / "index.html"), "game");
    // The source is untouched.
    EXPECT_EQ(rt::test::listTree(source).size(), 4u);
}

TEST(LocalFolders, CopyFileOverwritesAndReadsBack) {
    TempDir dir;
    auto folders = LocalFolders::underRoot(dir.path());
    fs::path source = folders.applicationFolder() / "html5games" / "doc.pdf";
    // The explicit length is needed because the literal contains a NUL: built from the pointer
    // alone, the string would stop after the 4 bytes of %PDF instead of holding all 7.
    rt::test::writeText(source, std::string("%PDF\0\x01\xff", 7));
    fs::path destination = folders.documentsFolder() / "doc.pdf";
    rt::test::writeText(destination, "older copy");
    ASSERT_TRUE(folders.copy(source, destination));
    auto bytes = folders.readFile(destination);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("%PDF\0\x01\xff", 7));
}

TEST(LocalFolders, FailedCopyLeavesTheDestination) {
    TempDir dir;
    auto folders = LocalFolders::underRoot(dir.path());
    rt::test::writeText(dir / "dest" / "keep.txt", "keep");
    rt::test::DebugCapture debug;
    // The copy has to notice the missing source before it clears the destination; in the other
    // order keep.txt would already be lost when the failure is found.
    EXPECT_FALSE(folders.copy(dir / "missing", dir / "dest"));
    EXPECT_EQ(rt::test::readText(dir / "dest" / "keep.txt"), "keep");
    EXPECT_FALSE(debug.lines().empty());
}

TEST(LocalFolders, ReadMissingFileIsNone) {
    TempDir dir;
    auto folders = LocalFolders::underRoot(dir.path());
    rt::test::DebugCapture debug;
    EXPECT_EQ(folders.readFile(dir / "none.kmod"), std::nullopt);
    EXPECT_EQ(folders.readFile(dir.path()), std::nullopt); // a folder is not a file
    auto empty = dir / "empty";
    rt::test::writeText(empty, "");
    // An empty file is a successful read of zero bytes, so callers can tell it from a file that
    // could not be read, which gives nullopt.
    ASSERT_TRUE(folders.readFile(empty).has_value());
    EXPECT_TRUE(folders.readFile(empty)->empty());
}

TEST(LocalFolders, NativePathAndDoNotBackUp) {
    LocalFolders folders("/app", "/storage", "/docs");
    // The dot segments are resolved from the text, since /storage need not exist here: the single
    // dot drops out and html5games/.. cancels.
    EXPECT_EQ(folders.nativePath("/storage/./html5games/../html5games/x.html"), "/storage/html5games/x.html");
    EXPECT_TRUE(fs::path(folders.nativePath("relative")).is_absolute());
    folders.setDoNotBackUp("/storage", true);
    EXPECT_EQ(folders.doNotBackUpFlags().at("/storage"), true);
}
