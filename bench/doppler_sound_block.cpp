// One block of the Doppler-of-sound siren at rate 1.3 (the fastest approach), as the stream asks for
// it: 3,996 decoded frames extracted and 3,072 resampled at volume 5. Real time allows 69.7 ms a block.
// The siren comes from the module's English library.
#include "physics/qzPhysicsSimE10404/components/VarispeedSound.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/SampleDataEvent.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

void BM_BlockAtRate1_3(benchmark::State& state) {
    rt::NameSpace names;
    rt::installStandardFactories(names);
    if (!names.loadFolder(DOPPLER_SOUND_ASSETS_DIR "/en")) std::abort();
    qzPhysicsUI::SharedNameSpaceScope scope(names);
    qzPhysicsSimE10404::components::VarispeedSound player("qzPhysicsSimE10404_police_sound", true, 1.3, 5);
    if (player.length() <= 0) std::abort();
    std::vector<float> block;
    for (auto _ : state) {
        block.clear();
        rt::SampleDataEvent request(0, block);
        player.sampleDataHandler(request);
        benchmark::DoNotOptimize(block.data());
    }
    if (block.size() != 2 * qzPhysicsSimE10404::components::BLOCK_SIZE) std::abort();
}
BENCHMARK(BM_BlockAtRate1_3);

} // namespace
