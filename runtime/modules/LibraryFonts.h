// Fonts of an asset library registered at run time by their asset name, so that text fields find
// them by family.
#pragma once

#include "runtime/core/Result.h"

#include <string>

namespace rt {

class NameSpace;

// Registers the font asset of that name with FontRegistry::shared() and gives the family inside
// the file. A name that is no font, or bytes that are no font, fail with a message naming it.
Result<std::string> registerFontAsset(const NameSpace& names, const std::string& name);

} // namespace rt
