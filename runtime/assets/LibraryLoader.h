// Loads an asset library: parses the XML, refuses symbols that place themselves, reads every media
// file it declares, and only then registers it, so a failing load registers nothing.
#pragma once

#include "runtime/assets/LoadResult.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {

class NameSpaceCore;

class LibraryLoader {
public:
    // Reads a file by its path relative to the library's root. A failure's message completes
    // "media file "x" ...": "is missing", or "cannot be read: why".
    using Reader = std::function<Result<Bytes>(const std::string& path)>;

    static LoadResult load(const std::shared_ptr<NameSpaceCore>& names, const std::string& xmlFile,
                           const Reader& read);
};

} // namespace rt
