// Whole-file reads of outside files (libraries, media, pictures, bundles, catalogues): regular files
// only, at most a stated number of bytes, and never a throw. A folder, a device, a file that cannot
// be opened or one larger than the cap is an error that names the path.
#pragma once

#include "runtime/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

Result<std::vector<std::uint8_t>> readFileCapped(const std::filesystem::path& file, std::uint64_t maxBytes);
Result<std::string> readTextFileCapped(const std::filesystem::path& file, std::uint64_t maxBytes);

} // namespace rt
