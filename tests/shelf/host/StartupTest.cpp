// The host's start-up on the virtual clock: the agreement, pass 1 and the delivery in every order,
// the agreement page's address and sentinel, the welcome screen's hold and the failure paths.
#include "tests/support/shelf/ShelfHarness.h"

#include "shelf/util/util.h"

#include <fstream>

#include <gmock/gmock.h>

namespace shelf::test {
namespace {

using ::testing::HasSubstr;

// The single game of every catalogue written here, which is why a shelf that stands on it counts
// one button.
const std::string ENTRY = "<game thumbnail=\"t.png\" gname=\"A\" image=\"a.png\" desc=\"one\" gid=\"a\" "
                          "cls2=\"x\" gametype=\"swf\"/>\n";

// The steps of one start-up order: turns of the loop, the user's accept, the delivery's completion,
// and what must hold between them.
using Step = void (*)(ShelfHarness&);
void Turn(ShelfHarness& h) { h.turn(); }
// An acceptance can come before the first Turn, while pass 1 is still posted and has not run.
void Accept(ShelfHarness& h) { ASSERT_TRUE(h.accept()); }
// The folder handed over here is the one expected afterwards in the store and on the host.
void Deliver(ShelfHarness& h) { h.fakes.expansion->complete("/data/.sample/"); }
// A request for the background picture is the sign that the welcome screen has begun, so counting
// those requests shows both a start that came too early and a second start.
void NoWelcomeYet(ShelfHarness& h) { EXPECT_EQ(h.pictures->requestsOf(WELCOME_BACK), 0); }
void NoAgreementPage(ShelfHarness& h) { EXPECT_EQ(h.fakes.webViews->created().size(), 0u); }
void AgreementStored(ShelfHarness& h) { EXPECT_EQ(h.stored("agreed"), "true"); }
// Fatal, because the acceptance that follows would prove nothing about this order if no delivery
// were waiting.
void DeliveryWaiting(ShelfHarness& h) { ASSERT_EQ(h.fakes.expansion->waiting(), 1u); }

// One order of events. The steps begin right after start(), when the host is up and pass 1 is
// posted but has not run, and they must end with the welcome screen started.
struct OrderCase {
    const char* name;
    bool storedAgreement;
    bool delivery;
    std::vector<Step> steps;
};

class ShelfStartupOrder : public ::testing::TestWithParam<OrderCase> {};

// Whatever the order, the welcome screen starts exactly once, and only when the agreement is
// accepted, pass 1 is done and no delivery is pending.
TEST_P(ShelfStartupOrder, ContinuesToTheWelcomeExactlyOnce) {
    ShelfHarness h;
    const OrderCase& c = GetParam();
    // The version, size and key given here come back in the delivery request checked at the end.
    // Without these attributes no request may be made.
    h.writeCatalogue(
        catalogue(c.delivery ? "hasobb=\"true\" version=\"3\" size=\"1024\" pubkey=\"S0VZ\"" : "", ENTRY));
    // Stored before start(), because the page would otherwise be open by the time NoAgreementPage
    // looks, which is before the first turn.
    if (c.storedAgreement) h.store("agreed", "true");
    ASSERT_TRUE(h.start());
    auto welcomes = [&] { return h.pictures->requestsOf(WELCOME_BACK); };

    for (Step step : c.steps) {
        step(h);
        // An ASSERT inside a step returns from that step alone, so the loop has to stop the test
        // itself before later steps run on a broken state.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(welcomes(), 1);
    EXPECT_TRUE(h.host->continued());

    // Nothing later leads back into the start-up.
    if (auto view = h.agreementView()) view->navigate(h.fakes.services.settings.acceptSentinel);
    // A second completion names another folder. The checks below still expect "/data/.sample/", so
    // they also show that the late one replaced nothing.
    h.fakes.expansion->complete("/again/");
    h.turn();
    EXPECT_EQ(welcomes(), 1);

    if (c.delivery) {
        const auto& request = h.fakes.expansion->requests().at(0);
        // The folder carries the catalogue's kestrovauid, "sample", behind a slash and a dot.
        EXPECT_EQ(request.outputFolder, "/.sample");
        // Version and size are text in the catalogue and must arrive as numbers, while the key
        // passes through unchanged.
        EXPECT_EQ(request.mainVersion, 3);
        EXPECT_EQ(request.mainSize, 1024u);
        EXPECT_EQ(request.publicKey, "S0VZ");
        EXPECT_TRUE(request.unpack);
        EXPECT_FALSE(request.packedContainer);
        // These two keys let a later start find the delivered folder without asking for it again.
        EXPECT_EQ(h.stored("obbed"), "true");
        EXPECT_EQ(h.stored("sdcardpath"), "/data/.sample/");
        EXPECT_EQ(h.host->sdcardpath, "/data/.sample/");
    } else {
        EXPECT_TRUE(h.fakes.expansion->requests().empty());
    }
}

// Each order leaves a different condition until last. In AcceptDuringDelivery, for example, the
// first Turn runs pass 1 and asks for the delivery, the acceptance alone must not start the
// welcome screen, and the completion does. In DeliveryBeforeAccept the acceptance is the one that
// arrives last.
INSTANTIATE_TEST_SUITE_P(
    , ShelfStartupOrder,
    ::testing::Values(
        OrderCase{"StoredAgreement", true, false, {NoAgreementPage, Turn}},
        OrderCase{
            "StoredAgreementThenDelivery", true, true, {NoAgreementPage, Turn, NoWelcomeYet, Deliver, Turn}},
        OrderCase{"AcceptBeforePass1", false, false, {Accept, AgreementStored, NoWelcomeYet, Turn}},
        OrderCase{"AcceptBeforePass1ThenDelivery",
                  false,
                  true,
                  {Accept, AgreementStored, NoWelcomeYet, Turn, NoWelcomeYet, Deliver, Turn}},
        OrderCase{"AcceptDuringDelivery",
                  false,
                  true,
                  {Turn, DeliveryWaiting, Accept, Turn, NoWelcomeYet, Deliver, Turn}},
        OrderCase{"DeliveryBeforeAccept", false, true, {Turn, Deliver, Turn, NoWelcomeYet, Accept, Turn}}),
    [](const auto& order) { return std::string(order.param.name); });

TEST(ShelfStartup, EarlierDeliveryComesFromTheStoreWithoutDelivering) {
    // The stored folder is taken over even when the catalogue does not ask for a delivery.
    for (const char* hasobb : {"hasobb=\"true\"", ""}) {
        ShelfHarness h;
        h.writeCatalogue(catalogue(hasobb, ENTRY));
        h.store("agreed", "true");
        h.store("obbed", "true");
        h.store("sdcardpath", "/stored/.sample/");
        ASSERT_TRUE(h.start());
        // Pass 1 runs in this turn, and it is where a delivery would have been requested.
        h.turn();
        EXPECT_TRUE(h.fakes.expansion->requests().empty()) << hasobb;
        EXPECT_EQ(h.host->sdcardpath, "/stored/.sample/") << hasobb;
    }
}

TEST(ShelfStartup, FailedDeliveryGoesOnWithoutAnExpansionFolder) {
    ShelfHarness h;
    // A version that is not a number is logged but does not prevent the request, since there is
    // still a delivery to fail below.
    h.writeCatalogue(catalogue("hasobb=\"true\" version=\"v1\"", ENTRY));
    h.store("agreed", "true");
    ASSERT_TRUE(h.start());
    h.turn();
    h.fakes.expansion->fail("no archive");
    h.turn();
    EXPECT_TRUE(h.host->continued());
    EXPECT_EQ(h.host->sdcardpath, "");
    // With nothing recorded, the next start on this catalogue asks for the delivery again.
    EXPECT_FALSE(h.stored("obbed"));
    EXPECT_THAT(h.debug.lines(), ::testing::Contains(HasSubstr("expansion delivery failed")));
    EXPECT_THAT(h.debug.lines(), ::testing::Contains(HasSubstr("\"v1\" is not a number")));
}

TEST(ShelfStartup, OnlyTheExactSentinelEndsTheAgreementPage) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    ASSERT_TRUE(h.start());
    // Pass 1 is done after this turn and no delivery is due, so the agreement is the one condition
    // left.
    h.turn();
    auto view = h.agreementView();
    ASSERT_TRUE(view);
    // Each address is one that a looser comparison could accept: no final slash, another scheme,
    // capitals, a query, a trailing space, a doubled slash. The match must therefore be on the
    // exact text, without normalising, trimming or comparing prefixes.
    for (const char* nearMiss : {"http://agreed.kestrova.invalid", "https://agreed.kestrova.invalid/",
                                 "HTTP://agreed.kestrova.invalid/", "http://agreed.kestrova.invalid/?ok",
                                 "http://agreed.kestrova.invalid/ ", "http://agreed.kestrova.invalid//"}) {
        // True means that the page really went there, as its location confirms. The sentinel below
        // gives false, because the host stops that navigation and takes it as the answer.
        EXPECT_TRUE(view->navigate(nearMiss)) << nearMiss;
        EXPECT_EQ(view->location(), nearMiss);
    }
    EXPECT_FALSE(h.host->agreed);
    EXPECT_FALSE(h.stored("agreed"));
    EXPECT_FALSE(view->isDisposed());
    EXPECT_FALSE(h.host->continued());

    EXPECT_FALSE(view->navigate(h.fakes.services.settings.acceptSentinel));
    // The test's own pointer keeps the view alive after the host has let go of it, so its state
    // can still be asked.
    EXPECT_TRUE(view->isDisposed());
    EXPECT_FALSE(view->viewport());
    EXPECT_FALSE(h.host->agreementView());
    EXPECT_EQ(h.stored("agreed"), "true");
    // The start-up goes on within the navigation itself, with no turn of the loop in between.
    EXPECT_TRUE(h.host->continued());
}

struct AddressCase {
    const char* cpu;
    const char* os;
    std::string expected; // "<storage>" and "<base>" stand for those folders
};

TEST(ShelfStartup, AgreementPageAddressAndFullScreenViewport) {
    // The processor alone does not decide: ARM on Linux still uses the configured base, while
    // Android reads from its assets and iOS from the storage folder that the first-run copy fills.
    const std::vector<AddressCase> cases{
        {"x64", "Linux 6.1", "file://<base>/agreement/agreement.html"},
        {"ARM", "Linux 6.1 aarch64", "file://<base>/agreement/agreement.html"},
        {"ARM", "Android 13", "file:///android_asset/html5games/agreement/agreement.html"},
        {"ARM", "iPhone OS 17.1", "file://<storage>/html5games/agreement/agreement.html"},
    };
    for (const AddressCase& c : cases) {
        ShelfHarness h;
        h.writeCatalogue(catalogue("", ENTRY));
        // Base, processor and system must be set before start(), since the page is loaded during
        // it.
        h.fakes.services.settings.agreementBase = h.application() / "pages";
        h.fakes.systemInfo->values().cpuArchitecture = c.cpu;
        h.fakes.systemInfo->values().os = c.os;
        ASSERT_TRUE(h.start());
        std::string expected = c.expected;
        // The placeholders are filled in per case because each harness has its own temporary
        // folder. The lengths 6 and 9 are those of "<base>" and "<storage>".
        if (auto at = expected.find("<base>"); at != std::string::npos)
            expected.replace(at, 6, (h.application() / "pages").string());
        if (auto at = expected.find("<storage>"); at != std::string::npos)
            expected.replace(at, 9, h.fakes.folders->storageFolder().string());
        auto view = h.agreementView();
        ASSERT_TRUE(view) << c.os;
        EXPECT_EQ(view->loads(), std::vector<std::string>{expected}) << c.os;
        ASSERT_TRUE(view->viewport());
        // 1920 x 1080: the visible area reaches 170.67 points beyond each side of the design area.
        EXPECT_NEAR(view->viewport()->x, -170.667, 0.001);
        // The height sets the scale: 1080 / 768 = 1.40625, so the width is 1920 / 1.40625 =
        // 1365.333 points. The excess over 1024, halved, gives the 170.667 on each side.
        EXPECT_NEAR(view->viewport()->width, 1365.333, 0.001);
        EXPECT_EQ(view->viewport()->height, 768);
    }
}

TEST(ShelfStartup, FirstRunCopyOnIosOnly) {
    for (const char* os : {"iPhone OS 17.1", "Android 13", "Linux"}) {
        ShelfHarness h;
        h.writeCatalogue(catalogue("", ENTRY));
        std::filesystem::create_directories(h.application() / "html5games" / "agreement");
        std::ofstream(h.application() / "html5games" / "agreement" / "agreement.html") << "<p>ok</p>";
        h.fakes.systemInfo->values().cpuArchitecture = "ARM";
        h.fakes.systemInfo->values().os = os;
        ASSERT_TRUE(h.start());
        bool ios = std::string(os).starts_with("iPhone");
        // The same place in the storage folder that the agreement page's address names on iOS.
        auto copied = h.fakes.folders->storageFolder() / "html5games" / "agreement" / "agreement.html";
        EXPECT_EQ(std::filesystem::exists(copied), ios) << os;
        // On the other systems the key stays absent; it is not written as "false".
        EXPECT_EQ(h.stored("copied"), ios ? std::optional<std::string>("true") : std::nullopt) << os;
        if (ios) {
            EXPECT_EQ(h.fakes.folders->doNotBackUpFlags().size(), 2u);
        }
    }
}

TEST(ShelfStartup, FailedFirstRunCopyGoesOnAndTriesAgainNextRun) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    h.fakes.systemInfo->values().cpuArchitecture = "ARM";
    h.fakes.systemInfo->values().os = "iPhone OS 17.1";
    ASSERT_TRUE(h.start()); // the application has no html5games folder
    // The missing key is what makes the next run try the copy again.
    EXPECT_FALSE(h.stored("copied"));
    EXPECT_THAT(h.debug.lines(), ::testing::Contains(HasSubstr("first-run copy")));
    EXPECT_TRUE(h.agreementView());
}

// The welcome screen holds 3000 ms from the moment its centre picture has loaded, however long
// the pictures took.
TEST(ShelfStartup, WelcomeHoldsThreeSecondsFromTheCentrePicture) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    h.store("agreed", "true");
    ASSERT_TRUE(h.start());
    h.turn();
    h.wait(700);
    ASSERT_TRUE(h.pictures->complete(WELCOME_BACK, 2048, 1536));
    // With the centre picture still outstanding, 5700 ms have passed in all and the screen must
    // still stand, so the hold cannot be running from its start or from the background.
    h.wait(5000);
    EXPECT_TRUE(h.host->welcomeShown());
    EXPECT_EQ(h.pictures->requestsOf(WELCOME_MID), 1);
    // A 400 x 300 centre picture over a background twice the stage height shows at 200 x 150.
    ASSERT_TRUE(h.pictures->complete(WELCOME_MID, 400, 300));
    auto welcome = h.part<rt::DisplayObjectContainer>("welcomemc");
    ASSERT_TRUE(welcome);
    // The welcome screen lies directly below the topmost child, so the name stays visible over it.
    EXPECT_EQ(h.host->getChildIndex(welcome.get()), h.host->numChildren() - 2);
    EXPECT_EQ(h.host->getChildAt(h.host->numChildren() - 1)->name(), "veliskname");
    auto mid = welcome->getChildAt(1);
    // The background's 1536 / 768 gives a factor of 2, which also halves the centre picture.
    // Centred on the stage height, its top lies at (768 - 150) / 2 = 309.
    EXPECT_NEAR(mid->width(), 200, 1e-9);
    EXPECT_NEAR(mid->height(), 150, 1e-9);
    EXPECT_NEAR(mid->y(), 309, 1e-9);
    EXPECT_NEAR(welcome->x(), -170.667, 0.001);

    // One millisecond before the end and then exactly at it, so a hold that is too short or too
    // long by one step fails.
    h.wait(2999);
    EXPECT_TRUE(h.host->welcomeShown());
    h.wait(1);
    EXPECT_FALSE(h.host->welcomeShown());
    EXPECT_FALSE(h.part("welcomemc"));
}

TEST(ShelfStartup, UnloadableWelcomePicturesAreSkipped) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    h.store("agreed", "true");
    ASSERT_TRUE(h.start());
    h.turn();
    ASSERT_TRUE(h.pictures->fail(WELCOME_BACK));
    // A failed centre picture starts the hold just as a loaded one does, so the 3000 ms count from
    // here.
    ASSERT_TRUE(h.pictures->fail(WELCOME_MID));
    h.wait(2999);
    EXPECT_TRUE(h.host->welcomeShown());
    h.wait(1);
    // Switched on after both welcome pictures have been failed by hand, so that the pictures the
    // shelf itself asks for are answered.
    h.pictures->automatic = true;
    h.turn();
    h.turn();
    EXPECT_TRUE(h.host->shelfReady());
    EXPECT_EQ(h.host->gcArray.size(), 1u);
    EXPECT_THAT(h.debug.lines(), ::testing::Contains(HasSubstr("welcome background")));
}

// After the welcome the shelf's parts move into the widened strips and the background widens.
TEST(ShelfStartup, WelcomeEndWidensTheShelf) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    h.fakes.systemInfo->values().fullScreenWidth = 1280;
    h.fakes.systemInfo->values().fullScreenHeight = 1024;
    ASSERT_TRUE(h.start());
    // Positions before the welcome screen ends, to measure the later moves against.
    std::map<std::string, double> laidOut;
    for (const char* name : {"veliskname", "gamedesc", "btnplay", "scrollpane", "mainpic", "btnSnap", "btnqr",
                             "filterbox2", "htmlbar", "mainmask", "blackmap1"})
        laidOut[name] = h.part(name)->x();
    h.runToShelf();
    ASSERT_TRUE(h.host->shelfReady());
    // The scale is 1024 / 768 = 1.3333, so 1280 / 1.3333 = 960 points are visible and the margin
    // is (960 - 1024) / 2 = -32. Being negative, it moves parts inwards: the first group goes 32
    // to the right, the second 32 to the left.
    const double m = -32; // 1280 x 1024 is narrower than 4:3
    for (const char* name : {"gamedesc", "btnplay", "scrollpane", "mainpic"})
        EXPECT_NEAR(h.part(name)->x(), laidOut[name] - m, 1e-9) << name;
    for (const char* name : {"btnSnap", "btnqr"})
        EXPECT_NEAR(h.part(name)->x(), laidOut[name] + m, 1e-9) << name;
    for (const char* name : {"htmlbar", "mainmask", "blackmap1"})
        EXPECT_EQ(h.part(name)->x(), laidOut[name]) << name;
    // The pane changes by the margin on both sides: 992 - 2 * 32 = 928.
    EXPECT_NEAR(h.part<rt::ScrollPane>("scrollpane")->viewportWidth(), 992 - 64, 1e-9);
    auto back = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(h.main->getChildByName("mainback"));
    EXPECT_TRUE(back->visible());
    // The background starts at the left edge of the visible area and spans its 960 points, with
    // the wide picture shown in place of the symbol.
    EXPECT_NEAR(back->x(), 32, 1e-9);
    EXPECT_FALSE(back->getChildByName("mainbacksymbol")->visible());
    auto wide = back->getChildByName("mainbackwide");
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->width(), 960, 1e-6);
    EXPECT_NEAR(wide->height(), 768, 1e-6);
}

TEST(ShelfStartup, PassOneHidesTheShelfControls) {
    ShelfHarness h;
    h.writeCatalogue(catalogue("", ENTRY));
    // No agreement is stored, so the start-up waits at the page and what is seen below is the work
    // of pass 1 alone.
    ASSERT_TRUE(h.start());
    h.turn();
    for (const char* name : {"btnplay", "mainpic", "btnqr", "gamedesc", "filterbox1", "filterbox2", "btnSnap",
                             "mainmask", "htmlbar", "btnbarback", "btnbarhistory", "blackmap1", "blackmap4"})
        EXPECT_FALSE(h.part(name)->visible()) << name;
    EXPECT_TRUE(h.part("veliskname")->visible());
    EXPECT_TRUE(h.part("scrollpane")->visible());
    EXPECT_EQ(h.host->getChildAt(h.host->numChildren() - 1)->name(), "blackmap4");
}

struct BadCatalogue {
    const char* name;
    const char* text; // "missing": no file at all
};

class ShelfBadCatalogue : public ::testing::TestWithParam<BadCatalogue> {};

// A catalogue that cannot be read or parsed leaves an empty shelf; the start-up still ends.
TEST_P(ShelfBadCatalogue, LeavesAnEmptyShelf) {
    ShelfHarness h;
    std::string text = GetParam().text;
    // The empty text still writes a file, which keeps the Empty case apart from Missing.
    if (text != "missing") h.writeCatalogue(text);
    ASSERT_TRUE(h.start());
    h.runToShelf();
    EXPECT_TRUE(h.host->shelfReady());
    EXPECT_TRUE(h.host->gcArray.empty());
    EXPECT_EQ(h.host->gridContainer()->numChildren(), 0);
    EXPECT_FALSE(h.host->currentButton);
    // Without a current button there is nothing to play, so the play button stays hidden, while
    // the filter box that pass 1 hid is shown again.
    EXPECT_FALSE(h.part("btnplay")->visible());
    EXPECT_TRUE(h.part("filterbox2")->visible());
    EXPECT_THAT(h.debug.lines(), ::testing::Contains(HasSubstr("no entries")));
}

// UnclosedEntry shows that an entry already begun is not kept when parsing fails. The last case is
// well formed behind its UTF-8 byte order mark and is empty because it has no games, yet it must
// end in the same state and the same log line.
INSTANTIATE_TEST_SUITE_P(
    , ShelfBadCatalogue,
    ::testing::Values(BadCatalogue{"Missing", "missing"}, BadCatalogue{"Empty", ""},
                      BadCatalogue{"UnclosedList", "<list"}, BadCatalogue{"NotXml", "not xml at all"},
                      BadCatalogue{"UnclosedEntry", "<list><game gid=\"a\"></list>"},
                      BadCatalogue{"EmptyListAfterAByteOrderMark", "\xEF\xBB\xBF<list/>"}),
    [](const auto& bad) { return std::string(bad.param.name); });

// The host is not started: the language helpers need just the services, and h.stored() shows that
// they write to the store the harness reads.
TEST(ShelfStartup, UtilStoreAndLanguage) {
    ShelfHarness h;
    rt::Services& s = h.fakes.services;
    EXPECT_TRUE(util::getLang(s)); // never written: not "chn"
    util::setLang(s, false);
    EXPECT_EQ(h.stored("lang"), "chn");
    EXPECT_FALSE(util::getLang(s));
    util::setLang(s, true);
    EXPECT_EQ(util::readsave(s, "lang"), "eng");
    EXPECT_TRUE(util::getLang(s));
}

} // namespace
} // namespace shelf::test
