// Module bundles given as bytes, the way the loader takes them: the archive opened within its
// limits, the signature checked for a publisher key, the bundle read, written and read back.
#include "fuzz/FuzzSupport.h"
#include "runtime/modules/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    static const rt::Bytes publisherKey(32, 0x42);
    const rt::Bytes bytes = fuzz::bytes(data, size);
    rt::Result<rt::BundleArchive> archive = rt::BundleArchive::open(bytes);
    if (!archive) return 0;
    (void)archive->verify(publisherKey);
    rt::Result<rt::Bundle> bundle = archive->read();
    if (!bundle) return 0;
    rt::Result<rt::Bundle> again = rt::Bundle::read(bundle->write());
    if (!again || again->code != bundle->code || again->assets != bundle->assets) __builtin_trap();
    return 0;
}
