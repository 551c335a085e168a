// Writes a whole file so that a reader sees either the old or the new contents, never a part:
// a temporary file beside it, fsync, rename over it, fsync of the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

class AtomicFile {
public:
    // Creates the parent folders as needed. Returns false (and leaves the old file) on any failure.
    static bool write(const std::filesystem::path& file, std::string_view contents);
    // The whole file, or none when it cannot be opened or read.
    static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& file);
};

} // namespace rt
