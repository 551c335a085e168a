// The outcome of loading an asset library, and the in-memory form of a bundle's files.
#pragma once

#include "runtime/assets/MediaAsset.h"
#include "runtime/core/Result.h"

#include <map>
#include <string>
#include <vector>

namespace rt {

using FileMap = std::map<std::string, Bytes>;

// The names a load added (names already taken are not among them), or "file:line: message".
using LoadResult = Result<std::vector<std::string>>;

} // namespace rt
