// One entry of the catalogue as the second pass hands it to the grid: the button's picture and name,
// and the record the button keeps.
#pragma once

#include "shelf/model/CatalogueEntry.h"

namespace shelf {

struct CatalogueItem {
    std::string thumbnail;
    std::string gname;
    CatalogueEntry ginfo;
};

} // namespace shelf
