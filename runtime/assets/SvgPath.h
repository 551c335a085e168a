// Reads SVG path data (M L H V Q T C S Z, absolute and relative) into drawing operations. Curves keep
// their degree; Z closes the subpath, and a path that only ends where it began stays open.
#pragma once

#include "runtime/assets/LibraryData.h"
#include "runtime/core/Result.h"

#include <string_view>
#include <vector>

namespace rt {

// The operations of the data, or a message naming what is malformed and where.
Result<std::vector<PathOp>> parseSvgPath(std::string_view data);

} // namespace rt
