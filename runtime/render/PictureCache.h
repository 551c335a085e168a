// Decoded pictures by file, so that every load of one unchanged file shares one decoded copy (a
// catalogue shows the same picture on many buttons). The cache keeps a picture only while some
// holder does; a file that changed on disk, or a shared copy that a holder disposed, decodes anew.
#pragma once

#include "runtime/display/BitmapData.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class PictureCache {
public:
    // The shared copy of the file's picture, or null when there is none yet.
    std::shared_ptr<BitmapData> find(const std::string& path);
    // Remembers a freshly decoded picture of the file as it is on disk now.
    void store(const std::string& path, const std::shared_ptr<BitmapData>& picture);

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size{0};
        std::weak_ptr<BitmapData> picture;
    };
    std::unordered_map<std::string, Entry> m_entries;
    std::size_t m_sweepAt{64};
};

} // namespace rt
