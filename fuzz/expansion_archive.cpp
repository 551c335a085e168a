// The zip expansion delivery on a file: the input is the archive, unpacked into a scratch storage
// folder on a virtual clock. Nothing may land outside the storage folder.
#include "fuzz/FuzzSupport.h"
#include "runtime/core/Clock.h"
#include "runtime/services/ZipExpansionDelivery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One scratch folder per process, emptied after every input.
const fs::path& scratch() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "kestrova-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

struct ScratchCleanup {
    ~ScratchCleanup() {
        std::error_code ec;
        fs::remove_all(scratch(), ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    static ScratchCleanup atExit;
    const fs::path archive = scratch() / "expansion.zip";
    const fs::path storage = scratch() / "storage";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rt::VirtualClock clock;
    rt::ClockScope scope(clock);
    rt::ZipExpansionDelivery delivery(archive, storage);
    delivery.setMaxTotalBytes(4u << 20); // keeps a zip bomb from filling the disk while fuzzing
    delivery.setChunkBytes(256u << 10);
    std::optional<rt::ExpansionResult> result;
    rt::ExpansionRequest request;
    request.outputFolder = "/.com.velisk.kestrova";
    delivery.start(request, [&](const rt::ExpansionResult& r) { result = r; });
    for (int turn = 0; turn < 10000 && !result; ++turn)
        clock.advance(1);
    if (!result) __builtin_trap(); // every delivery completes
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratch(), ec)) {
        const fs::path& p = entry.path();
        if (p != archive && p != storage) __builtin_trap(); // written beside the storage folder
    }
    fs::remove_all(storage, ec);
    return 0;
}
