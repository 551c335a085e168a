// The manifest of a module bundle: which class is the document, its nominal size and edition.
#pragma once

#include "runtime/core/DesignSize.h"
#include "runtime/core/Result.h"

#include <string>

namespace rt {

// Bumped whenever the binary interface between the runtime and module code changes.
constexpr int kModuleAbiVersion = 1;

struct BundleManifest {
    std::string documentClass;
    std::string package; // the edition's own package name
    std::string edition; // "en" or "zh"
    double width{kDesignWidth};
    double height{kDesignHeight};
    int abi{0};

    // Reads "key = value" lines; an error when a required key is missing or bad.
    static Result<BundleManifest> parse(const std::string& text);
    std::string serialize() const;
};

} // namespace rt
