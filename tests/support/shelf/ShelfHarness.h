// The shelf host on fake services, a virtual clock and a stage without frame ticks: a test runs
// frames and loop turns itself, so it can put events between any two steps of the start-up. The
// benchmarks drive the same host through it.
#pragma once

#include "tests/support/DebugCapture.h"
#include "tests/support/shelf/FakePictureSource.h"

#include "shelf/host/kestrovacore.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/Stage.h"
#include "runtime/services/FakeExpansionDelivery.h"
#include "runtime/services/FakeWebView.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "runtime/services/Services.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace shelf::test {

inline const char* WELCOME_BACK = "images/back.png";
inline const char* WELCOME_MID = "images/mid.png";

// A catalogue root with the welcome pictures and the given extra attributes, holding `entries`.
std::string catalogue(const std::string& rootAttributes, const std::string& entries);

class ShelfHarness {
public:
    // An application folder of its own (under the system's temporary folder) with the host's art.
    ShelfHarness();
    ShelfHarness(const ShelfHarness&) = delete;
    ShelfHarness& operator=(const ShelfHarness&) = delete;
    ~ShelfHarness();

    std::filesystem::path application() const { return fakes.folders->applicationFolder(); }
    void writeCatalogue(const std::string& text);
    void store(const std::string& key, const std::string& value);
    std::optional<std::string> stored(const std::string& key);

    // Builds the main document and runs its first frames: the host is up and pass 1 is posted.
    // False when the art does not load or the host is missing.
    bool start();
    void frame();
    // One turn of the loop: everything posted so far runs.
    void turn() { clock.advance(0); }
    void wait(double ms) { clock.advance(ms); }

    std::shared_ptr<rt::FakeWebView> agreementView() const { return fakes.webViews->last(); }
    // Navigates the agreement page to its accept sentinel; false without an agreement page.
    bool accept();
    // From any point of the start-up to the ready shelf, pictures answered automatically.
    void runToShelf();
    bool util_agreed() { return stored("agreed") == "true"; }

    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(host->getChildByName(name));
    }

    std::filesystem::path m_root;

public:
    rt::test::DebugCapture debug;
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::FakeServices fakes;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage{std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock)};
    std::shared_ptr<FakePictureSource> pictures{std::make_shared<FakePictureSource>()};
    // Set before start(): pictures come from the application folder through the runtime's loader.
    std::shared_ptr<PictureSource> pictureFiles;
    std::shared_ptr<rt::DisplayObjectContainer> main;
    std::shared_ptr<kestrovacore> host;
};

} // namespace shelf::test
