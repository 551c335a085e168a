// The shelf host on fake services, a virtual clock and a stage without frame ticks: a test runs
// frames and loop turns itself, so it can put events between any two steps of the start-up.
#pragma once

#include "tests/shelf/host/FakePictureSource.h"
#include "tests/support/DebugCapture.h"

#include "shelf/host/HostEnvironment.h"
#include "shelf/host/kestrovacore.h"
#include "shelf/program/ShelfClasses.h"
#include "shelf/util/util.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/services/FakeExpansionDelivery.h"
#include "runtime/services/FakeWebView.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "runtime/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace shelf::test {

inline const char* WELCOME_BACK = "images/back.png";
inline const char* WELCOME_MID = "images/mid.png";

// A catalogue root with the welcome pictures and the given extra attributes, holding `entries`.
inline std::string catalogue(const std::string& rootAttributes, const std::string& entries) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<list welcomeback=\"") + WELCOME_BACK +
           "\" welcomemid=\"" + WELCOME_MID + "\" urlschema=\"kestrova\" kestrovauid=\"sample\" " +
           rootAttributes + ">\n" + entries + "</list>\n";
}

class ShelfHarness {
public:
    ShelfHarness() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-shelf-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_root = pattern;
        fakes = rt::makeFakeServices(m_root);
        std::filesystem::create_directories(application());
        std::filesystem::create_directories(fakes.folders->storageFolder());
        std::filesystem::copy(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content" / "shelf",
                              application() / "shelf", std::filesystem::copy_options::recursive);
        rt::installStandardFactories(names);
        stage->setFrameRate(0);
    }
    ShelfHarness(const ShelfHarness&) = delete;
    ShelfHarness& operator=(const ShelfHarness&) = delete;
    ~ShelfHarness() {
        if (stage) stage->removeChildren();
        std::filesystem::remove_all(m_root);
    }

    std::filesystem::path application() const { return fakes.folders->applicationFolder(); }
    void writeCatalogue(const std::string& text) { std::ofstream(application() / "gamelist.xml") << text; }
    void store(const std::string& key, const std::string& value) {
        fakes.stores->open("lumra")->set(key, value);
    }
    std::optional<std::string> stored(const std::string& key) {
        return fakes.stores->open("lumra")->get(key);
    }

    // Builds the main document and runs its first frames: the host is up and pass 1 is posted.
    void start() {
        HostEnvironment environment{shell::ShellContext{clock, fakes.services, stage, names},
                                    pictureFiles ? pictureFiles : std::shared_ptr<PictureSource>(pictures)};
        registerShelfClasses(environment);
        ASSERT_TRUE(loadShelfLibrary(environment));
        main = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(createMainDocument(environment));
        ASSERT_TRUE(main);
        stage->addChild(main);
        frame();
        frame();
        host = std::dynamic_pointer_cast<kestrovacore>(main->getChildByName("kestrovacore"));
        ASSERT_TRUE(host);
    }
    void frame() { rt::FrameLoop::instance().runFrame(); }
    // One turn of the loop: everything posted so far runs.
    void turn() { clock.advance(0); }
    void wait(double ms) { clock.advance(ms); }

    std::shared_ptr<rt::FakeWebView> agreementView() const { return fakes.webViews->last(); }
    void accept() {
        auto view = agreementView();
        ASSERT_TRUE(view);
        view->navigate(fakes.services.settings.acceptSentinel);
    }
    // From any point of the start-up to the ready shelf, pictures answered automatically.
    void runToShelf() {
        pictures->automatic = true;
        if (!util_agreed()) accept();
        turn();
        turn();
        wait(3000);
        turn();
        turn();
    }
    bool util_agreed() { return stored("agreed") == "true"; }

    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(host->getChildByName(name));
    }

    std::filesystem::path m_root;

public:
    DebugCapture debug;
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::FakeServices fakes;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage{std::make_shared<rt::Stage>(1024, 768, clock)};
    std::shared_ptr<FakePictureSource> pictures{std::make_shared<FakePictureSource>()};
    // Set before start(): pictures come from the application folder through the runtime's loader.
    std::shared_ptr<PictureSource> pictureFiles;
    std::shared_ptr<rt::DisplayObjectContainer> main;
    std::shared_ptr<kestrovacore> host;
};

} // namespace shelf::test
