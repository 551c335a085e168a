// Starting entries by id from invocations, QR texts and jumps, and refusing hostile outside texts.
#include "shelf/model/LaunchById.h"

#include "tests/shelf/model/CatalogueFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

using shelf::test::makeCatalogue;

namespace {

// Checks how a text from outside becomes an entry to launch. invocationId cuts the id out of an
// address, findEntryById looks it up, and handleQrText combines both with a scheme check and may
// give a web page instead. jumpId supplies ids from the current entry's own fields for the same
// lookup. The shared catalogue has "decay" at both 0 and 3 and an entry without an id at 2, so
// that duplicates and empty ids can be told apart.
const std::vector<shelf::CatalogueItem> catalogue =
    makeCatalogue({{"decay", "", ""}, {"web1", "", ""}, {"", "", ""}, {"decay", "", ""}});

TEST(ShelfLaunchById, FirstEntryWithTheIdWins) {
    EXPECT_EQ(shelf::findEntryById(catalogue, "decay"), 0);
    EXPECT_EQ(shelf::findEntryById(catalogue, "web1"), 1);
    EXPECT_EQ(shelf::findEntryById(catalogue, "Decay"), std::nullopt);
    // An empty id has to be refused before the comparison, or it would match entry 2, whose id is
    // empty too.
    EXPECT_EQ(shelf::findEntryById(catalogue, ""), std::nullopt); // not the entry without an id
}

// The text after the first "://" is taken as it stands, so a second separator stays part of the
// id. A text that ends at the separator gives an empty id, which is different from no id at all;
// only the three texts without a separator are reported.
TEST(ShelfLaunchById, InvocationIdFollowsTheFirstSeparator) {
    rt::test::DebugCapture debug;
    EXPECT_EQ(shelf::invocationId("any://decay"), "decay");
    EXPECT_EQ(shelf::invocationId("shelfdemo://a://b"), "a://b");
    EXPECT_EQ(shelf::invocationId("://decay"), "decay");
    EXPECT_EQ(shelf::invocationId("shelfdemo://"), "");
    EXPECT_EQ(shelf::invocationId("decay"), std::nullopt);
    EXPECT_EQ(shelf::invocationId("shelfdemo:decay"), std::nullopt);
    EXPECT_EQ(shelf::invocationId(""), std::nullopt);
    EXPECT_EQ(debug.lines().size(), 3u);
}

// At most one of launch and web is set in each case, and both empty means that the text does
// nothing. The name becomes part of the test's name, where googletest accepts only letters, digits
// and underscores.
struct QrCase {
    const char* name;
    const char* text;
    const char* scheme;
    std::optional<int> launch;
    std::optional<std::string> web;
};

class ShelfQrText : public ::testing::TestWithParam<QrCase> {};

TEST_P(ShelfQrText, LaunchesAnEntryOpensAPageOrDoesNothing) {
    const QrCase& c = GetParam();
    shelf::QrAction action = shelf::handleQrText(c.text, c.scheme, catalogue);
    EXPECT_EQ(action.launchIdx, c.launch);
    EXPECT_EQ(action.webUrl, c.web);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShelfQrText,
    ::testing::Values(
        QrCase{"KnownIdOfTheScheme", "shelfdemo://decay", "shelfdemo", 0, std::nullopt},
        QrCase{"UnknownIdOfTheScheme", "shelfdemo://nope", "shelfdemo", std::nullopt, std::nullopt},
        QrCase{"SchemeInAnotherCase", "Shelfdemo://decay", "shelfdemo", std::nullopt, std::nullopt},
        QrCase{"AnotherScheme", "other://decay", "shelfdemo", std::nullopt, std::nullopt},
        QrCase{"HttpsPage", "https://x.org/a", "shelfdemo", std::nullopt, "https://x.org/a"},
        QrCase{"HttpPageWithASpace", "http://x.org/a b", "shelfdemo", std::nullopt, "http://x.org/a b"},
        QrCase{"UpperCaseHttp", "HTTP://x.org/", "shelfdemo", std::nullopt, std::nullopt},
        QrCase{"EmptySchemeFirstEntry", "://decay", "", 0, std::nullopt}, // an empty scheme
        QrCase{"EmptySchemeSecondEntry", "://web1", "", 1, std::nullopt},
        QrCase{"HttpsSchemeKnownId", "https://decay", "https", 0, std::nullopt}, // launched, no page over it
        QrCase{"HttpsSchemeUnknownIdOpensThePage", "https://x.org/", "https", std::nullopt,
               "https://x.org/"}, // no such id
        QrCase{"EmptyText", "", "", std::nullopt, std::nullopt}),
    [](const auto& qr) { return std::string(qr.param.name); });

TEST(ShelfQrTextHostile, OutsideTextsSelectNothingElse) {
    rt::test::DebugCapture debug;
    // The id alone is 100000 characters long, which also exercises the limit on the length of
    // reported lines checked at the end.
    const std::string longId = "shelfdemo://" + std::string(100000, 'd');
    // The list holds std::string and not plain pointers so that the text with a NUL keeps its full
    // 19 bytes: 17 for the known address, the NUL and the "x". Cut at the NUL, it would be a valid
    // launch of "decay".
    for (const std::string& text : std::vector<std::string>{
             "shelfdemo://../../etc/passwd", "shelfdemo:///decay", "shelfdemo://decay\n",
             "shelfdemo://decay ", std::string("shelfdemo://decay\0x", 19), longId, "javascript:alert(1)",
             "shelfdemo://javascript:alert(1)", "httpjavascript:alert(1)", "http:javascript:alert(1)",
             "http://x.org/\x01", "http://x.org/\r\nSet-Cookie: a", "http://", "file:///etc/passwd",
             "shelfdemo://"}) {
        shelf::QrAction action = shelf::handleQrText(text, "shelfdemo", catalogue);
        EXPECT_FALSE(action.launchIdx) << text;
        EXPECT_FALSE(action.webUrl) << text;
        // Repeats the lookup without the scheme check. A text without a separator becomes the
        // empty id, which must not find the entry that has none.
        EXPECT_EQ(shelf::findEntryById(catalogue, shelf::invocationId(text).value_or("")), std::nullopt)
            << text;
    }
    for (const std::string& line : debug.lines())
        EXPECT_LT(line.size(), 200u); // long texts are cut
    // The loop above would also pass with no lines at all, so this makes sure that something was
    // reported.
    EXPECT_FALSE(debug.lines().empty());
}

TEST(ShelfLaunchById, JumpsReadTheCurrentEntrysTargets) {
    shelf::CatalogueEntry current;
    current.jumpg = "web1";
    current.prevg = "decay";
    EXPECT_EQ(shelf::jumpId(current, shelf::JumpKind::Jump), "web1");
    EXPECT_EQ(shelf::jumpId(current, shelf::JumpKind::Prev), "decay");
    // nextg was not set, so the jump gives an empty id and not an error. The lookup has to cope
    // with that.
    EXPECT_EQ(shelf::jumpId(current, shelf::JumpKind::Next), "");
    // A missing "next" launches nothing, not the entry without an id.
    EXPECT_EQ(shelf::findEntryById(catalogue, shelf::jumpId(current, shelf::JumpKind::Next)), std::nullopt);
    EXPECT_EQ(shelf::findEntryById(catalogue, shelf::jumpId(current, shelf::JumpKind::Jump)), 1);
}

} // namespace
