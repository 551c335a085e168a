// Module bundles given as bytes: read, checked against a publisher key, and written back.
#include "runtime/modules/Bundle.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    static const rt::Bytes publisherKey(32, 0x42);
    std::string error;
    std::optional<rt::Bundle> bundle = rt::Bundle::read(fuzz::bytes(data, size), error);
    if (!bundle) return 0;
    (void)bundle->verify(publisherKey);
    std::optional<rt::Bundle> again = rt::Bundle::read(bundle->write(), error);
    if (!again || again->code != bundle->code || again->assets != bundle->assets) __builtin_trap();
    return 0;
}
