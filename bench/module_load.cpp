// Time to load the test module's bundle by path and by bytes and create its document object.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

// Built with the tests, which make the bundle it loads.
#ifdef BENCH_BUNDLE_DIR
namespace {

std::string publicKey() {
    std::ifstream in(BENCH_PUBLIC_KEY_FILE);
    std::string hex;
    in >> hex;
    return hex;
}

// Each iteration loads into a fresh name space, as the shelf does for a module it has not shown yet.
void loadOnce(benchmark::State& state, bool fromBytes) {
    std::string path = std::string(BENCH_BUNDLE_DIR) + "/kestrovaTest.kmod";
    std::ifstream in(path, std::ios::binary);
    rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rt::Bytes key = rt::keyFromHex(publicKey());
    for (auto _ : state) {
        rt::VirtualClock clock;
        rt::ClockScope scope(clock);
        rt::NameSpace names;
        rt::installStandardFactories(names);
        rt::NameSpaceModuleTarget target(names);
        rt::ModuleLoader loader(target, {BENCH_BUNDLE_DIR, key});
        fromBytes ? loader.loadBytes(bytes) : loader.load(path);
        clock.advance(0);
        if (!loader.content()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loader.content());
    }
}

void LoadByPath(benchmark::State& state) { loadOnce(state, false); }
void LoadByBytesVerified(benchmark::State& state) { loadOnce(state, true); }
BENCHMARK(LoadByPath)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadByBytesVerified)->Unit(benchmark::kMillisecond);

} // namespace
#endif
