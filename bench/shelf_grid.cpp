// The shelf's grid with 200 entries: the start-up from the catalogue to the ready shelf, one layout
// of the grid (a filter change), and one scroll step of the widened shelf with its rendering.
#include "tests/support/shelf/ShelfHarness.h"

#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"
#include "runtime/widgets/ScrollPane.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <sstream>

namespace {

std::string catalogue200() {
    std::ostringstream out;
    out << "<list welcomeback=\"b.png\" welcomemid=\"m.png\">\n";
    for (int i = 0; i < 200; ++i)
        out << "<game thumbnail=\"t.png\" gname=\"Entry " << i << "\" image=\"i.png\" desc=\"&lt;b&gt;Entry "
            << i << "&lt;/b&gt;\" gid=\"e" << i << "\" cls1=\"Book " << i % 5 << "\" cls2=\""
            << (i % 2 ? "en" : "zh") << "\" gametype=\"swf\"/>\n";
    out << "</list>\n";
    return out.str();
}

// The harness with the 200-entry catalogue and the agreement given; every picture is a 140 x 100
// thumbnail, answered on a later turn.
std::unique_ptr<shelf::test::ShelfHarness> prepareShelf() {
    auto h = std::make_unique<shelf::test::ShelfHarness>();
    h->writeCatalogue(catalogue200());
    h->store("agreed", "true");
    h->pictures->automatic = true;
    h->pictures->automaticPicture = rt::BitmapData::create(140, 100, false, 0xFF2F6FB3);
    return h;
}

bool startShelf(shelf::test::ShelfHarness& h) {
    if (!h.start()) return false;
    h.runToShelf();
    return h.host->gcArray.size() == 200;
}

// The application folder is made outside the timing; the start-up and the shelf's teardown inside.
void BM_StartupTo200EntryShelf(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto h = prepareShelf();
        state.ResumeTiming();
        if (!startShelf(*h)) state.SkipWithError("the shelf was not built");
        h->stage->removeChildren();
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupTo200EntryShelf)->Unit(benchmark::kMillisecond);

void BM_LayoutGrid200(benchmark::State& state) {
    auto h = prepareShelf();
    if (!startShelf(*h)) state.SkipWithError("the shelf was not built");
    bool narrow = false;
    for (auto _ : state) {
        h->host->ShowGameList("", narrow ? "en" : "");
        narrow = !narrow;
    }
}
BENCHMARK(BM_LayoutGrid200)->Unit(benchmark::kMicrosecond);

// One scroll step of the grid and the rendering of the whole 16:9 frame that follows it.
void BM_ScrollStepAndRender(benchmark::State& state) {
    auto h = prepareShelf();
    if (!startShelf(*h)) state.SkipWithError("the shelf was not built");
    auto pane = h->part<rt::ScrollPane>("scrollpane");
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
        renderer.render(cr.get(), *h->stage, options);
        cairo_surface_flush(surface.get());
    }
}
BENCHMARK(BM_ScrollStepAndRender)->Unit(benchmark::kMillisecond);

} // namespace
