// Loads a PNG or JPEG picture from a path relative to a base folder. The result arrives on a later
// turn of the loop: "complete" with bitmapData() and its natural size, or "ioError" (a TextEvent
// with the reason) for a missing, unreadable, oversized or corrupt file, or a path that names a
// folder or a device. Loaders given one cache share the decoded copy of a file.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/PictureCache.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {

// Picture files larger than this are refused unread.
constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;

class PictureLoader : public EventDispatcher {
public:
    PictureLoader() = default;
    explicit PictureLoader(std::string baseFolder, std::shared_ptr<PictureCache> cache = nullptr)
        : m_baseFolder(std::move(baseFolder)), m_cache(std::move(cache)) {}

    const std::string& baseFolder() const { return m_baseFolder; }
    void setBaseFolder(std::string folder) { m_baseFolder = std::move(folder); }

    // Starts loading; a load still pending is abandoned. An absolute path is used as it is.
    void load(const std::string& path);

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_bitmap; }
    int width() const { return m_bitmap ? m_bitmap->width() : 0; }
    int height() const { return m_bitmap ? m_bitmap->height() : 0; }
    const std::string& path() const { return m_path; }

private:
    void finish(const std::string& fullPath);

    std::string m_baseFolder;
    std::shared_ptr<PictureCache> m_cache;
    std::string m_path;
    std::shared_ptr<BitmapData> m_bitmap;
    // Completion tasks hold this weakly, so a loader destroyed before its load finishes is not touched.
    std::shared_ptr<int> m_alive{std::make_shared<int>(0)};
    uint64_t m_generation{0}; // a newer load abandons the older one
};

} // namespace rt
