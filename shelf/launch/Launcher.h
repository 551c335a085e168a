// The host's launch machinery: the launch state, the dispatch on an entry's kind, loading, caching,
// showing and closing modules, the other entry kinds, the Back key, launches by id (invocations,
// QR texts, jumps). The host owns one and forwards its buttons and content-contract calls to it.
#pragma once

#include "runtime/core/ListenerOwner.h"
#include "runtime/display/MouseEvent.h"
#include "shelf/launch/HostCover.h"
#include "shelf/launch/InvocationQueue.h"
#include "shelf/launch/LaunchHost.h"
#include "shelf/launch/ModuleLoads.h"
#include "shelf/launch/QrScanning.h"
#include "shelf/launch/WebViewSlot.h"
#include "shelf/model/LaunchById.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shelf {

class Launcher : public rt::ListenerOwner {
public:
    // Listens to invocations at once (they wait until ready()). Without `loads` modules load through
    // rt::ModuleLoader into the host's name space.
    explicit Launcher(LaunchHost& host, std::unique_ptr<ModuleLoads> loads = nullptr);
    ~Launcher() override;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Wires the presses of `btnplay`, `btnqr`, `btnSnap`, `btnbarback` and `btnbarhistory`, and the QR
    // button's look; a host that wires the presses itself forwards them and calls qr().wireLook().
    void wireButtons();
    // The catalogue is read and the grid stands: the module cache is sized and waiting invocations run.
    void ready();

    // Play button: launches the selected entry.
    void dobtnplay();
    // Makes the entry current and runs the handler of its kind; an unknown kind does nothing.
    void dispatch(const CatalogueEntry& entry);

    // Modules.
    void LoadGameSWF(const std::string& address, int idx);
    void unloadlastgame();
    void unloadwebview();
    void showhideall(bool show) { m_cover.showhideall(show); }
    void setblackmap(bool visible) { m_cover.setblackmap(visible); }

    // The content contract's host side; the host forwards its rt::ContentHost calls here.
    void doback();
    void gojump() { jump(JumpKind::Jump); }
    void goprev() { jump(JumpKind::Prev); }
    void gonext() { jump(JumpKind::Next); }

    // The system Back key: the host's application-wide key-down handler forwards every key-down.
    void keyHandler(rt::KeyboardEvent& event);

    // The other kinds.
    void LoadHTML(const std::string& url, const std::string& hideback);
    void LoadHTML5GAME(const std::string& path);
    void LoadLocalFile(const std::string& path);
    void OpenLink(const std::string& url);
    void barBack();
    void barHistory() { m_web.historyBack(); }

    // Launches by id.
    void launchById(const std::string& id);
    void onInvoke(const std::string& url);
    void handleQrText(const std::string& text);
    void startqr() { m_qr.startqr(); }
    void endqr() { m_qr.endqr(); }

    // The launch state, for the host and for tests.
    bool loaded() const { return m_loaded; }
    bool isjumping() const { return m_isjumping; }
    int currentidx() const { return m_currentidx; }
    const std::optional<CatalogueEntry>& currentGameInfo() const { return m_currentGameInfo; }
    std::shared_ptr<rt::DisplayObject> lastgame() const { return m_lastgame; }
    std::shared_ptr<rt::DisplayObject> cached(int idx) const;
    const std::optional<std::string>& param_v2() const { return m_param_v2; }
    const std::shared_ptr<rt::WebView>& webView() const { return m_web.view(); }
    QrScanning& qr() { return m_qr; }

private:
    struct PendingLoad {
        std::uint64_t token{0};
        int idx{0};
        bool startedByJump{false};
        ModuleLoads::Handle handle;
    };

    void startLoad(const std::string& address, int idx);
    void onCom(std::uint64_t token, const LoadedModule& module);
    void onError(std::uint64_t token);
    void showSteps(const std::shared_ptr<rt::DisplayObject>& document, int p);
    void startProbe(rt::DisplayObject& document);
    void giveUp();
    void cancelPendingLoad();
    void openingSteps();
    bool removeFromHost(const std::shared_ptr<rt::DisplayObject>& object);
    bool moduleShown() const;
    void jump(JumpKind kind);
    void launchAt(int idx);
    void slot(int idx, std::shared_ptr<rt::DisplayObject> document);

    LaunchHost& m_host;
    HostCover m_cover;
    std::unique_ptr<ModuleLoads> m_loads;
    WebViewSlot m_web;
    QrScanning m_qr;
    std::shared_ptr<InvocationQueue> m_invocations;

    std::vector<std::shared_ptr<rt::DisplayObject>> m_gameArray;
    int m_currentidx{0};
    std::optional<CatalogueEntry> m_currentGameInfo;
    std::shared_ptr<rt::DisplayObject> m_lastgame;
    bool m_loaded{false};
    bool m_isjumping{false};
    std::optional<std::string> m_param_v2;
    std::optional<PendingLoad> m_pending;
    std::uint64_t m_nextToken{0};
};

} // namespace shelf
