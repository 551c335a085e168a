// Launches by id: invocations (also those that arrive before the shelf is ready), QR texts on iOS
// and Android, the jumps, and outside texts that must open nothing but an entry or an http(s) page.
#include "LaunchFixture.h"

#include "runtime/core/DesignSize.h"
#include "runtime/services/FakeBarcodeScanner.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

namespace shelf::test {
namespace {

// Every text enters by launchById, onInvoke, the fake invocation service or handleQrText, and the
// outcome is read from the fakes: module loads in loads->requests, pages in fakes.webViews. The
// constructor only fills the catalogue, so a test sets the scheme or platform first, then calls
// start(), then sends input. Fake invocations are followed by clock.advance(0), which runs the
// turn that delivers them. Module loads stay open until the test completes them, so the state
// during a load can be checked as well.
class ShelfLaunchById : public LaunchFixture {
protected:
    ShelfLaunchById() {
        // Positions matter, since play(4) means envelope. Entries 0 and 3 share an id but differ
        // in kind, so a launch of the wrong one shows up as a page instead of a load. Jumps form
        // the chain envelope, decay, site, and entry 2 has an empty id that an empty lookup must
        // not match.
        catalogue({{"decay", "swf", "modules/decay.kmod", "", "site"},
                   {"site", "web", "https://example.org/"},
                   {"", "swf", "modules/noid.kmod"},
                   {"decay", "web", "https://example.org/duplicate"},
                   {"envelope", "swf", "modules/envelope.kmod", "", "decay"}});
    }
    // Nothing opened: no load, no web view, no browser, no PDF viewer.
    void expectNothingOpened() {
        // loads points into the running launcher, so start() must have been called and the
        // launcher must still exist.
        EXPECT_TRUE(loads->requests.empty());
        EXPECT_TRUE(fakes.webViews->created().empty());
        EXPECT_TRUE(fakes.urlOpener->opened().empty());
        EXPECT_TRUE(fakes.pdfViewer->opened().empty());
    }
};

TEST_F(ShelfLaunchById, QrTexts) {
    struct Case {
        const char* text;
        const char* scheme;
        std::optional<std::string> load;
        std::optional<std::string> page;
    };
    const std::string decayPath = (root / "application" / "modules/decay.kmod").string();
    // With both results nullopt the text must open nothing. The scheme is compared with its case,
    // so "Kestrova" does not match "kestrova", and a bare "decay" fails for want of "://". An
    // empty configured scheme still needs the separator: "://decay" loads entry 0.
    const Case cases[] = {
        {"kestrova://decay", "kestrova", decayPath, std::nullopt},
        {"kestrova://nope", "kestrova", std::nullopt, std::nullopt},
        {"https://example.org/x", "kestrova", std::nullopt, "https://example.org/x"},
        {"Kestrova://decay", "kestrova", std::nullopt, std::nullopt},
        {"://decay", "", decayPath, std::nullopt},
        {"decay", "kestrova", std::nullopt, std::nullopt},
        // A scheme that itself begins with "http": the entry launches, and no page replaces it.
        {"httpshelf://decay", "httpshelf", decayPath, std::nullopt},
    };
    for (const auto& c : cases) {
        // The scheme is set before start(), and each case gets its own launcher and services, so
        // requests[0] and the last web view can only stem from this text.
        host.scheme = c.scheme;
        start();
        launcher->handleQrText(c.text);
        EXPECT_EQ(loads->requests.empty() ? std::nullopt : std::optional(loads->requests[0].path), c.load)
            << c.text;
        auto view = fakes.webViews->last();
        EXPECT_EQ(view ? std::optional(view->loads()[0]) : std::nullopt, c.page) << c.text;
        if (c.page) {
            EXPECT_TRUE(visible("btnbarhistory"));
        }
        // The launcher goes first because it works with the services that the next line replaces.
        // The host refers to the fixture's fakes member, so the next launcher gets the new set.
        launcher.reset();
        fakes = rt::makeFakeServices(root);
    }
}

TEST_F(ShelfLaunchById, AnUnknownHostileIdIsQuotedShortAndEscapedInTheDebugLines) {
    start();
    rt::test::DebugCapture debug;
    launcher->launchById("\x1b[2J\x1b]0;owned\x07" + std::string(100000, 'x'));
    launcher->onInvoke("kestrova://\r\nforged line " + std::string(100000, 'y'));
    expectNothingOpened();
    // Without a line the loop below would pass having checked nothing.
    ASSERT_FALSE(debug.lines().empty());
    for (const std::string& line : debug.lines()) {
        EXPECT_LT(line.size(), 200u) << line;
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
            // Where char is signed, a byte such as 0xC3 is -61 and would count as a control
            // character without the cast.
            return static_cast<unsigned char>(c) < 0x20;
        })) << line;
    }
    // The doubled backslashes stand for visible text: the line holds the four characters \x1b
    // where the id had one escape byte.
    EXPECT_TRUE(debug.contains("no entry has the id \"\\x1b[2J\\x1b]0;owned\\x07xxx"));
    // The line break in the id becomes text, so "forged line" cannot start a debug line of its
    // own.
    EXPECT_TRUE(debug.contains("\\x0d\\x0aforged line yyy"));
}

TEST_F(ShelfLaunchById, ADuplicateIdLaunchesTheFirstEntryAndRecordsTheCurrentObject) {
    start();
    play(4);
    auto envelope = std::make_shared<FakeDocument>();
    loads->complete(0, envelope);
    // onInvoke takes any scheme, whereas handleQrText insists on the configured one.
    launcher->onInvoke("anything://decay");
    ASSERT_EQ(loads->requests.size(), 2u);
    EXPECT_EQ(loads->requests[1].path, (root / "application" / "modules/decay.kmod").string());
    // Checked while decay still loads: the record is made at the launch, and the recorded module
    // stays up until the target can show.
    EXPECT_EQ(launcher->lastgame(), envelope);
    // The other entry with this id would give 3.
    EXPECT_EQ(launcher->currentGameInfo()->idx, 0);
    loads->complete(1, std::make_shared<FakeDocument>());
    EXPECT_FALSE(shown(envelope)) << "the recorded module is closed when the target shows";
}

TEST_F(ShelfLaunchById, InvocationsBeforeTheShelfIsReadyWaitForIt) {
    start(false);
    fakes.invocations->invoke("kestrova://decay");
    // The delivery turn has run, so an empty request list means the launcher is holding the
    // invocation, not that it has yet to arrive.
    clock.advance(0);
    EXPECT_TRUE(loads->requests.empty());
    host.selected = 1; // ready() comes at the end of the second pass
    launcher->ready();
    // The load comes from the held id: the selected entry 1 is a web page and would request no
    // module.
    ASSERT_EQ(loads->requests.size(), 1u);

    fakes.invocations->invoke("other://site"); // any scheme, on a desktop too
    clock.advance(0);
    ASSERT_TRUE(fakes.webViews->last());
    EXPECT_EQ(fakes.webViews->last()->loads()[0], "https://example.org/");
    fakes.invocations->invoke(std::vector<std::string>{}); // no arguments
    clock.advance(0);
    EXPECT_EQ(fakes.webViews->created().size(), 1u);
}

TEST_F(ShelfLaunchById, JumpsAreIgnoredWhileOneIsUnderWayAndAnEmptyIdLaunchesNothing) {
    start();
    play(4);
    auto envelope = std::make_shared<FakeDocument>();
    loads->complete(0, envelope);
    host.clip->gojump(); // envelope's jump: decay, a module to load
    EXPECT_TRUE(launcher->isjumping());
    host.clip->gojump();
    // One request is from play(4) and one from the first jump.
    EXPECT_EQ(loads->requests.size(), 2u) << "the second jump is ignored";
    auto decay = std::make_shared<FakeDocument>();
    loads->complete(1, decay);
    EXPECT_FALSE(launcher->isjumping());
    EXPECT_TRUE(shown(decay));
    EXPECT_FALSE(shown(envelope));

    host.clip->gojump(); // decay's jump: a web page, done at once
    // A page has no load to wait for, so the jump flag is already clear when gojump returns.
    EXPECT_FALSE(launcher->isjumping());
    EXPECT_TRUE(fakes.webViews->last());

    // decay has no "prev": the empty id launches nothing, not the entry without an id.
    launcher->dispatch(host.items[0].ginfo);
    // decay was cached by complete(1), so dispatching it again added no request. A match on the
    // empty id of entry 2 would load noid.kmod and make the count 3.
    host.clip->goprev();
    EXPECT_EQ(loads->requests.size(), 2u);
    EXPECT_FALSE(launcher->isjumping());
}

TEST_F(ShelfLaunchById, AJumpToTheModuleThatIsUpRestartsItInPlace) {
    catalogue({{"self", "swf", "modules/self.kmod", "", "self"}});
    start();
    play(0);
    auto doc = std::make_shared<FakeDocument>(rt::ContentDocument::InitForm::NoParameter);
    // Offered so that a wrong close would leave "closeViewer()" in the recorded calls.
    doc->closeViewerOffered = true;
    loads->complete(0, doc);
    host.clip->gojump();
    EXPECT_TRUE(shown(doc));
    // The first init() is from the load, the second from the jump, which takes the module from the
    // cache and needs no second complete().
    EXPECT_EQ(doc->calls, std::vector<std::string>({"init()", "init()"}));
    EXPECT_EQ(launcher->lastgame(), doc) << "closed nothing; the record stays until doback";
    host.clip->doback();
    EXPECT_FALSE(shown(doc));
    EXPECT_EQ(launcher->lastgame(), nullptr);
}

TEST_F(ShelfLaunchById, TheIosCaptureOnTheVirtualClock) {
    host.platformClass = PlatformClass::iOS;
    start();
    auto& qr = *fakes.qrCapture;
    click("btnqr");
    EXPECT_EQ(launcher->qr().capture(), QrScanning::Capture::Starting);
    EXPECT_TRUE(visible("mainmask"));
    EXPECT_TRUE(visible("btnSnap"));
    // The capture starts 100 ms after the press, so at 99 ms nothing has started.
    clock.advance(99);
    EXPECT_EQ(qr.starts(), 0);
    click("btnqr"); // ignored during the capture
    clock.advance(1);
    EXPECT_EQ(qr.starts(), 1);
    clock.advance(300);
    // Polls come every 100 ms after the start: 300 ms give three.
    EXPECT_EQ(qr.polls(), 3);
    click("btnqr");
    EXPECT_EQ(qr.starts(), 1);
    qr.readCode("kestrova://decay");
    clock.advance(100);
    EXPECT_EQ(launcher->qr().capture(), QrScanning::Capture::Idle);
    EXPECT_FALSE(visible("btnSnap"));
    EXPECT_EQ(qr.stops(), 0) << "a read code ends the capture by itself";
    EXPECT_EQ(loads->requests.size(), 1u);
    int polls = qr.polls();
    clock.advance(500);
    EXPECT_EQ(qr.polls(), polls);

    // The snap button ends a running capture and launches nothing.
    click("btnqr");
    // The start falls at 100 ms and the first poll at 200 ms, so the snap at 150 ms meets a
    // running capture that has not polled yet.
    clock.advance(150);
    click("btnSnap");
    EXPECT_EQ(qr.stops(), 1);
    EXPECT_FALSE(visible("mainmask"));
    EXPECT_FALSE(visible("btnSnap"));
    // A poll still running would pick this up and open the site page.
    qr.readCode("kestrova://site");
    clock.advance(500);
    EXPECT_TRUE(fakes.webViews->created().empty());

    // A snap within the first 100 ms cancels the pending start: no capture runs without its button.
    click("btnqr");
    clock.advance(50);
    click("btnSnap");
    clock.advance(500);
    // The two starts are those of the earlier captures; this press added none.
    EXPECT_EQ(qr.starts(), 2);
    EXPECT_FALSE(qr.capturing());
    click("btnqr"); // and the button works again
    clock.advance(100);
    EXPECT_EQ(qr.starts(), 3);
}

TEST_F(ShelfLaunchById, TheAndroidScannerFallsBackToTheDefaultCamera) {
    host.platformClass = PlatformClass::Android;
    fakes.barcodeScanners->setCameras({"front"});
    // Any size other than the design size will do: the checks after the scan show that the
    // launcher sets the stage back.
    stage->setSize(1366, 768);
    start();
    click("btnqr");
    auto scanner = fakes.barcodeScanners->last();
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(scanner->targetArea());
    EXPECT_EQ(scanner->targetArea()->size, 100);
    EXPECT_EQ(scanner->targetArea()->color, "0x80FFFFFF");
    EXPECT_EQ(scanner->targetArea()->successColor, "0xFFFFFFFF");
    EXPECT_EQ(scanner->resets(), 1);
    // With only a "front" camera the request for "rear" fails, and the second launch asks for the
    // default camera with an empty name.
    EXPECT_EQ(scanner->launches(), (std::vector<std::pair<std::string, bool>>{{"rear", false}, {"", true}}));
    scanner->deliver("kestrova://decay");
    clock.advance(0);
    EXPECT_EQ(stage->stageWidth(), rt::kDesignWidth);
    EXPECT_EQ(stage->stageHeight(), rt::kDesignHeight);
    EXPECT_EQ(loads->requests.size(), 1u);
    click("btnqr");
    EXPECT_EQ(fakes.barcodeScanners->created().size(), 2u) << "every press makes a scanner";

    host.platformClass = PlatformClass::Desktop;
}

TEST_F(ShelfLaunchById, OutsideTextsOnlySelectAnEntryOrOpenAnHttpPage) {
    const std::string hostile[] = {
        "kestrova://../../etc/passwd",
        "kestrova:///etc/passwd",
        "kestrova://modules/decay.kmod",
        "kestrova://" + std::string(100000, 'd'),
        "kestrova://dec\nay",
        std::string("kestrova://decay\0x", 18),
        "kestrova://decay ",
        "javascript:alert(1)",
        "javascript://%0Aalert(1)",
        "file:///etc/passwd",
        "http://example.org/\x01",
        "sdcard/mods/x.kmod",
        "",
    };
    start();
    for (const auto& text : hostile) {
        // Each text goes in by both ways, an invocation and a QR text. Nothing is reset between
        // them, so the one check after the loop covers all 26 attempts.
        fakes.invocations->invoke(text);
        clock.advance(0);
        launcher->handleQrText(text);
    }
    expectNothingOpened();
    EXPECT_FALSE(launcher->loaded());
}

} // namespace
} // namespace shelf::test
