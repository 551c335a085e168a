// Scanned QR texts: an entry to launch, a web address to open, or nothing; never both.
#include "fuzz/FuzzSupport.h"
#include "fuzz/ShelfEntries.h"
#include "shelf/model/LaunchById.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    static const std::vector<shelf::CatalogueItem> items = fuzz::shelfEntries();
    shelf::QrAction action = shelf::handleQrText(fuzz::text(data, size), "kestrova", items);
    if (action.launchIdx && action.webUrl) __builtin_trap();
    if (action.webUrl && !action.webUrl->starts_with("http")) __builtin_trap();
    return 0;
}
