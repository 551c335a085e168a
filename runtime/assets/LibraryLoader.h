// Loads an asset library: parses the XML, reads every media file it declares, and only then
// registers it, so a failing load registers nothing.
#pragma once

#include "runtime/assets/LoadResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class NameSpaceCore;

class LibraryLoader {
public:
    // Reads a file by its path relative to the library's root; nothing when it is missing.
    using Reader = std::function<std::optional<Bytes>(const std::string& path)>;

    static LoadResult load(const std::shared_ptr<NameSpaceCore>& names, const std::string& xmlFile,
                           const Reader& read);
};

} // namespace rt
