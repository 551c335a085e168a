// An asset library's XML, loaded into a name space (every media file it names reads as a few bytes),
// then every name it registered is created, so symbols that place symbols are built too.
#include "fuzz/FuzzSupport.h"
#include "runtime/assets/LibraryLoader.h"
#include "runtime/assets/NameSpaceCore.h"
#include "runtime/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    rt::VirtualClock clock;
    rt::ClockScope scope(clock);
    auto names = std::make_shared<rt::NameSpaceCore>();
    rt::Bytes xml = fuzz::bytes(data, size);
    auto read = [&](const std::string& path) -> rt::Result<rt::Bytes> {
        if (path == "library.xml") return xml;
        return rt::Bytes{0x89, 'P', 'N', 'G'};
    };
    rt::LoadResult registered = rt::LibraryLoader::load(names, "library.xml", read);
    if (!registered) return 0;
    for (const std::string& name : *registered)
        (void)names->create(name);
    return 0;
}
