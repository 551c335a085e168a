/*
 * Takes the shelf from its first frame to the shown layout through a chain of callbacks.
 * onConstructed finds the parts by name, and frame 1 runs init, which sets the platform, layout
 * and launcher and queues the first catalogue read. From there the agreement and the catalogue,
 * with its optional expansion delivery, proceed independently and meet in continueWhenReady, which
 * lets start-up go on once. Then follow the background picture, the middle picture, a timed
 * welcome screen, the shifted layout and the second catalogue pass. Later steps rely on
 * m_platform, m_layout and m_settings having been filled by earlier ones.
 */
#include "shelf/host/kestrovacore.h"

#include "shelf/host/PartOps.h"
#include "shelf/launch/LocalDocuments.h"
#include "shelf/model/CatalogueReader.h"
#include "shelf/util/util.h"

#include "runtime/assets/NineSlice.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"

#include <charconv>
#include <cmath>

namespace shelf {

namespace {

// Accepts a text only when the whole of it is one number that fits T: "42" gives 42, while "42a",
// " 42" or an overflowing value gives 0 and a debug line. An empty text gives 0 silently.
template <class T> T parseNumber(const std::string& text, const char* what) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty())
            rt::debug(std::string("shelf: catalogue ") + what + " " + rt::quoted(text) +
                      " is not a number, using 0");
        return T{};
    }
    return value;
}

} // namespace

kestrovacore::kestrovacore(HostEnvironment environment) : m_env(std::move(environment)) {
    // Ambient sound mixes with other audio; it governs the sound of every module.
    if (auto* sound = rt::SoundSystem::current()) sound->setPlaybackMode(rt::PlaybackMode::Ambient);
}

template <class T> std::shared_ptr<T> kestrovacore::hostPart(const std::string& name) {
    return rt::part<T>(*this, name);
}

// Looks up the parts and wires the frame script, nothing more. A part the art lacks leaves its
// pointer null, which is why later code tests the pointers or goes through moveX and show.
void kestrovacore::onConstructed() {
    stop();
    veliskname = hostPart<rt::DisplayObject>("veliskname");
    scrollpane = hostPart<rt::ScrollPane>("scrollpane");
    mainpic = hostPart<rt::DisplayObjectContainer>("mainpic");
    if (mainpic) pic = rt::part<rt::DisplayObjectContainer>(*mainpic, "pic");
    gamedesc = hostPart<rt::DisplayObjectContainer>("gamedesc");
    if (gamedesc) desctext = rt::part<rt::TextField>(*gamedesc, "desctext");
    btnplay = hostPart<rt::Sprite>("btnplay");
    btnqr = hostPart<rt::MovieClip>("btnqr");
    btnSnap = hostPart<rt::Sprite>("btnSnap");
    filterbox1 = hostPart<filterBox>("filterbox1");
    filterbox2 = hostPart<filterBox>("filterbox2");
    mainmask = hostPart<rt::DisplayObject>("mainmask");
    for (int i = 0; i < 4; ++i)
        blackmap[i] = hostPart<rt::DisplayObject>("blackmap" + std::to_string(i + 1));
    htmlbar = hostPart<rt::DisplayObject>("htmlbar");
    btnbarback = hostPart<rt::PushButton>("btnbarback");
    btnbarhistory = hostPart<rt::PushButton>("btnbarhistory");
    if (btnqr) btnqr->stop();

    // The layout's settings: the grid scrolls sideways only, by dragging or the wheel.
    if (scrollpane) {
        scrollpane->setVerticalScrollEnabled(false);
        scrollpane->setHorizontalScrollEnabled(true);
        scrollpane->setScrollDrag(true);
        // An empty sprite stands in as content until the grid is built.
        scrollpane->setSource(std::make_shared<rt::Sprite>());
    }
    if (btnbarback) btnbarback->setLabel("返回 Back");
    if (btnbarhistory) btnbarhistory->setLabel("上一頁 Prev");

    // Start-up waits for frame 1 instead of running here, because it needs the stage and the
    // parent document.
    addFrameScript(1, [this] { firstFrame(); });
}

// The file is read inside the posted call, so the caller finishes its own turn first. The weak
// pointer lets the host go away in the meantime; the callback is then dropped.
void kestrovacore::readCatalogueLater(void (kestrovacore::*then)(const std::optional<std::string>&)) {
    std::weak_ptr<kestrovacore> weak = self<kestrovacore>();
    auto file = m_env.applicationFolder() / "gamelist.xml";
    m_env.clock().post([weak, file, then] {
        if (auto self = weak.lock()) (self.get()->*then)(readCatalogueText(file));
    });
}

// Callbacks must cope with a null picture; both welcome callbacks test for it and carry on without
// the image.
void kestrovacore::loadPicture(const std::string& path,
                               void (kestrovacore::*then)(std::shared_ptr<rt::BitmapData>)) {
    std::weak_ptr<kestrovacore> weak = self<kestrovacore>();
    m_env.pictures->load(path, [weak, then](std::shared_ptr<rt::BitmapData> picture) {
        if (auto self = weak.lock()) (self.get()->*then)(std::move(picture));
    });
}

std::shared_ptr<rt::DisplayObject> kestrovacore::mainDocumentPart(const std::string& name) const {
    rt::DisplayObjectContainer* main = mainDocument();
    if (!main) {
        rt::debug("kestrovacore: no main document holds the host");
        return nullptr;
    }
    return rt::part(*main, name);
}

// ---- first frame ----

void kestrovacore::firstFrame() {
    // The frame script can run again when the clip returns to frame 1; a second pass would add the
    // listeners twice and shift the parts again.
    if (m_started) return;
    m_started = true;
    stop();
    // Must come before the copy and the agreement page: firstRunCopy reads m_platform, and the
    // page takes its viewport from m_layout.
    init();
    agreed = false;
    firstRunCopy();
    if (util::isTrue(m_env.services(), "agreed")) {
        gotoframe2();
        agreed = true;
        // The catalogue read was only queued by init, so this call normally finds it not ready and
        // returns; catalogueReady then makes the call that goes through.
        continueWhenReady();
        return;
    }
    w = m_env.services().webViews->createWebView();
    w->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, this, &kestrovacore::AgreementChanging);
    LoadWebView_agree("agreement/agreement.html");
}

void kestrovacore::init() {
    if (rt::Stage* s = stage())
        s->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &kestrovacore::keyHandler);
    rt::SystemInfo info = m_env.services().systemInfo->systemInfo();
    m_platform = util::isMobile(m_env.services());
    auto shown = m_env.stage();
    m_layout = WidenedLayout::compute(info.fullScreenWidth, info.fullScreenHeight,
                                      shown ? shown->stageHeight() : rt::kDesignHeight);
    // The launcher is built on this adapter, so the adapter is made first. The members are
    // declared in the same order, which destroys the launcher before it.
    m_launchHost = std::make_unique<KestrovacoreLaunchHost>(*this, m_env);
    m_launcher = std::make_unique<Launcher>(*m_launchHost);
    m_launcher->qr().wireLook();
    // The layout's side margin: these left-hand parts move out by m, so with m = 50 a part at x =
    // 20 lands at -30. The shift is relative and must be applied once.
    double m = m_layout.m();
    moveX(veliskname, -m);
    moveX(btnbarback, -m);
    moveX(btnbarhistory, -m);
    PreLoadGameList();
}

void kestrovacore::firstRunCopy() {
    rt::Services& s = m_env.services();
    // Copies on iOS alone, and once: the saved "copied" mark is written last, after the copy has
    // succeeded.
    if (m_platform != PlatformClass::iOS || util::isTrue(s, "copied")) return;
    auto source = s.folders->applicationFolder() / "html5games";
    auto destination = s.folders->storageFolder() / "html5games";
    if (!s.folders->copy(source, destination)) {
        // Not marked as copied, so the next run tries again.
        rt::debug("shelf: the first-run copy of html5games failed; going on without it");
        return;
    }
    s.folders->setDoNotBackUp(source, true);
    s.folders->setDoNotBackUp(s.folders->storageFolder(), true);
    util::save(s, "copied", "true");
}

// ---- agreement ----

std::string kestrovacore::agreementAddress(const std::string& path) const {
    if (path.starts_with("http://")) return path;
    rt::Services& s = m_env.services();
    switch (m_platform) {
    case PlatformClass::iOS:
        return storageCopyUrl(path, *s.folders);
    case PlatformClass::Android:
        return "file:///android_asset/html5games/" + path;
    case PlatformClass::Desktop:
        break;
    }
    return "file://" + s.folders->nativePath(s.settings.agreementBase / path);
}

void kestrovacore::LoadWebView_agree(const std::string& path) {
    if (!w) return;
    w->setViewport(m_layout.fullScreenRect());
    w->loadURL(agreementAddress(path));
}

void kestrovacore::AgreementChanging(rt::LocationChangeEvent& e) {
    // Other addresses load normally, so the user can follow links within the page. The sentinel
    // address is a signal of acceptance, and its navigation is cancelled.
    if (e.url() != m_env.services().settings.acceptSentinel) return;
    e.preventDefault();
    // Emptying w first makes agreementView() report null from here on, while the local pointer
    // keeps the view alive through the clean-up.
    auto view = std::move(w);
    view->removeEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, this,
                              &kestrovacore::AgreementChanging);
    view->setViewport(std::nullopt);
    view->dispose();
    // The view is still delivering this event; let it go on a later turn.
    m_env.clock().post([view] {});
    jmp();
}

void kestrovacore::jmp() {
    // Saved so that later runs skip the agreement page.
    util::save(m_env.services(), "agreed", "true");
    agreed = true;
    continueWhenReady();
}

// ---- catalogue pass 1 and the delivery ----

void kestrovacore::PreLoadGameList() { readCatalogueLater(&kestrovacore::PreLoadxml); }

void kestrovacore::PreLoadxml(const std::optional<std::string>& text) {
    if (!text) rt::debug("shelf: no catalogue; the shelf stays empty");
    // A missing file is read as empty text, so the settings still get a value and start-up goes on
    // instead of stopping here.
    m_settings = readCatalogueSettings(text ? *text : std::string());
    kestrovauid = m_settings.kestrovauid;
    useqr = m_settings.useqr;
    hasobb = m_settings.hasobb;
    welcomepage = m_settings.welcomepage;
    welcomeback = m_settings.welcomeback;
    welcomemid = m_settings.welcomemid;
    urlschema = m_settings.urlschema;

    // The QR reader of iOS is created by the scanning part.
    if (btnqr) btnqr->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::startqr);
    if (btnSnap) btnSnap->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::endqr);
    if (btnqr) btnqr->setButtonMode(true);
    if (btnplay) btnplay->setButtonMode(true);
    show(btnSnap, false);
    show(mainmask, false);
    setblackmap(false);
    for (const auto& part : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
             btnplay, mainpic, btnqr, gamedesc, filterbox1, filterbox2})
        show(part, false);
    if (btnbarback) btnbarback->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::barBack);
    if (btnbarhistory)
        btnbarhistory->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::barHistory);
    show(htmlbar, false);
    // The two bar buttons are hidden at once below and a second time when this delay ends.
    m_barHide = rt::Delay(10, [this] {
        show(btnbarback, false);
        show(btnbarhistory, false);
    });
    show(btnbarback, false);
    show(btnbarhistory, false);

    // A missing "obbed" mark is passed as empty text. Each path, including a failed delivery, ends
    // in catalogueReady; a path that skipped it would leave start-up waiting for good.
    if (m_settings.needsDelivery(util::readsave(m_env.services(), "obbed").value_or("")))
        startDelivery();
    else
        catalogueReady();
}

void kestrovacore::startDelivery() {
    rt::ExpansionRequest request;
    request.publicKey = m_settings.pubkey;
    request.packedContainer = false;
    // A malformed version or size becomes 0 and the request is still sent.
    request.mainVersion = parseNumber<int>(m_settings.version, "version");
    request.mainSize = parseNumber<std::uint64_t>(m_settings.size, "size");
    request.unpack = true;
    request.outputFolder = m_settings.deliveryFolder();
    std::weak_ptr<kestrovacore> weak = self<kestrovacore>();
    m_env.services().expansion->start(request, [weak](const rt::ExpansionResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // On success the result holds the delivered folder's path, otherwise an error text.
        // Failure leaves sdcardpath and the saved marks as they were.
        if (result) {
            self->onComplete(*result);
            return;
        }
        rt::debug("shelf: expansion delivery failed (" + result.error() +
                  "); going on without an expansion folder");
        self->catalogueReady();
    });
}

void kestrovacore::onComplete(const std::string& path) {
    sdcardpath = path;
    // Both values are saved because continuation reads them back, which also gives a later run the
    // folder without a new delivery.
    util::save(m_env.services(), "obbed", "true");
    util::save(m_env.services(), "sdcardpath", path);
    catalogueReady();
}

void kestrovacore::catalogueReady() {
    m_catalogueReady = true;
    continueWhenReady();
}

// ---- the continuation and the welcome screen ----

void kestrovacore::continueWhenReady() {
    // Runs once, when the agreement is accepted and the catalogue is ready, whichever comes last.
    if (!agreed || !m_catalogueReady || m_continued) return;
    m_continued = true;
    continuation();
}

void kestrovacore::continuation() {
    rt::Services& s = m_env.services();
    if (util::isTrue(s, "obbed")) sdcardpath = util::readsave(s, "sdcardpath").value_or("");
    gcArray.clear();
    // Connected only now, so pressing play does nothing before the agreement and catalogue are
    // both settled.
    if (btnplay) btnplay->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::dobtnplay);
    LoadWelcomeImage();
}

// Starts a strict sequence: background, then middle picture, then display and hold. A failed
// picture is skipped and the sequence continues.
void kestrovacore::LoadWelcomeImage() { loadPicture(welcomeback, &kestrovacore::loaderwelcomeback_ok); }

void kestrovacore::loaderwelcomeback_ok(std::shared_ptr<rt::BitmapData> picture) {
    auto shown = m_env.stage();
    const double stageWidth = shown ? shown->stageWidth() : rt::kDesignWidth;
    const double stageHeight = shown ? shown->stageHeight() : rt::kDesignHeight;
    welcomemc = std::make_shared<rt::Sprite>();
    welcomemc->setName("welcomemc");
    welcomemc->setX(m_layout.welcomeX(stageWidth));
    if (picture && picture->width() > 0 && picture->height() > 0) {
        // The picture fills exactly 1024 x 768, then widens through the welcome page's grid.
        auto source = std::make_shared<rt::Bitmap>(picture, true);
        // Starts fully transparent. Width and height are scaled separately, so proportions are not
        // kept: a 512 x 768 picture is stretched by 2 across and 1 down.
        auto drawn = rt::BitmapData::create(rt::kDesignWidth, rt::kDesignHeight, true, 0x00FFFFFF);
        drawn->draw(
            *source,
            rt::Matrix::scaling(rt::kDesignWidth / picture->width(), rt::kDesignHeight / picture->height()),
            {}, std::nullopt, true);
        auto background = std::make_shared<rt::Bitmap>(drawn, true);
        auto page = mainDocumentPart("welcomepage");
        // Without a welcome page or a grid on it, the whole picture serves as the grid, so no
        // border keeps its size.
        rt::Rectangle grid = page && page->scale9Grid() ? *page->scale9Grid() : drawn->rect();
        rt::NineSlice::sizeTo(*background, grid, m_layout.newwidth(), m_layout.newheight());
        welcomemc->addChild(background);
        // Taken from the original picture's height, not the redrawn one, and used to size the
        // middle picture.
        welcomerate = WidenedLayout::welcomeRate(picture->height(), stageHeight);
    } else {
        rt::debug("shelf: welcome background " + rt::quoted(welcomeback) + " skipped");
        welcomerate = 1;
    }
    // Requested only after welcomerate is set, since the next callback depends on it.
    loadPicture(welcomemid, &kestrovacore::loaderwelcomemid_ok);
}

void kestrovacore::loaderwelcomemid_ok(std::shared_ptr<rt::BitmapData> picture) {
    if (picture && picture->width() > 0 && picture->height() > 0) {
        auto mid = std::make_shared<rt::Bitmap>(picture, true);
        rt::Rectangle r = m_layout.welcomeMidRect(picture->width(), picture->height(), welcomerate);
        mid->setWidth(r.width);
        mid->setHeight(r.height);
        mid->setX(r.x);
        mid->setY(r.y);
        welcomemc->addChild(mid);
    } else {
        rt::debug("shelf: welcome picture " + rt::quoted(welcomemid) + " skipped");
    }
    // Added after both loads, so the screen appears in one piece and loading time does not eat
    // into the hold. The sprite may be empty if both pictures failed.
    addChild(welcomemc);
    // Adding the existing child again raises it above the welcome screen.
    if (veliskname) addChild(veliskname);
    m_welcomeHold = rt::Delay(3000, [this] { unloadwelcome(); });
}

// Ends the welcome screen and spreads the layout: left-hand parts move by -m, right-hand ones by
// +m. With m = 50, x = 900 becomes 950 for btnqr. veliskname and the bar buttons were already
// moved in init. The moves are relative, so this must run once, which the guard in
// continueWhenReady ensures.
void kestrovacore::unloadwelcome() {
    if (welcomemc) removeChild(welcomemc);
    welcomemc.reset();
    widenBackground();
    double m = m_layout.m();
    moveX(gamedesc, -m);
    moveX(btnplay, -m);
    moveX(scrollpane, -m);
    moveX(mainpic, -m);
    if (scrollpane)
        scrollpane->setSize(m_layout.scrollPaneWidth(scrollpane->viewportWidth()),
                            scrollpane->viewportHeight());
    moveX(btnSnap, m);
    moveX(btnqr, m);
    moveX(filterbox1, m);
    moveX(filterbox2, m);
    // Shown after widening, so the narrow background is not seen first.
    show(mainDocumentPart("mainback"), true);
    loadsavecbk();
}

// Redraws the background symbol as a bitmap and stretches that to the widened size. If the main
// document, the clip or the symbol is missing, the background stays as it is.
void kestrovacore::widenBackground() {
    auto back = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(mainDocumentPart("mainback"));
    if (!back) return;
    auto symbol = rt::part(*back, "mainbacksymbol");
    if (!symbol) return;
    rt::Rectangle own = symbol->getBounds(symbol.get());
    // Rounded up so a fractional edge is not cut off: a width of 100.2 needs 101 pixels.
    int width = static_cast<int>(std::ceil(own.width));
    int height = static_cast<int>(std::ceil(own.height));
    auto drawn = rt::BitmapData::create(width, height, true, 0x00FFFFFF);
    // Moves the symbol's top left corner to the bitmap's origin; bounds starting at x = -10 are
    // drawn 10 to the right.
    drawn->draw(*symbol, rt::Matrix::translation(-own.x, -own.y));
    auto widened = std::make_shared<rt::Bitmap>(drawn, true);
    widened->setName("mainbackwide");
    rt::Rectangle grid = symbol->scale9Grid() ? *symbol->scale9Grid() : drawn->rect();
    rt::NineSlice::sizeTo(*widened, grid, m_layout.newwidth(), m_layout.newheight());
    back->addChild(widened);
    symbol->setVisible(false);
    // Set outright, not added to the old x, so the widened picture begins at the left margin.
    back->setX(-m_layout.m());
}

void kestrovacore::loadsavecbk() {
    // Starts the second pass over the catalogue, which builds on the layout already widened.
    LoadGameList();
    for (const auto& part :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{btnplay, mainpic, gamedesc, filterbox2})
        show(part, true);
    applyQrRule();
}

void kestrovacore::applyQrRule() { show(btnqr, qrButtonVisible(m_platform, useqr)); }

// Missing bars are skipped. Adding a present bar again changes its place in the stack, not the
// number of children.
void kestrovacore::setblackmap(bool visible) {
    // The bars go on top also when hidden, so that a module added later lands below them.
    for (auto& bar : blackmap) {
        if (!bar) continue;
        bar->setVisible(visible);
        addChild(bar);
    }
}

// init connects this listener before it makes the launcher, hence the null test.
void kestrovacore::keyHandler(rt::KeyboardEvent& e) {
    // The Back key is the launcher's only while something it shows is up.
    if (m_launcher) m_launcher->keyHandler(e);
}

} // namespace shelf
