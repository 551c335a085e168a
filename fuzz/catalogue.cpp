// The shelf's catalogue reader, both passes: root attributes, then the entries.
#include "fuzz/FuzzSupport.h"
#include "shelf/model/CatalogueReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    std::string_view xml = fuzz::text(data, size);
    shelf::CatalogueSettings settings = shelf::readCatalogueSettings(xml);
    std::vector<shelf::CatalogueItem> items = shelf::readCatalogueEntries(xml);
    (void)settings;
    (void)items;
    return 0;
}
