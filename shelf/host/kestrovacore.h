// The shelf host: its parts, the start-up from the first frame to the ready shelf (agreement page,
// first-run copy, expansion delivery, welcome screen, widened background), the two passes over the
// catalogue, the grid, the filter boxes and the detail panel.
#pragma once

#include "shelf/host/HostEnvironment.h"
#include "shelf/host/KestrovacoreLaunchHost.h"
#include "shelf/launch/Launcher.h"
#include "shelf/model/CatalogueItem.h"
#include "shelf/model/CatalogueSettings.h"
#include "shelf/model/PlatformClass.h"
#include "shelf/model/WidenedLayout.h"
#include "shelf/parts/filterBox.h"
#include "shelf/parts/gamebutton.h"

#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/services/WebView.h"
#include "runtime/text/TextField.h"
#include "runtime/widgets/PushButton.h"
#include "runtime/widgets/ScrollPane.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shelf {

class kestrovacore : public rt::MovieClip, public rt::ContentHost {
public:
    explicit kestrovacore(HostEnvironment environment);

    void onConstructed() override;
    std::string className() const override { return "kestrovacore"; }

    // The content contract's host side, handled by the launcher.
    void doback() override {
        if (m_launcher) m_launcher->doback();
    }
    void gojump() override {
        if (m_launcher) m_launcher->gojump();
    }
    void goprev() override {
        if (m_launcher) m_launcher->goprev();
    }
    void gonext() override {
        if (m_launcher) m_launcher->gonext();
    }

    // Grid and filters.
    void ShowGameList(const std::string& f1, const std::string& f2);
    void applyfilter(const std::string& f1, const std::string& f2) { ShowGameList(f1, f2); }
    void showgameinfo();
    void LoadGameInfoImage(const std::string& path);

    // For the shelf's own tests and tools: where the start-up stands.
    bool continued() const { return m_continued; }
    bool welcomeShown() const { return welcomemc != nullptr; }
    bool shelfReady() const { return m_shelfReady; }
    const WidenedLayout& layout() const { return m_layout; }
    PlatformClass platform() const { return m_platform; }
    const std::vector<CatalogueItem>& catalogue() const { return m_items; }
    std::shared_ptr<rt::DisplayObjectContainer> gridContainer() const { return m_mainback; }
    const std::shared_ptr<rt::WebView>& agreementView() const { return w; }

    // Host state shared with the launching, web and invocation parts.
    bool agreed{false};
    std::string welcomeback, welcomemid, welcomepage;
    std::string hasobb, kestrovauid, useqr, urlschema;
    std::string sdcardpath;
    double welcomerate{1};
    std::vector<std::shared_ptr<gamebutton>> gcArray;
    std::shared_ptr<gamebutton> currentButton;

private:
    // Start-up.
    void firstFrame();
    void init();
    void firstRunCopy();
    void LoadWebView_agree(const std::string& path);
    std::string agreementAddress(const std::string& path) const;
    void AgreementChanging(rt::LocationChangeEvent& e);
    void jmp();
    void gotoframe2() {}
    void PreLoadGameList();
    void PreLoadxml(const std::optional<std::string>& text);
    void startDelivery();
    void onComplete(const std::string& path);
    void catalogueReady();
    void continueWhenReady();
    void continuation();
    void LoadWelcomeImage();
    void loaderwelcomeback_ok(std::shared_ptr<rt::BitmapData> picture);
    void loaderwelcomemid_ok(std::shared_ptr<rt::BitmapData> picture);
    void unloadwelcome();
    void widenBackground();
    void loadsavecbk();
    void applyQrRule();
    void setblackmap(bool visible);

    // Catalogue pass 2 and the shelf.
    void LoadGameList();
    void Loadxml(const std::optional<std::string>& text);
    std::shared_ptr<gamebutton> LoadGameItem(const CatalogueItem& item);
    void buildFilterBoxes();
    void dofilter(rt::Event& e);
    void gbclick(rt::MouseEvent& e);
    void loadGameInfoImage_ok(std::shared_ptr<rt::BitmapData> picture);
    // The shown buttons in or near the scrolled view keep their thumbnails, the others drop them;
    // checked after every layout and on every frame the grid has scrolled.
    void wantThumbnailsInView();
    void gridFrame(rt::Event& e);

    // Hand-over points of launching, web views and scanning.
    void keyHandler(rt::KeyboardEvent& e);
    void dobtnplay(rt::MouseEvent&) {
        if (m_launcher) m_launcher->dobtnplay();
    }
    void startqr(rt::MouseEvent&) {
        if (m_launcher) m_launcher->startqr();
    }
    void endqr(rt::MouseEvent&) {
        if (m_launcher) m_launcher->endqr();
    }
    void barBack(rt::MouseEvent&) {
        if (m_launcher) m_launcher->barBack();
    }
    void barHistory(rt::MouseEvent&) {
        if (m_launcher) m_launcher->barHistory();
    }

    // "gamelist.xml" read on a later turn, its text (or none) handed to `then`.
    void readCatalogueLater(void (kestrovacore::*then)(const std::optional<std::string>&));
    // A picture load whose result goes to `then`, unless the host is gone by then.
    void loadPicture(const std::string& path, void (kestrovacore::*then)(std::shared_ptr<rt::BitmapData>));

    rt::DisplayObjectContainer* mainDocument() const { return parentShared().get(); }
    std::shared_ptr<rt::DisplayObject> mainDocumentPart(const std::string& name) const;
    template <class T = rt::DisplayObject> std::shared_ptr<T> hostPart(const std::string& name);

    HostEnvironment m_env;
    WidenedLayout m_layout;
    PlatformClass m_platform{PlatformClass::Desktop};
    CatalogueSettings m_settings;

    // Parts of the layout.
    std::shared_ptr<rt::DisplayObject> veliskname;
    std::shared_ptr<rt::ScrollPane> scrollpane;
    std::shared_ptr<rt::DisplayObjectContainer> mainpic;
    std::shared_ptr<rt::DisplayObjectContainer> pic;
    std::shared_ptr<rt::DisplayObjectContainer> gamedesc;
    std::shared_ptr<rt::TextField> desctext;
    std::shared_ptr<rt::Sprite> btnplay;
    std::shared_ptr<rt::MovieClip> btnqr;
    std::shared_ptr<rt::Sprite> btnSnap;
    std::shared_ptr<filterBox> filterbox1;
    std::shared_ptr<filterBox> filterbox2;
    std::shared_ptr<rt::DisplayObject> mainmask;
    std::shared_ptr<rt::DisplayObject> blackmap[4];
    std::shared_ptr<rt::DisplayObject> htmlbar;
    std::shared_ptr<rt::PushButton> btnbarback;
    std::shared_ptr<rt::PushButton> btnbarhistory;

    std::shared_ptr<rt::WebView> w;
    std::shared_ptr<rt::Sprite> welcomemc;
    // The grid container: the scroll pane's content, not the main document's background clip.
    std::shared_ptr<rt::DisplayObjectContainer> m_mainback;
    std::optional<double> m_thumbnailScroll; // the scroll position the thumbnails were chosen at
    std::vector<CatalogueItem> m_items;

    bool m_started{false};
    bool m_catalogueReady{false};
    bool m_continued{false};
    bool m_shelfReady{false};
    rt::Delay m_barHide;
    // The launch machinery, made at the first frame; it hears invocations from then on.
    std::unique_ptr<KestrovacoreLaunchHost> m_launchHost;
    std::unique_ptr<Launcher> m_launcher;
    rt::Delay m_welcomeHold;
};

} // namespace shelf
