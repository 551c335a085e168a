// XML files, validity and the element queries.
#include "games/zev/utils/xml/XMLUtil.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
namespace X = zev::XMLUtil;

namespace {
// Read in binary so that line endings arrive as they were written. The checks on the exact text
// depend on it.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Raw format without a declaration leaves only the elements and their content. Two equal strings
// then show that a refused call left the tree as it was.
std::string textOf(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Uses EXPECT because the fatal ASSERT form can only stand in a function that returns void. After
// a failed parse the test goes on with whatever the document holds.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(X::parse(document, text));
    return document;
}

// The sample has near misses built in: id 2 stands alone in one work and beside id 3 in another,
// and the kind "card" occurs once directly under the root and once inside a group.
const char* WORKS = "<works>"
                    "<work><id>1</id><name>sun</name></work>"
                    "<work kind=\"card\"><id>2</id></work>"
                    "<work><id>2</id><id>3</id></work>"
                    "<group><work kind=\"card\"><id>4</id></work></group>"
                    "</works>";
} // namespace

TEST(XMLUtil, ValidIsOneRootElement) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A declaration, a comment or a doctype may stand beside the root element. No element, loose
    // text, two roots or an unclosed tag make the text invalid.
    for (auto [text, valid] :
         std::initializer_list<Case>{{"", false},
                                     {"plain text", false},
                                     {"<a/><b/>", false},
                                     {"<a>", false},
                                     {"<?xml version=\"1.0\"?><a><b/></a>", true},
                                     {"<!-- note --><a/>", true},
                                     {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>", true}})
        EXPECT_EQ(X::isValidXML(text), valid) << text;
}

TEST(XMLUtil, FilesAreTheHeaderALineFeedAndTheText) {
    rt::test::TempDir docs;
    zev::FileUtil files(docs.path());
    // The test makes no "item" folder in the temporary directory, so the write has to create it.
    ASSERT_TRUE(X::writeXMLFile(files, files.root(), "item/empty.xml"));
    // The header takes 38 bytes and the line feed 1.
    EXPECT_EQ(fs::file_size(files.root() / "item/empty.xml"), 39u);
    EXPECT_EQ(contents(files.root() / "item/empty.xml"), std::string(zev::XML_HEADER) + "\n");
    ASSERT_TRUE(X::writeXMLFile(files, files.root(), "item/w.xml", "<a><b>long old text</b></a>"));
    // The new text is shorter than the old, so bytes left over from an update that did not cut the
    // file would show in the comparison.
    ASSERT_TRUE(X::updateXMLFile(files, files.root(), "item/w.xml", "<a/>"));
    EXPECT_EQ(contents(files.root() / "item/w.xml"), std::string(zev::XML_HEADER) + "\n<a/>");
    EXPECT_TRUE(X::deleteXMLFile(files, files.root() / "item/w.xml"));
    // Deleting a file that is already gone answers false.
    EXPECT_FALSE(X::deleteXMLFile(files, files.root() / "item/w.xml"));
}

TEST(XMLUtil, SelectionSkipsTheRootAndNeedsExactlyOneNamedChild) {
    auto doc = parsed(WORKS);
    // A selection without a match answers a false value, not an empty list, which is why the
    // results below are asserted before they are read.
    EXPECT_FALSE(X::getNode(doc, "works", {"id", "1"}));
    auto byChild = X::getNode(doc, "work", {"id", "2"});
    ASSERT_TRUE(byChild);
    ASSERT_EQ(byChild->size(), 1u); // the work with two ids never matches
    EXPECT_STREQ(byChild->front().attribute("kind").value(), "card");
    auto byAttribute = X::getNode(doc, "work", {"kind", "card"}, X::ATTRIBUTE);
    ASSERT_TRUE(byAttribute);
    ASSERT_EQ(byAttribute->size(), 2u);
    EXPECT_STREQ(byAttribute->back().child("id").text().get(), "4"); // nested, in document order
    // Values are compared without trimming and names with their case, so " 1" and "ID" find
    // nothing.
    EXPECT_FALSE(X::getNode(doc, "work", {"id", " 1"}));
    EXPECT_FALSE(X::getNode(doc, "work", {"ID", "1"}));
}

TEST(XMLUtil, AddAppendsToTheOnlyMatch) {
    auto doc = parsed(WORKS);
    auto extra = parsed("<note>n</note>");
    std::string before = textOf(doc);
    // Adding needs exactly one match. Two works have the kind "card" and none has the id 9, so
    // both calls refuse and the text of the tree stays the same.
    EXPECT_FALSE(X::addNode(doc, "work", extra.document_element(), {"kind", "card"}, X::ATTRIBUTE));
    EXPECT_FALSE(X::addNode(doc, "work", extra.document_element(), {"id", "9"}));
    EXPECT_EQ(textOf(doc), before);
    // The element belongs to another document, and a pugixml node cannot change documents, so what
    // arrives under the work is a copy.
    EXPECT_TRUE(X::addNode(doc, "work", extra.document_element(), {"id", "1"}));
    EXPECT_STREQ(doc.document_element().first_child().last_child().name(), "note");
}

TEST(XMLUtil, DeleteRemovesTheFirstMatchOnly) {
    auto doc = parsed(WORKS);
    // The same two matches that make an add refuse are accepted here. The first in document order
    // goes, and the nested work with id 4 stays.
    EXPECT_TRUE(X::delNode(doc, "work", {"kind", "card"}, X::ATTRIBUTE));
    auto left = X::getNode(doc, "work", {"kind", "card"}, X::ATTRIBUTE);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->size(), 1u);
    EXPECT_STREQ(left->front().child("id").text().get(), "4");
    EXPECT_FALSE(X::delNode(doc, "work", {"id", "9"}));
}

TEST(XMLUtil, AnUnknownKindAnswersFalseOrNoneWithADebugLine) {
    auto doc = parsed(WORKS);
    std::string before = textOf(doc);
    rt::test::DebugCapture debug;
    // The name and value would match the first work under the default kind, so the refusal comes
    // from the kind alone.
    EXPECT_FALSE(X::getNode(doc, "work", {"id", "1"}, "sibling"));
    EXPECT_FALSE(X::delNode(doc, "work", {"id", "1"}, "sibling"));
    EXPECT_FALSE(X::addNode(doc, "work", doc.document_element(), {"id", "1"}, "sibling"));
    EXPECT_EQ(textOf(doc), before);
    EXPECT_TRUE(debug.contains("unknow restrictionType"));
}
