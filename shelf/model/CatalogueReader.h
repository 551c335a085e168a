// Reading "gamelist.xml": the root attributes (first pass) and the entries (second pass).
#pragma once

#include "shelf/model/CatalogueItem.h"
#include "shelf/model/CatalogueSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shelf {

// A catalogue file larger than this is not read.
constexpr std::uint64_t kMaxCatalogueBytes = 16ull << 20;

// The file's whole text, or none (with a debug line) when it cannot be read, is no regular file
// or is larger than kMaxCatalogueBytes.
std::optional<std::string> readCatalogueText(const std::filesystem::path& file);

// Root attributes. Text that is not a well-formed catalogue gives all-empty settings and a debug line.
CatalogueSettings readCatalogueSettings(std::string_view xml);

// Every child element of the root, whatever its name, in document order; comments, processing
// instructions and text between elements are not entries. Text that is not a well-formed catalogue
// gives no entries and a debug line.
std::vector<CatalogueItem> readCatalogueEntries(std::string_view xml);

} // namespace shelf
