/*
 * Turns the play button, invocations, QR texts and jumps into launches. Those that name a
 * catalogue entry meet in dispatch, which picks a handler by the entry's kind. A module load is
 * recorded in m_pending and finished by onCom or onError, which end in showSteps or giveUp. Loaded
 * documents stay in m_gameArray under their catalogue index, so launching one again needs no load.
 * m_loaded decides whether the Back key is handled here, and m_isjumping keeps a second jump out
 * while one is under way.
 */
#include "shelf/launch/Launcher.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DesignSize.h"
#include "shelf/launch/LocalDocuments.h"
#include "shelf/launch/StartProbe.h"
#include "shelf/model/SdcardPath.h"

#include <cmath>

namespace shelf {

namespace {

std::unique_ptr<ModuleLoads> runtimeLoads(LaunchHost& host) {
    rt::Services& services = host.services();
    rt::ModuleLoaderSettings settings;
    settings.applicationFolder = services.folders->applicationFolder().string();
    if (auto key = services.settings.publisherKeyBytes())
        settings.publisherKey.assign(key->begin(), key->end());
    return std::make_unique<RuntimeModuleLoads>(host.names(), std::move(settings));
}

// A reader that throws on construction is only logged, so the launcher still comes up without one.
std::optional<qrlib> qrReader(LaunchHost& host) {
    if (host.platform() != PlatformClass::iOS) return std::nullopt;
    try {
        return qrlib(host.services().qrCapture);
    } catch (const std::exception& e) {
        rt::debug(std::string("QR reader: ") + e.what());
    }
    return std::nullopt;
}

// The loader that reports an outcome must outlive its own dispatch: it is let go on a later turn.
void releaseLater(ModuleLoads::Handle handle) {
    if (handle) rt::Clock::current().post([handle] {});
}

} // namespace

// m_qr is built from m_cover, so m_cover must stay declared before it in the class.
Launcher::Launcher(LaunchHost& host, std::unique_ptr<ModuleLoads> loads)
    : m_host(host), m_cover(host.hostClip()), m_loads(loads ? std::move(loads) : runtimeLoads(host)),
      m_web(*host.services().webViews, host.services().settings.backSentinel, [this] { m_loaded = false; }),
      m_qr(host.platform(), m_cover, qrReader(host), host.services().barcodeScanners, host.stage(),
           [this](const std::string& text) { handleQrText(text); }),
      m_invocations(host.invocationQueue()) {
    if (!m_invocations) m_invocations = std::make_shared<InvocationQueue>(host.services().invocations);
    m_invocations->setHandler([this](const std::string& url) { onInvoke(url); });
}

Launcher::~Launcher() {
    // The queue may belong to the host and outlive the launcher, and its handler captures this.
    // Without a handler, further invocations wait in the queue.
    if (m_invocations) m_invocations->setHandler({});
}

void Launcher::wireButtons() {
    auto wire = [this](const char* name, void (Launcher::*call)()) {
        if (auto button = m_cover.part(name))
            button->addEventListener(rt::MouseEvent::CLICK, *this,
                                     [this, call](rt::Event&) { (this->*call)(); });
    };
    wire("btnplay", &Launcher::dobtnplay);
    wire("btnbarback", &Launcher::barBack);
    wire("btnbarhistory", &Launcher::barHistory);
    m_qr.wireButtons();
}

void Launcher::ready() {
    // The cache only grows here, so documents already stored keep their slots.
    if (m_gameArray.size() < m_host.catalogue().size()) m_gameArray.resize(m_host.catalogue().size());
    m_invocations->ready();
}

// Null means either an index out of range or an entry whose module has not been loaded; callers
// treat both alike.
std::shared_ptr<rt::DisplayObject> Launcher::cached(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_gameArray.size())) return nullptr;
    return m_gameArray[idx];
}

void Launcher::slot(int idx, std::shared_ptr<rt::DisplayObject> document) {
    if (idx < 0) return;
    if (idx >= static_cast<int>(m_gameArray.size())) m_gameArray.resize(idx + 1);
    m_gameArray[idx] = std::move(document);
}

// ---- the dispatch

void Launcher::dobtnplay() {
    auto entry = m_host.selectedEntry();
    if (!entry) {
        rt::debug("play: no entry is selected");
        return;
    }
    dispatch(*entry);
}

void Launcher::dispatch(const CatalogueEntry& entry) {
    // Set before the handler runs, because startProbe takes the module's parameter from it and a
    // later jump starts from its entry.
    m_currentGameInfo = entry;
    const std::string& kind = entry.gtype;
    if (kind == "swf")
        LoadGameSWF(entry.obj, entry.idx);
    else if (kind == "web")
        LoadHTML(entry.obj, entry.hideback);
    else if (kind == "html5")
        LoadHTML5GAME(entry.obj);
    else if (kind == "localfile")
        LoadLocalFile(entry.obj);
    else if (kind == "openlink")
        OpenLink(entry.obj);
    else
        rt::debug("entry " + rt::quoted(entry.gid) + " of kind " + rt::quoted(kind) + " launches nothing");
}

// ---- modules

void Launcher::LoadGameSWF(const std::string& address, int idx) {
    // Armed before the load starts, so the Back key can already abandon a module that is still
    // loading.
    m_loaded = true;
    cancelPendingLoad(); // the last launch wins
    if (auto document = cached(idx)) {
        showSteps(document, idx);
        return;
    }
    m_currentidx = idx;
    startLoad(address, idx);
}

void Launcher::startLoad(const std::string& address, int idx) {
    rt::Services& services = m_host.services();
    // Each load gets its own number, so a late outcome can be recognised. If load 1 is replaced by
    // load 2, an outcome carrying 1 no longer matches m_pending and is ignored.
    std::uint64_t token = ++m_nextToken;
    auto done = [this, token](std::optional<LoadedModule> module) {
        if (module)
            onCom(token, *module);
        else
            onError(token);
    };
    if (isSdcardPath(address)) {
        std::string path = resolveSdcardPath(address, m_host.sdcardpath());
        auto bytes = services.folders->readFile(path);
        if (!bytes) {
            rt::debug("module file " + rt::quoted(path) + " cannot be read");
            giveUp();
            return;
        }
        m_pending = PendingLoad{token, idx, m_isjumping, nullptr};
        m_pending->handle = m_loads->loadBytes(std::move(*bytes), done);
        // Unlike a module of the application folder, one from the card covers the shelf while it
        // loads.
        showhideall(false);
        return;
    }
    // The shelf stays uncovered and usable while a module of the application folder loads.
    m_pending = PendingLoad{token, idx, m_isjumping, nullptr};
    m_pending->handle = m_loads->loadPath((services.folders->applicationFolder() / address).string(), done);
}

void Launcher::cancelPendingLoad() {
    if (!m_pending) return;
    // Only a load started by a jump clears the flag. A jump that replaces an ordinary load has
    // just set it and must keep it.
    if (m_pending->startedByJump) m_isjumping = false;
    releaseLater(std::move(m_pending->handle));
    m_pending.reset();
}

void Launcher::onCom(std::uint64_t token, const LoadedModule& module) {
    if (!m_pending || m_pending->token != token) return; // an abandoned launch: a later one won
    int idx = m_pending->idx;
    releaseLater(std::move(m_pending->handle));
    m_pending.reset();
    auto document = module.content;
    if (!document) {
        rt::debug("module load gave no document object");
        return giveUp();
    }
    // Each axis is scaled on its own, so a module half the design width gets a scaleX of 2
    // whatever its height. Infinite sizes are refused because they would scale the document to
    // nothing.
    if (module.width > 0 && module.height > 0 && std::isfinite(module.width) &&
        std::isfinite(module.height)) {
        document->setScaleX(rt::kDesignWidth / module.width);
        document->setScaleY(rt::kDesignHeight / module.height);
    } else {
        rt::debug("module declares no stage size; shown unscaled");
    }
    slot(idx, document);
    showSteps(document, idx);
}

void Launcher::onError(std::uint64_t token) {
    if (!m_pending || m_pending->token != token) return;
    int idx = m_pending->idx;
    releaseLater(std::move(m_pending->handle));
    m_pending.reset();
    // Entries may name the same module. If entries 2 and 7 share an obj and 2 is cached, a failed
    // load of 7 shows the document of 2 and stores it in slot 7 as well.
    auto entries = m_host.catalogue();
    if (idx >= 0 && idx < static_cast<int>(entries.size())) {
        const std::string& obj = entries[idx].ginfo.obj;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto shared = cached(static_cast<int>(i));
            if (shared && entries[i].ginfo.obj == obj) {
                slot(idx, shared);
                showSteps(shared, idx);
                return;
            }
        }
    }
    giveUp();
}

// A launch that shows nothing: whatever was up before stays up; with nothing up the shelf is
// uncovered and the Back key unarmed, rather than an empty cover that only Back would lift.
void Launcher::giveUp() {
    m_isjumping = false;
    if (moduleShown()) return;
    showhideall(true);
    // An open web view still needs the Back key, so the flag is cleared only without one.
    if (!m_web.open()) m_loaded = false;
}

bool Launcher::moduleShown() const {
    auto* host = m_cover.host().get();
    for (const auto& document : m_gameArray)
        if (document && document->parent() == host) return true;
    return m_lastgame && m_lastgame->parent() == host;
}

// The first showhideall raises the bars, which placeBelowBars needs to find the right index. The
// new document is in place before the old module and the web view go.
void Launcher::showSteps(const std::shared_ptr<rt::DisplayObject>& document, int p) {
    m_loaded = true; // whatever cleared the flag meanwhile, a shown module arms the Back key
    showhideall(false);
    m_cover.placeBelowBars(document);
    startProbe(*document);
    m_isjumping = false;
    unloadwebview();
    // Launching the shown entry again makes the recorded module and the new document the same
    // object; unloading it would remove what was just placed.
    if (document != m_lastgame) unloadlastgame();
    m_currentidx = p;
    showhideall(false);
}

void Launcher::startProbe(rt::DisplayObject& document) {
    std::string param = moduleParam(m_currentGameInfo ? m_currentGameInfo->param : "", m_host.sdcardpath());
    // m_param_v2 changes only when startDocument reports success; otherwise the earlier value
    // stays.
    if (startDocument(document, param)) m_param_v2 = param;
}

// True only if the object was a direct child of the host and has been removed; a null object gives
// false, so callers need not check.
bool Launcher::removeFromHost(const std::shared_ptr<rt::DisplayObject>& object) {
    auto host = m_cover.host();
    if (!object || !host || object->parent() != host.get()) return false;
    host->removeChild(object);
    return true;
}

void Launcher::unloadlastgame() {
    if (!m_lastgame) return;
    // The viewer is closed while the module is still in the host, before its removal.
    closeViewerGuarded(*m_lastgame);
    if (removeFromHost(m_lastgame))
        m_lastgame.reset();
    else
        rt::debug("the recorded module is not shown; its record stays");
}

void Launcher::unloadwebview() {
    m_web.dispose();
    m_cover.hideWebBar();
}

// Takes down the recorded module if it is shown, otherwise the one at m_currentidx. Either way the
// document stays in m_gameArray for the next launch.
void Launcher::doback() {
    m_loaded = false;
    cancelPendingLoad(); // a module still loading must not appear with the Back key unarmed
    if (m_lastgame && removeFromHost(m_lastgame))
        m_lastgame.reset();
    else
        removeFromHost(cached(m_currentidx));
    showhideall(true);
}

void Launcher::keyHandler(rt::KeyboardEvent& event) {
    // With nothing launched the event is left alone, so the system's own Back action takes place.
    if (event.keyCode() != rt::Keys::BACK || !m_loaded) return;
    event.preventDefault();
    doback();
    unloadwebview();
}

// ---- the other kinds

void Launcher::openingSteps() {
    cancelPendingLoad();
    unloadwebview();
    unloadlastgame();
    showhideall(true);
}

void Launcher::LoadHTML(const std::string& url, const std::string& hideback) {
    m_loaded = true;
    openingSteps();
    // Only the exact text "true" hides the history button; the bar and its back button are shown
    // regardless.
    m_cover.showWebBar(hideback != "true");
    m_web.openUnderBar(url, m_host.layout().underBarRect());
}

void Launcher::LoadHTML5GAME(const std::string& path) {
    m_loaded = true;
    openingSteps();
    auto url = html5GameUrl(m_host.platform(), path, m_host.sdcardpath(), *m_host.services().folders);
    if (!url) return; // desktops open no HTML5 game
    m_web.openFullScreen(*url, m_host.layout().fullScreenRect());
}

void Launcher::LoadLocalFile(const std::string& path) {
    openingSteps();
    rt::Services& services = m_host.services();
    switch (m_host.platform()) {
    case PlatformClass::iOS:
        m_cover.showWebBar(false);
        // The Back key stays unarmed for this page; the bar's back button closes it through
        // barBack.
        m_loaded = false;
        m_web.openUnderBar(storageCopyUrl(path, *services.folders), m_host.layout().underBarRect());
        break;
    case PlatformClass::Android:
        // Without a URL nothing is opened, and the shelf stays uncovered from openingSteps.
        if (auto url = androidDocumentUrl(path, m_host.sdcardpath(), *services.folders)) {
            if (opensInPdfViewer(*url))
                services.pdfViewer->open(*url);
            else
                services.urlOpener->open(*url);
        }
        break;
    case PlatformClass::Desktop:
        break;
    }
}

void Launcher::OpenLink(const std::string& url) {
    openingSteps();
    m_host.services().urlOpener->open(url);
}

void Launcher::barBack() {
    unloadwebview();
    m_loaded = false;
}

// ---- launches by id

void Launcher::launchById(const std::string& id) {
    auto idx = findEntryById(m_host.catalogue(), id);
    if (!idx) {
        rt::debug("no entry has the id " + rt::quoted(id));
        return;
    }
    launchAt(*idx);
}

// The index is used unchecked, so callers must pass one that lies within the catalogue.
void Launcher::launchAt(int idx) {
    CatalogueEntry entry = m_host.catalogue()[idx].ginfo;
    // Must come before dispatch, which may change m_currentidx. showSteps or openingSteps then
    // unloads the module recorded here.
    m_lastgame = cached(m_currentidx);
    dispatch(entry);
}

void Launcher::onInvoke(const std::string& url) {
    if (auto id = invocationId(url)) launchById(*id);
}

void Launcher::handleQrText(const std::string& text) {
    // The qualifier is needed because the member of the same name would otherwise hide the free
    // function.
    QrAction action = shelf::handleQrText(text, m_host.urlschema(), m_host.catalogue());
    if (action.launchIdx) launchAt(*action.launchIdx);
    if (action.webUrl) LoadHTML(*action.webUrl, "false");
}

// A cached module is shown within launchById, and showSteps clears the flag. One that must load
// leaves it set until the load ends or is cancelled, and further jumps are ignored meanwhile.
void Launcher::jump(JumpKind kind) {
    if (m_isjumping) {
        rt::debug("jump ignored: another jump is under way");
        return;
    }
    m_isjumping = true;
    std::string id = m_currentGameInfo ? jumpId(*m_currentGameInfo, kind) : std::string();
    launchById(id);
    // The flag stays only while a module load that this jump started is under way.
    if (!m_pending || !m_pending->startedByJump) m_isjumping = false;
}

} // namespace shelf
