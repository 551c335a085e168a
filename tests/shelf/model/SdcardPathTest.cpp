// Expansion-folder paths and the parameter handed to a module.
#include "shelf/model/SdcardPath.h"

#include <gtest/gtest.h>

// Checks how paths starting with "sdcard" are mapped to the expansion folder, both for files and
// for module parameters. An empty folder leaves the path as it was, without a leading slash.
TEST(ShelfSdcardPath, JoinInsertsOneSeparatorWhereNoneIs) {
    EXPECT_EQ(shelf::joinSdcardPath("/data/.shelf", "mods/a.mod"), "/data/.shelf/mods/a.mod");
    EXPECT_EQ(shelf::joinSdcardPath("/data/.shelf/", "mods/a.mod"), "/data/.shelf/mods/a.mod");
    EXPECT_EQ(shelf::joinSdcardPath("/data/.shelf", "/mods/a.mod"), "/data/.shelf/mods/a.mod");
    EXPECT_EQ(shelf::joinSdcardPath("", "mods/a.mod"), "mods/a.mod");
}

// The prefix counts only at the very start and in lower case; other paths come back unchanged.
TEST(ShelfSdcardPath, OnlyTheLeadingPrefixNamesTheExpansionFolder) {
    EXPECT_EQ(shelf::resolveSdcardPath("sdcard/mods/a.mod", "/x"), "/x/mods/a.mod");
    EXPECT_EQ(shelf::resolveSdcardPath("mods/sdcard/a.mod", "/x"), "mods/sdcard/a.mod");
    EXPECT_EQ(shelf::resolveSdcardPath("SDCARD/a.mod", "/x"), "SDCARD/a.mod");
}

TEST(ShelfSdcardPath, ParamReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(shelf::moduleParam("sdcard/data/a.xml", "/x/"), "file:///x/data/a.xml");
    EXPECT_EQ(shelf::moduleParam("sdcard/data/a.xml", "/x"), "file:///x/data/a.xml");
    EXPECT_EQ(shelf::moduleParam("a=sdcard/1;b=sdcard/2", "/x"), "a=file:///x/1;b=sdcard/2");
    EXPECT_EQ(shelf::moduleParam("level=3", "/x"), "level=3");
    EXPECT_EQ(shelf::moduleParam("", "/x"), "");
}
