// The host's record of one catalogue entry (`ginfo` of a grid button).
#pragma once

#include <string>

namespace shelf {

// Fields are named as the host knows them; the attribute each comes from is noted where it differs.
// Every text is the empty text when its attribute is missing.
struct CatalogueEntry {
    std::string img; // "image"
    std::string obj;
    std::string desc;
    std::string gid;
    int idx{0}; // position among the root's child elements, from 0
    std::string cls1;
    std::string cls2;
    std::string gtype; // "gametype"
    std::string prevg; // "prev"
    std::string nextg; // "next"
    std::string param;
    std::string jumpg; // "jump"
    std::string hideback;
};

} // namespace shelf
