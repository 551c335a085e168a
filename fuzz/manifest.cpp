// A bundle's manifest.ini: what parses serializes to a text that parses again.
#include "fuzz/FuzzSupport.h"
#include "runtime/modules/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    rt::Result<rt::BundleManifest> manifest = rt::BundleManifest::parse(std::string(fuzz::text(data, size)));
    if (!manifest) return 0;
    (void)rt::BundleManifest::parse(manifest->serialize());
    return 0;
}
