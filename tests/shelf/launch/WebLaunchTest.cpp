// Web pages under the bar, HTML5 games and the back sentinel, local documents by platform class,
// and links to the system browser.
#include "LaunchFixture.h"

#include "shelf/launch/LocalDocuments.h"

#include <fstream>
#include <sstream>

namespace shelf::test {
namespace {

// Drives the launcher from a six-entry catalogue and checks what each kind of launch does to fake
// web views, a fake PDF viewer and a fake URL opener. The fixture's constructor fills the
// catalogue. A test then sets the platform class or expansion folder it needs, calls start() and
// launches an entry by its position with play(). Results are read from the fakes, from the
// visibility of the bar's buttons and from what loaded() and backKey() return. readText gives an
// empty string for a file that cannot be opened, so a missing copy shows up as a failed
// comparison.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShelfLaunchWeb : public LaunchFixture {
protected:
    ShelfLaunchWeb() {
        // The order of the rows matters because the tests launch by index: play(0) is the web
        // page, 1 the game, 2 the document, 3 the link and 4 the module. A row inserted in the
        // middle would shift the indexes after it.
        catalogue({{"site", "web", "https://example.org/", "", "", "true"},
                   {"game", "html5", "wordcatch/index.html"},
                   {"doc", "localfile", "docs/lab-safety.pdf"},
                   {"link", "openlink", "https://example.org/link"},
                   {"decay", "swf", "modules/decay.kmod"},
                   {"sdgame", "html5", "sdcard/games/g.html"}});
    }
};

TEST_F(ShelfLaunchWeb, HidebackHidesOnlyTheHistoryButton) {
    start();
    struct Case {
        const char* hideback;
        bool history;
    };
    // Only the exact text "true" hides the button. The empty string and "TRUE" both leave it
    // visible, so the comparison is case-sensitive and a missing value means "show".
    for (const Case& c : {Case{"true", false}, Case{"false", true}, Case{"", true}, Case{"TRUE", true}}) {
        launcher->LoadHTML("https://example.org/", c.hideback);
        EXPECT_TRUE(visible("htmlbar")) << c.hideback;
        EXPECT_TRUE(visible("btnbarback")) << c.hideback;
        EXPECT_EQ(visible("btnbarhistory"), c.history) << c.hideback;
    }
    // Each LoadHTML call creates a new view instead of reusing the old one. The loop below stops
    // before the last index, so views 0 to 2 must be disposed while the fourth is still the open
    // page.
    EXPECT_EQ(fakes.webViews->created().size(), 4u);
    for (std::size_t i = 0; i + 1 < 4; ++i)
        EXPECT_TRUE(fakes.webViews->created()[i]->isDisposed());
}

TEST_F(ShelfLaunchWeb, AWebPageOpensUnderTheBarAndTheBarsButtonsWork) {
    start();
    play(0);
    auto view = fakes.webViews->last();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loads(), std::vector<std::string>({"https://example.org/"}));
    auto layout = WidenedLayout::compute(1920, 1080);
    // At 1920 x 1080 the layout is 4096/3 wide with a margin of 512/3, so the page should start at
    // x = -170.67, y = 32 and measure about 1365.33 x 736.
    EXPECT_EQ(*view->viewport(), layout.underBarRect());
    EXPECT_FALSE(visible("btnbarhistory")) << "the entry's hideback is \"true\"";
    EXPECT_TRUE(uncovered());
    EXPECT_TRUE(launcher->loaded());

    view->navigate("https://example.org/next");
    click("btnbarhistory");
    EXPECT_EQ(view->historyBackCount(), 1);
    // The page under the bar ignores the back sentinel.
    view->navigate(fakes.services.settings.backSentinel);
    EXPECT_FALSE(view->isDisposed());

    click("btnbarback");
    EXPECT_TRUE(view->isDisposed());
    EXPECT_FALSE(visible("htmlbar") || visible("btnbarback") || visible("btnbarhistory"));
    EXPECT_FALSE(launcher->loaded());
    // With the page closed by the bar's button there is nothing left for the back key to close, so
    // it must report the key as not handled.
    EXPECT_FALSE(backKey());
}

TEST_F(ShelfLaunchWeb, BackKeyOnAWebPageClosesItAndTheBar) {
    start();
    play(0);
    auto view = fakes.webViews->last();
    // The hardware key must end in the same state as the bar's back button: view disposed, bar
    // hidden, shelf uncovered.
    EXPECT_TRUE(backKey());
    EXPECT_TRUE(view->isDisposed());
    EXPECT_FALSE(visible("htmlbar"));
    EXPECT_TRUE(uncovered());
    expectBarsOnTop();
}

TEST_F(ShelfLaunchWeb, TheBackSentinelMustMatchExactly) {
    // The platform class is set before start() and play(), because the game's address depends on
    // it and on desktop no view would be created at all.
    host.platformClass = PlatformClass::Android;
    start();
    play(1);
    auto view = fakes.webViews->last();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loads(),
              std::vector<std::string>({"file:///android_asset/html5games/wordcatch/index.html"}));
    // A game takes the whole screen, without the 32-point strip that a web page leaves for the
    // bar. With no bar to close it, it is closed here by navigating to the sentinel address.
    EXPECT_EQ(*view->viewport(), WidenedLayout::compute(1920, 1080).fullScreenRect());
    EXPECT_FALSE(visible("htmlbar"));

    std::string sentinel = fakes.services.settings.backSentinel;
    // The near miss below is made by cutting the last character, so this makes sure that the
    // character removed really is the slash.
    ASSERT_EQ(sentinel.back(), '/');
    // The near miss has to come before the exact match, since the exact sentinel disposes the view
    // and would leave nothing to test.
    view->navigate(sentinel.substr(0, sentinel.size() - 1));
    EXPECT_FALSE(view->isDisposed()) << "without its trailing / the game stays open";
    EXPECT_TRUE(launcher->loaded());
    view->navigate(sentinel);
    EXPECT_TRUE(view->isDisposed());
    EXPECT_EQ(launcher->webView(), nullptr);
    EXPECT_FALSE(launcher->loaded());
    EXPECT_FALSE(backKey());
}

TEST_F(ShelfLaunchWeb, Html5GameAddressesByPlatform) {
    host.sdcard = "/data/obb";
    rt::Folders& folders = *fakes.folders;
    EXPECT_EQ(html5GameUrl(PlatformClass::iOS, "g/index.html", host.sdcard, folders),
              "file://" + folders.nativePath(root / "storage" / "html5games" / "g/index.html"));
    EXPECT_EQ(html5GameUrl(PlatformClass::Android, "sdcard/g/index.html", host.sdcard, folders),
              "file:///data/obb/g/index.html");
    EXPECT_EQ(html5GameUrl(PlatformClass::Desktop, "g/index.html", host.sdcard, folders), std::nullopt);

    start(); // desktop: the game sets the shown flag and opens nothing
    play(1);
    EXPECT_TRUE(fakes.webViews->created().empty());
    EXPECT_TRUE(launcher->loaded());
}

TEST_F(ShelfLaunchWeb, AndroidDocumentsAreCopiedIntoTheApplicationsOwnFolder) {
    host.platformClass = PlatformClass::Android;
    auto docs = root / "application" / "html5games" / "docs";
    std::filesystem::create_directories(docs);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the launch copies it.
    std::ofstream(docs / "lab-safety.pdf") << "v1";
    std::filesystem::create_directories(root / "documents");
    // A file with the same name directly in the documents folder shows that the copy goes into its
    // own subfolder and does not overwrite what the user keeps there.
    std::ofstream(root / "documents" / "lab-safety.pdf") << "the user's own file";
    start();
    play(2);
    auto copy = root / "documents" / DOCUMENT_COPIES_FOLDER / "lab-safety.pdf";
    EXPECT_EQ(readText(copy), "v1");
    EXPECT_EQ(readText(root / "documents" / "lab-safety.pdf"), "the user's own file");
    ASSERT_EQ(fakes.pdfViewer->opened().size(), 1u);
    EXPECT_EQ(fakes.pdfViewer->opened()[0], "file://" + fakes.folders->nativePath(copy));
    // The document opens in the separate viewer, so the launcher does not count it as loaded
    // content.
    EXPECT_FALSE(launcher->loaded());

    std::ofstream(docs / "lab-safety.pdf") << "v2";
    play(2);
    EXPECT_EQ(readText(copy), "v2") << "copied again at every launch";

    // A document that cannot be copied opens nothing.
    launcher->LoadLocalFile("docs/missing.pdf");
    // The two openings come from the two play(2) calls above. The failed copy adds neither a third
    // one nor a fallback to the URL opener.
    EXPECT_EQ(fakes.pdfViewer->opened().size(), 2u);
    EXPECT_TRUE(fakes.urlOpener->opened().empty());
}

// The test looks for ".pdf" anywhere after the first character, so a folder called "a.pdfdir"
// counts although the file in it is a text file, while ".PDF" does not.
TEST_F(ShelfLaunchWeb, ThePdfTestIsOnTheWholeUrlAndCaseSensitive) {
    EXPECT_TRUE(opensInPdfViewer("file:///d/a.pdf"));
    EXPECT_FALSE(opensInPdfViewer("file:///d/a.PDF"));
    EXPECT_TRUE(opensInPdfViewer("file:///d/a.pdfdir/x.txt"));
    EXPECT_FALSE(opensInPdfViewer(".pdf")) << "not at the first character";

    host.platformClass = PlatformClass::Android;
    host.sdcard = "/data/obb";
    start();
    launcher->LoadLocalFile("sdcard/docs/A.PDF");
    // The upper-case extension sends the document to the URL opener. Its address points straight
    // into the expansion folder, not to a copy under the documents folder.
    EXPECT_EQ(fakes.urlOpener->opened(), std::vector<std::string>({"file:///data/obb/docs/A.PDF"}));
    EXPECT_TRUE(fakes.pdfViewer->opened().empty());
}

TEST_F(ShelfLaunchWeb, IosDocumentsShareTheWebViewWithoutHistoryAndLeaveBackUnarmed) {
    host.platformClass = PlatformClass::iOS;
    start();
    play(2);
    auto view = fakes.webViews->last();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loads()[0],
              "file://" + fakes.folders->nativePath(root / "storage" / "html5games" / "docs/lab-safety.pdf"));
    EXPECT_TRUE(visible("btnbarback"));
    EXPECT_FALSE(visible("btnbarhistory"));
    // Unlike a web page, the document leaves loaded() false and the back key unhandled even though
    // its view is open, so the bar's back button is what the user has to close it with.
    EXPECT_FALSE(launcher->loaded());
    EXPECT_FALSE(backKey());
}

TEST_F(ShelfLaunchWeb, DesktopDocumentsOpenNothingAndLinksGoToTheBrowser) {
    start();
    play(2);
    // Checking both fakes while they are still empty proves that the single address found after
    // play(3) comes from the link and not from the document.
    EXPECT_TRUE(fakes.webViews->created().empty());
    EXPECT_TRUE(fakes.urlOpener->opened().empty());
    play(3);
    EXPECT_EQ(fakes.urlOpener->opened(), std::vector<std::string>({"https://example.org/link"}));
    EXPECT_FALSE(launcher->loaded());
}

TEST_F(ShelfLaunchWeb, AnyLaunchDisposesTheWebViewAndAModuleDoesSoWhenItShows) {
    start();
    play(0);
    auto page = fakes.webViews->last();
    play(4);
    EXPECT_FALSE(page->isDisposed()) << "the page stays while the module loads";
    // Completing load 0 is what makes the module show. Disposal is tied to this moment and not to
    // the launch, so the user keeps the page until there is something to replace it.
    loads->complete(0, std::make_shared<FakeDocument>());
    EXPECT_TRUE(page->isDisposed());
    EXPECT_FALSE(visible("htmlbar"));
    EXPECT_TRUE(covered());
    expectBarsOnTop();
}

} // namespace
} // namespace shelf::test
