// Both passes over the catalogue: root attributes, entry records, odd documents and unreadable files.
#include "shelf/model/CatalogueReader.h"

#include "tests/support/DebugCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Checks the reading of the catalogue's XML in two independent passes over the same text:
// readCatalogueSettings takes the root element's attributes and readCatalogueEntries turns the
// root's child elements into records. readCatalogueText comes before both and fetches the text
// from disk, or gives nothing if the file is unusable. Most tests share this sample, which mixes
// entries with a comment, a processing instruction, loose text and an unknown attribute. Where
// failure is expected, a DebugCapture counts the lines reported while it is in scope.
const char* const sample = R"(<?xml version="1.0" encoding="utf-8"?>
<list kestrovauid="sampleshelf" qrenabled="true" hasobb="false" pubkey="QUJD" version="3" size="1024"
      welcomeback="images/welcome_back.png" welcomemid="images/welcome_mid.png"
      urlschema="shelfdemo" welcomepage="wp" extra="ignored">
  <!-- not an entry -->
  <game thumbnail="images/t1.png" gname="Decay" image="images/i1.png"
        desc="&lt;b&gt;Radioactive decay&lt;/b&gt;&lt;br&gt;A sample &amp;amp; decays."
        obj="modules/decay.mod" gid="decay" cls1="Book 1" cls2="Physics,Compulsory"
        gametype="swf" prev="p" next="web1" jump="j" hideback="" param="sdcard/data/a.xml"/>
  <?shelf-tool keep?>
  loose text
  <site gid="web1" gametype="web" hideback="true"/>
  <x/>
</list>
)";

// Some fields are named differently from their attributes: "qrenabled" is read into useqr. The
// unknown "extra" attribute must not disturb the others.
TEST(ShelfCatalogueReader, FirstPassTakesEveryRootAttribute) {
    shelf::CatalogueSettings s = shelf::readCatalogueSettings(sample);
    EXPECT_EQ(s.kestrovauid, "sampleshelf");
    EXPECT_EQ(s.useqr, "true");
    EXPECT_EQ(s.hasobb, "false");
    EXPECT_EQ(s.pubkey, "QUJD");
    EXPECT_EQ(s.version, "3");
    EXPECT_EQ(s.size, "1024");
    EXPECT_EQ(s.welcomeback, "images/welcome_back.png");
    EXPECT_EQ(s.welcomemid, "images/welcome_mid.png");
    EXPECT_EQ(s.urlschema, "shelfdemo");
    EXPECT_EQ(s.welcomepage, "wp");
    // The folder name is derived from kestrovauid with "/." in front, so "sampleshelf" gives
    // "/.sampleshelf".
    EXPECT_EQ(s.deliveryFolder(), "/.sampleshelf");
}

// The argument is the recorded state of an earlier delivery. Delivery is needed when hasobb is
// exactly "true" and that record is empty; "TRUE" does not ask for it.
TEST(ShelfCatalogueReader, DeliveryOnlyWhenAskedAndNotYetRecorded) {
    shelf::CatalogueSettings s = shelf::readCatalogueSettings("<r/>");
    EXPECT_EQ(s.hasobb, "");
    EXPECT_EQ(s.useqr, "");
    EXPECT_FALSE(s.needsDelivery(""));
    s.hasobb = "true";
    EXPECT_TRUE(s.needsDelivery(""));
    EXPECT_FALSE(s.needsDelivery("true"));
    s.hasobb = "TRUE";
    EXPECT_FALSE(s.needsDelivery(""));
}

TEST(ShelfCatalogueReader, SecondPassBuildsOneRecordPerChildElement) {
    std::vector<shelf::CatalogueItem> items = shelf::readCatalogueEntries(sample);
    // This has to be an ASSERT, because the code below indexes up to items[2] and would read past
    // the end of a shorter vector.
    ASSERT_EQ(items.size(), 3u); // comment, processing instruction and text are not entries

    const shelf::CatalogueItem& first = items[0];
    EXPECT_EQ(first.thumbnail, "images/t1.png");
    EXPECT_EQ(first.gname, "Decay");
    const shelf::CatalogueEntry& e = first.ginfo;
    EXPECT_EQ(e.img, "images/i1.png");
    // In the file the ampersand is written "&amp;amp;". One decoding gives "&amp;", which is still
    // markup for whoever displays the text; a second would leave a bare "&".
    EXPECT_EQ(e.desc, "<b>Radioactive decay</b><br>A sample &amp; decays."); // entities decoded once
    EXPECT_EQ(e.obj, "modules/decay.mod");
    EXPECT_EQ(e.gid, "decay");
    EXPECT_EQ(e.idx, 0);
    EXPECT_EQ(e.cls1, "Book 1");
    EXPECT_EQ(e.cls2, "Physics,Compulsory");
    EXPECT_EQ(e.gtype, "swf");
    EXPECT_EQ(e.prevg, "p");
    EXPECT_EQ(e.nextg, "web1");
    EXPECT_EQ(e.jumpg, "j");
    EXPECT_EQ(e.hideback, "");
    EXPECT_EQ(e.param, "sdcard/data/a.xml");

    // Element names do not matter; missing attributes are empty.
    const shelf::CatalogueEntry& site = items[1].ginfo;
    EXPECT_EQ(site.idx, 1);
    EXPECT_EQ(site.gid, "web1");
    EXPECT_EQ(site.hideback, "true");
    EXPECT_EQ(items[1].thumbnail, "");
    EXPECT_EQ(site.cls1, "");
    EXPECT_EQ(site.param, "");
    // The index counts elements only. The comment, the processing instruction and the text between
    // the entries leave no gaps, so the third element has index 2.
    EXPECT_EQ(items[2].ginfo.idx, 2);
    EXPECT_EQ(items[2].ginfo.gtype, "");
}

TEST(ShelfCatalogueReader, AttributeNamesAreExactAndUtf8IsKept) {
    // A byte-order mark, an attribute spelt in another case, and Chinese text.
    std::string xml =
        "\xEF\xBB\xBF<list URLSCHEMA=\"x\"><game GID=\"a\" gname=\"\xE7\x89\xA9\xE7\x90\x86\"/></list>";
    // "URLSCHEMA" and "GID" are not matched to their lower-case names, so both fields stay empty,
    // while gname keeps its six UTF-8 bytes unchanged.
    EXPECT_EQ(shelf::readCatalogueSettings(xml).urlschema, "");
    std::vector<shelf::CatalogueItem> items = shelf::readCatalogueEntries(xml);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ginfo.gid, "");
    EXPECT_EQ(items[0].gname, "\xE7\x89\xA9\xE7\x90\x86");
}

TEST(ShelfCatalogueReader, UnusableTextGivesEmptyResultsAndADebugLine) {
    for (const char* bad : {"", "   ", "<list><game gid='a'></list>", "not xml at all", "<!-- only -->",
                            "<list gid=\"a></list>"}) {
        // A fresh capture for each text keeps the counts apart. Each of the two readers reports
        // the failure once, which makes two lines.
        rt::test::DebugCapture debug;
        EXPECT_TRUE(shelf::readCatalogueEntries(bad).empty()) << bad;
        shelf::CatalogueSettings s = shelf::readCatalogueSettings(bad);
        EXPECT_EQ(s.kestrovauid, "");
        EXPECT_EQ(s.urlschema, "");
        EXPECT_EQ(debug.lines().size(), 2u) << bad;
    }
    // Embedded NUL bytes do not crash the reader.
    std::string withNul("<list><game gid=\"a\"/>\0<game/></list>", 36);
    // The explicit length of 36 is what keeps the text after the NUL: 21 bytes before it, the NUL
    // itself and 14 after it. Built from the pointer alone, the string would end at byte 21.
    shelf::readCatalogueEntries(withNul);
}

TEST(ShelfCatalogueReader, ReadsTheFileOrReportsItMissing) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "shelf_model_catalogue_test";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "gamelist.xml";
    std::ofstream(file, std::ios::binary) << sample;
    std::optional<std::string> text = shelf::readCatalogueText(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(shelf::readCatalogueEntries(*text).size(), 3u);

    // Capturing starts after the successful read, so the count at the end covers only the
    // refusals.
    rt::test::DebugCapture debug;
    EXPECT_FALSE(shelf::readCatalogueText(dir / "missing.xml"));
    EXPECT_FALSE(shelf::readCatalogueText(dir)); // a folder is no catalogue
    // This device delivers bytes without end, so it has to be refused and not read until it stops.
    EXPECT_FALSE(shelf::readCatalogueText("/dev/zero"));
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(file, shelf::kMaxCatalogueBytes + 1); // sparse: no disk space taken
    EXPECT_FALSE(shelf::readCatalogueText(file));
    // One line for each refusal: the missing file, the folder, the device and the oversized file.
    EXPECT_EQ(debug.lines().size(), 4u);
    std::filesystem::remove_all(dir);
}

} // namespace
