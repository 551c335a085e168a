// The shelf's grid with 200 entries: the start-up from the catalogue to the ready shelf, one layout
// of the grid (a filter change), and one scroll step of the widened shelf with its rendering.
#include "shelf/host/HostEnvironment.h"
#include "shelf/host/kestrovacore.h"
#include "shelf/program/ShelfClasses.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "runtime/services/Services.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Every picture is a 140 x 100 thumbnail, answered on a later turn.
class QuickPictures : public shelf::PictureSource {
public:
    void load(const std::string&, Done done) override {
        rt::Clock::current().post([done, picture = m_picture] { done(picture); });
    }

private:
    std::shared_ptr<rt::BitmapData> m_picture{rt::BitmapData::create(140, 100, false, 0xFF2F6FB3)};
};

fs::path makeApplication() {
    std::string pattern = (fs::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    fs::path root = pattern;
    fs::path app = root / "application";
    fs::create_directories(app);
    fs::copy(fs::path(__FILE__).parent_path().parent_path() / "content" / "shelf", app / "shelf",
             fs::copy_options::recursive);
    std::ofstream out(app / "gamelist.xml");
    out << "<list welcomeback=\"b.png\" welcomemid=\"m.png\">\n";
    for (int i = 0; i < 200; ++i)
        out << "<game thumbnail=\"t.png\" gname=\"Entry " << i << "\" image=\"i.png\" desc=\"&lt;b&gt;Entry "
            << i << "&lt;/b&gt;\" gid=\"e" << i << "\" cls1=\"Book " << i % 5 << "\" cls2=\""
            << (i % 2 ? "en" : "zh") << "\" gametype=\"swf\"/>\n";
    out << "</list>\n";
    return root;
}

struct Shelf {
    explicit Shelf(const fs::path& root) : fakes(rt::makeFakeServices(root)) {
        rt::installStandardFactories(names);
        stage->setFrameRate(0);
        fakes.stores->open("lumra")->set("agreed", "true");
        shelf::HostEnvironment environment{shell::ShellContext{clock, fakes.services, stage, names},
                                           pictures};
        shelf::registerShelfClasses(environment);
        shelf::loadShelfLibrary(environment);
        main = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shelf::createMainDocument(environment));
        stage->addChild(main);
        rt::FrameLoop::instance().runFrame();
        rt::FrameLoop::instance().runFrame();
        host = std::dynamic_pointer_cast<shelf::kestrovacore>(main->getChildByName("kestrovacore"));
        clock.advance(0);
        clock.advance(0);
        clock.advance(3000);
        clock.advance(0);
        clock.advance(0);
    }
    ~Shelf() { stage->removeChildren(); }

    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    rt::FakeServices fakes;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage{std::make_shared<rt::Stage>(1024, 768, clock)};
    std::shared_ptr<QuickPictures> pictures{std::make_shared<QuickPictures>()};
    std::shared_ptr<rt::DisplayObjectContainer> main;
    std::shared_ptr<shelf::kestrovacore> host;
};

void BM_StartupTo200EntryShelf(benchmark::State& state) {
    fs::path root = makeApplication();
    for (auto _ : state) {
        Shelf shelf(root);
        if (!shelf.host || shelf.host->gcArray.size() != 200) state.SkipWithError("the shelf was not built");
    }
    fs::remove_all(root);
}
BENCHMARK(BM_StartupTo200EntryShelf)->Unit(benchmark::kMillisecond);

void BM_LayoutGrid200(benchmark::State& state) {
    fs::path root = makeApplication();
    Shelf shelf(root);
    bool narrow = false;
    for (auto _ : state) {
        shelf.host->ShowGameList("", narrow ? "en" : "");
        narrow = !narrow;
    }
    fs::remove_all(root);
}
BENCHMARK(BM_LayoutGrid200)->Unit(benchmark::kMicrosecond);

// One scroll step of the grid and the rendering of the whole 16:9 frame that follows it.
void BM_ScrollStepAndRender(benchmark::State& state) {
    fs::path root = makeApplication();
    Shelf shelf(root);
    auto pane = std::dynamic_pointer_cast<rt::ScrollPane>(shelf.host->getChildByName("scrollpane"));
    rt::SurfaceHandle surface = rt::makeImageSurface(1366, 768);
    rt::CairoHandle cr(cairo_create(surface.get()));
    rt::Renderer renderer;
    rt::RenderOptions options;
    options.matrix = rt::Matrix::translation(171, 0);
    double step = 20;
    for (auto _ : state) {
        double next = pane->horizontalScrollPosition() + step;
        if (next > pane->maxHorizontalScrollPosition() || next < 0) step = -step;
        pane->setHorizontalScrollPosition(pane->horizontalScrollPosition() + step);
        renderer.render(cr.get(), *shelf.stage, options);
        cairo_surface_flush(surface.get());
    }
    fs::remove_all(root);
}
BENCHMARK(BM_ScrollStepAndRender)->Unit(benchmark::kMillisecond);

} // namespace
