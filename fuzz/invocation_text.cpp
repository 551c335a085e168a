// Texts that reach the program as invocations (a URL-scheme launch): the id they name, then the entry.
#include "fuzz/FuzzSupport.h"
#include "fuzz/ShelfEntries.h"
#include "shelf/model/LaunchById.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    static const std::vector<shelf::CatalogueItem> items = fuzz::shelfEntries();
    std::optional<std::string> id = shelf::invocationId(fuzz::text(data, size));
    if (!id) return 0;
    std::optional<int> idx = shelf::findEntryById(items, *id);
    if (idx && (*idx < 0 || *idx >= static_cast<int>(items.size()))) __builtin_trap();
    return 0;
}
