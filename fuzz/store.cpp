// The key-value store's file: what parses serializes to a text that parses to the same values.
#include "fuzz/FuzzSupport.h"
#include "runtime/services/FileKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    std::optional<rt::FileKeyValueStore::Map> values =
        rt::FileKeyValueStore::parse(std::string(fuzz::text(data, size)));
    if (!values) return 0;
    std::optional<rt::FileKeyValueStore::Map> again =
        rt::FileKeyValueStore::parse(rt::FileKeyValueStore::serialize(*values));
    if (again != values) __builtin_trap();
    return 0;
}
