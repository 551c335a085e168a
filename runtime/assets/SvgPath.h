// Reads SVG path data (M L H V Q T C S Z, absolute and relative) into drawing operations. Cubic
// segments become quadratic ones, since the drawing API draws quadratic curves.
#pragma once

#include "runtime/assets/LibraryData.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// False with a message when the data is malformed; ops then holds nothing of it.
bool parseSvgPath(std::string_view data, std::vector<PathOp>& ops, std::string& error);

} // namespace rt
