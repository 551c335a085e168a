// Small catalogues built in code for the grid, filter and launch tests.
#pragma once

#include "shelf/model/CatalogueItem.h"

#include <vector>

namespace shelf::test {

struct EntryFields {
    const char* gid;
    const char* cls1;
    const char* cls2;
};

inline std::vector<CatalogueItem> makeCatalogue(std::initializer_list<EntryFields> fields) {
    std::vector<CatalogueItem> items;
    for (const EntryFields& s : fields) {
        CatalogueItem item;
        item.ginfo.gid = s.gid;
        item.ginfo.cls1 = s.cls1;
        item.ginfo.cls2 = s.cls2;
        item.ginfo.idx = static_cast<int>(items.size());
        items.push_back(item);
    }
    return items;
}

} // namespace shelf::test
