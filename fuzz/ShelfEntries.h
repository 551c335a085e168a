// A small catalogue for the harnesses of outside texts that select entries by id.
#pragma once

#include "shelf/model/CatalogueItem.h"

#include <vector>

namespace fuzz {

inline std::vector<shelf::CatalogueItem> shelfEntries() {
    std::vector<shelf::CatalogueItem> items(3);
    const char* ids[] = {"decay", "http://x", ""};
    for (int i = 0; i < 3; ++i) {
        items[i].ginfo.gid = ids[i];
        items[i].ginfo.idx = i;
    }
    return items;
}

} // namespace fuzz
