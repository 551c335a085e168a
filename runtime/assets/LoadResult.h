// The outcome of loading an asset library, and the in-memory form of a bundle's files.
#pragma once

#include "runtime/assets/MediaAsset.h"

#include <map>
#include <string>
#include <vector>

namespace rt {

using FileMap = std::map<std::string, Bytes>;

struct LoadResult {
    bool ok{false};
    std::string error;                   // "file:line: message" when the load failed
    std::vector<std::string> registered; // names this load added (names already taken are not here)
};

} // namespace rt
