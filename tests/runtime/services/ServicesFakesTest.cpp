// The fakes behave as the host expects of the real services, and the small real ones work.
#include "runtime/core/Clock.h"
#include "runtime/services/DesktopSystemInfo.h"
#include "runtime/services/FakeBarcodeScanner.h"
#include "runtime/services/FakeExpansionDelivery.h"
#include "runtime/services/FakeFileSaveDialog.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "runtime/services/ProcessMemory.h"
#include "runtime/services/Services.h"
#include "runtime/services/XdgUrlOpener.h"
#include "tests/runtime/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace rt;

namespace {
// Runs each test on a virtual clock, so posted work waits until the test advances it; advance(0)
// runs what is due without letting time pass. The scope is declared after the clock because it
// refers to it: members are built in order and destroyed in reverse, so the clock outlives its
// use.
class ServicesFakes : public ::testing::Test {
protected:
    VirtualClock clock;
    ClockScope scope{clock};
};
} // namespace

TEST_F(ServicesFakes, WebViewNavigationCanBeCancelled) {
    FakeWebViewFactory factory;
    // The cast reaches calls that only the fake has, such as navigate and loads, which let the
    // test act as the page.
    auto view = std::static_pointer_cast<FakeWebView>(factory.createWebView());
    EXPECT_EQ(factory.last(), view);
    view->setViewport(Rectangle{-170, 0, 1365, 768});
    view->loadURL("file:///app/html5games/agreement/agreement.html");
    EXPECT_EQ(view->loads().size(), 1u);

    std::vector<std::string> changing, changed;
    view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](Event& e) {
        auto& change = static_cast<LocationChangeEvent&>(e);
        changing.push_back(change.url());
        // Only this address is refused. A page can thus signal the host through a link that never
        // has to load.
        if (change.url() == "http://agreed.kestrova.invalid/") change.preventDefault();
    });
    view->addEventListener(LocationChangeEvent::LOCATION_CHANGE,
                           [&](Event& e) { changed.push_back(static_cast<LocationChangeEvent&>(e).url()); });
    clock.advance(0);
    EXPECT_EQ(changed, std::vector<std::string>{
                           "file:///app/html5games/agreement/agreement.html"}); // from loadURL, later

    // navigate stands for a link followed inside the page: it raises LOCATION_CHANGING first and
    // returns false if a listener prevents it. Unlike loadURL, it reports the change within the
    // call, with no clock turn needed.
    EXPECT_TRUE(view->navigate("http://example.org/terms"));
    EXPECT_EQ(view->location(), "http://example.org/terms");
    EXPECT_FALSE(view->navigate("http://agreed.kestrova.invalid/"));
    EXPECT_EQ(view->location(), "http://example.org/terms");
    // Two changing events, for the accepted link and the refused one, show that loadURL doesn't
    // ask. The two changed events are the loaded page and the accepted link.
    EXPECT_EQ(changing.size(), 2u);
    EXPECT_EQ(changed.size(), 2u);

    view->historyBack();
    // One step back leads to the first page, so the refused address was never put into the
    // history.
    EXPECT_EQ(view->location(), "file:///app/html5games/agreement/agreement.html");
    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    // Disposing drops the viewport set at the start, and later navigation is refused instead of
    // raising events.
    EXPECT_EQ(view->viewport(), std::nullopt);
    EXPECT_FALSE(view->navigate("http://example.org/"));
}

TEST_F(ServicesFakes, WebViewMayBeDisposedInsideItsOwnNotification) {
    FakeWebViewFactory factory;
    std::shared_ptr<WebView> held = factory.createWebView();
    // The listener disposes the view and gives up the test's reference while navigate is still
    // dispatching, so navigate must cope with a view that is already disposed when the listener
    // returns.
    held->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](Event& e) {
        e.preventDefault();
        held->setViewport(std::nullopt);
        held->dispose();
        held.reset();
    });
    // This second reference keeps the view alive past held.reset(), so its state can still be
    // asked for afterwards.
    auto fake = factory.last();
    EXPECT_FALSE(fake->navigate("http://agreed.kestrova.invalid/"));
    EXPECT_TRUE(fake->isDisposed());
}

TEST_F(ServicesFakes, InvocationsArriveOnTheNextTurn) {
    auto source = std::make_shared<InvocationSource>();
    std::vector<std::string> urls;
    source->addEventListener(InvokeEvent::INVOKE,
                             [&](Event& e) { urls.push_back(static_cast<InvokeEvent&>(e).url()); });
    source->invoke("kestrova://decay_e");
    // An invocation without arguments is still reported, with an empty url, so listeners must
    // accept an empty string.
    source->invoke(std::vector<std::string>{});
    EXPECT_TRUE(urls.empty());
    clock.advance(0);
    EXPECT_EQ(urls, (std::vector<std::string>{"kestrova://decay_e", ""}));
}

TEST_F(ServicesFakes, InvocationsPendingWhenTheSourceGoesAwayAreDropped) {
    std::vector<std::string> urls;
    // Both sources share this listener, so a delivery from the destroyed one would show up in the
    // same list.
    auto hear = [&](Event& e) { urls.push_back(static_cast<InvokeEvent&>(e).url()); };
    InvocationSource survivor;
    survivor.addEventListener(InvokeEvent::INVOKE, hear);
    {
        InvocationSource source;
        source.addEventListener(InvokeEvent::INVOKE, hear);
        // The event is queued here and the source destroyed before the clock moves. The queued
        // work must therefore notice that its source is gone.
        source.invoke("kestrova://gone");
    }
    survivor.invoke("kestrova://kept");
    clock.advance(10); // nothing runs on the dead source, the live one still hears its own
    EXPECT_EQ(urls, (std::vector<std::string>{"kestrova://kept"}));
}

TEST_F(ServicesFakes, QrCaptureFollowsTheExtensionsCalls) {
    FakeQrCapture qr;
    EXPECT_EQ(qr.getResult(), "");
    // A code read while no capture runs is refused and not kept: the result is still empty after
    // startQR below.
    EXPECT_FALSE(qr.readCode("too early")); // no capture running
    EXPECT_TRUE(qr.startQR());
    EXPECT_EQ(qr.getResult(), "");
    EXPECT_TRUE(qr.readCode("kestrova://decay_e"));
    EXPECT_EQ(qr.getResult(), "kestrova://decay_e");
    // Reading the result doesn't use it up, so a host may poll it repeatedly; only a new capture
    // clears it.
    EXPECT_EQ(qr.getResult(), "kestrova://decay_e");
    qr.startQR();
    EXPECT_EQ(qr.getResult(), ""); // a new capture forgets the old code
    qr.stopQR();
    EXPECT_EQ(qr.stops(), 1);
    UnsupportedQrCapture none;
    EXPECT_FALSE(none.supported());
    EXPECT_STREQ(QrCapture::NOT_SUPPORTED, "native extension is not supported on this platform.");
}

TEST_F(ServicesFakes, BarcodeScannerFallsBackToTheDefaultCameraAndDeliversLater) {
    FakeBarcodeScannerFactory factory;
    factory.setCameras({"front"});
    auto scanner = factory.createScanner();
    scanner->setTargetArea(100, "0x80FFFFFF", "0xFFFFFFFF");
    scanner->reset();
    std::vector<std::string> scans;
    scanner->addEventListener(ScanEvent::SCAN,
                              [&](Event& e) { scans.push_back(static_cast<ScanEvent&>(e).data()); });
    // The one camera is "front", so asking for "rear" launches nothing. isLaunched is how the
    // caller finds out, and it can then launch again without a name to get the default camera.
    scanner->launch(true, "rear");
    EXPECT_FALSE(scanner->isLaunched());
    scanner->launch(true);
    EXPECT_TRUE(scanner->isLaunched());
    // deliver only queues the scan, and the event reaches listeners on the next clock turn.
    EXPECT_TRUE(factory.last()->deliver("kestrova://x"));
    EXPECT_TRUE(scans.empty());
    clock.advance(0);
    EXPECT_EQ(scans, std::vector<std::string>{"kestrova://x"});
    // The target area was set before reset and launch, and survives both.
    EXPECT_EQ(factory.last()->targetArea()->size, 100);
    // On an unsupported platform the factory returns null instead of a scanner that does nothing,
    // so callers have to check the pointer.
    EXPECT_EQ(UnsupportedBarcodeScannerFactory().createScanner(), nullptr);
}

TEST_F(ServicesFakes, SaveDialogAnswersOnALaterTurn) {
    rt::test::TempDir dir;
    FakeFileSaveDialog dialog;
    std::vector<SaveResult> results;
    dialog.save({0xff, 0xd8, 0xff}, "Dispersion.jpg", [&](const SaveResult& r) { results.push_back(r); });
    dialog.save({1}, "Trig.jpg", [&](const SaveResult& r) { results.push_back(r); });
    EXPECT_EQ(dialog.pending().front().defaultName, "Dispersion.jpg");
    // Requests are answered in the order they were made: saveTo takes the first and cancel the
    // second, so the further cancel finds nothing pending and returns false.
    EXPECT_TRUE(dialog.saveTo(dir / "chart.jpg"));
    EXPECT_TRUE(dialog.cancel());
    EXPECT_FALSE(dialog.cancel());
    // Both answers have been given, yet no callback has run: callers can count on save never
    // calling back before they have returned to the event loop.
    EXPECT_TRUE(results.empty());
    clock.advance(0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, SaveResult::Outcome::Saved);
    EXPECT_EQ(rt::test::readText(dir / "chart.jpg"), "\xff\xd8\xff");
    EXPECT_EQ(results[1].outcome, SaveResult::Outcome::Cancelled);
}

TEST_F(ServicesFakes, FakeExpansionDeliveryCompletesLater) {
    FakeExpansionDelivery delivery;
    std::optional<ExpansionResult> result;
    ExpansionRequest request;
    request.outputFolder = "/.com.velisk";
    delivery.start(request, [&](const ExpansionResult& r) { result = r; });
    EXPECT_EQ(delivery.waiting(), 1u);
    // Answers the waiting request with the folder where the files are, which the callback receives
    // as the result's value.
    EXPECT_TRUE(delivery.complete("/storage/.com.velisk/"));
    EXPECT_FALSE(result.has_value());
    clock.advance(0);
    ASSERT_TRUE(result && result->ok());
    EXPECT_EQ(result->value(), "/storage/.com.velisk/");
    EXPECT_EQ(delivery.requests().front().outputFolder, "/.com.velisk");

    // With an automatic answer set, start needs no complete call, but the answer still waits for
    // the clock.
    delivery.setAutomaticAnswer(ExpansionResult(fail("no store")));
    // Forgetting the earlier success makes sure the checks below see the second answer.
    result.reset();
    delivery.start(request, [&](const ExpansionResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    clock.advance(0);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok());
}

TEST(ProcessMemory, StatmParsing) {
    // The second field of statm is the number of resident pages, so 250 pages of 4096 bytes give
    // 1,024,000 bytes. The first field, the total program size, is ignored.
    EXPECT_EQ(ProcStatmMemory::parseStatm("1000 250 30 1 0 100 0\n", 4096), 250u * 4096);
    EXPECT_EQ(ProcStatmMemory::parseStatm("garbage", 4096), std::nullopt);
    EXPECT_EQ(ProcStatmMemory::parseStatm("12", 4096), std::nullopt);
    auto real = ProcStatmMemory().bytesInUse();
    ASSERT_TRUE(real.has_value());
    EXPECT_GT(*real, 0u);
    // An unreadable file gives nullopt, not zero, so unknown can't be taken for no memory in use.
    EXPECT_EQ(ProcStatmMemory("/nonexistent/statm").bytesInUse(), std::nullopt);
}

TEST(XdgUrlOpener, OnlyPlainUrlsOfFourSchemes) {
    // The scheme is compared without regard to case, as the upper-case HTTPS shows.
    for (const char* ok : {"http://example.org/", "HTTPS://example.org/a?b=c", "file:///home/u/doc.pdf",
                           "mailto:teacher@example.org"})
        EXPECT_TRUE(XdgUrlOpener::isAllowed(ok)) << ok;
    // Refused are a scheme with nothing after it, schemes outside the four, text without a scheme,
    // which the program could take for an option or a path, and anything with a blank or line
    // break in it.
    for (const char* bad : {"", "http:", "javascript:alert(1)", "kestrova://x", "--help", "/etc/passwd",
                            "http://a b/", "http://x/\n--evil", "smb://server/share"})
        EXPECT_FALSE(XdgUrlOpener::isAllowed(bad)) << bad;
}

TEST(XdgUrlOpener, StartsTheProgramWithTheUrlAsOneArgument) {
    rt::test::TempDir dir;
    // A stand-in for xdg-open that records its arguments.
    auto script = dir / "fake-open";
    // The script writes the number of its arguments and the first of them to a file named after
    // itself with .out added.
    rt::test::writeText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    XdgUrlOpener opener(script.string());
    rt::test::DebugCapture debug;
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
    // The semicolon, ampersand and $(d) would split or change the address if a shell read it. They
    // must arrive untouched as one argument, so the recorded count is 1.
    EXPECT_TRUE(opener.open("http://example.org/a;b&c$(d)"));
    // open doesn't wait for the program to finish, so the test polls for its output, at most 200
    // times 10 ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir / "fake-open.out"); ++i)
        usleep(10000);
    // The shell creates the output file before printf fills it, so the file can exist while still
    // empty; the short pause gives the text time to arrive.
    usleep(20000);
    EXPECT_EQ(rt::test::readText(dir / "fake-open.out"), "1\nhttp://example.org/a;b&c$(d)\n");
    // A program that cannot be started must make open return false, although open doesn't wait for
    // a started one to finish.
    EXPECT_FALSE(XdgUrlOpener((dir / "missing").string()).open("http://example.org/"));
}

TEST(DesktopSystemInfo, ArchitectureNamesNeverSayArm) {
    EXPECT_EQ(DesktopSystemInfo::architectureName("x86_64"), "x64");
    EXPECT_EQ(DesktopSystemInfo::architectureName("i686"), "x86");
    EXPECT_EQ(DesktopSystemInfo::architectureName("aarch64"), "ARM64");
    // A machine name without a mapping is passed through unchanged, so a 32-bit ARM machine is
    // reported by its full name and not as plain ARM.
    EXPECT_EQ(DesktopSystemInfo::architectureName("armv7l"), "armv7l");
    SystemInfo info = DesktopSystemInfo(ScreenInfo{1280, 1024, 110}).systemInfo();
    EXPECT_NE(info.cpuArchitecture, "ARM");
    EXPECT_FALSE(info.os.empty());
    EXPECT_EQ(info.fullScreenWidth, 1280);
    EXPECT_EQ(info.fullScreenHeight, 1024);
    EXPECT_EQ(info.screenDpi, 110);
}

TEST(Services, FakeServicesAreCompleteAndShareTheFakes) {
    rt::test::TempDir dir;
    FakeServices fake = makeFakeServices(dir.path());
    EXPECT_TRUE(fake.services.complete());
    // Changing the fake's values after the services were built must show through the interface,
    // which proves that both pointers lead to one object.
    fake.systemInfo->values().cpuArchitecture = "ARM";
    EXPECT_EQ(fake.services.systemInfo->systemInfo().cpuArchitecture, "ARM");
    fake.services.stores->open("lumra")->set("agreed", "true");
    EXPECT_EQ(fake.stores->store("lumra")->get("agreed"), "true");
    EXPECT_EQ(fake.services.folders->applicationFolder(), dir.path() / "application");
    EXPECT_EQ(fake.services.settings.frameRate, 30);
}

TEST(Services, DesktopServicesLeaveTheWindowBackendsPieces) {
    rt::test::TempDir dir;
    // The settings file has to exist before makeDesktopServices runs, since the settings are
    // already filled in when it returns.
    rt::test::writeText(dir / "settings.ini", "frame_rate = 25\n");
    rt::test::DebugCapture debug;
    Services s = makeDesktopServices(dir.path());
    EXPECT_EQ(s.settings.frameRate, 25);
    // complete() is false because the web views, clipboard and save dialog are null. The window
    // backend has to supply them before the services can be used as a full set.
    EXPECT_FALSE(s.complete());
    EXPECT_EQ(s.webViews, nullptr);
    EXPECT_EQ(s.clipboard, nullptr);
    EXPECT_EQ(s.saveDialog, nullptr);
    EXPECT_TRUE(s.stores && s.folders && s.systemInfo && s.urlOpener && s.invocations && s.memory &&
                s.qrCapture && s.barcodeScanners && s.pdfViewer && s.expansion);
    // Some services are present but can't do their work: the QR capture says so through
    // supported(), and the PDF viewer returns false from open. A non-null pointer alone therefore
    // doesn't mean that the feature works.
    EXPECT_FALSE(s.qrCapture->supported());
    EXPECT_FALSE(s.pdfViewer->open("file:///x.pdf"));
    EXPECT_NE(s.systemInfo->systemInfo().cpuArchitecture, "ARM");
}
